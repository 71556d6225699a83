/*
 * Turns a source code into a sort key: the group number decides first, and the code orders only
 * the sources within group 2.
 */
#include "library/quellen_gruppe.h"

#include "library/rechtskreis.h"

namespace library {

bool istUeberstaatlicheQuelle(std::string_view quelle) {
    auto rechtskreis = Rechtskreis::ausCode(quelle);
    return rechtskreis && rechtskreis->istUeberstaatlich();
}

QuellenGruppe quellenGruppe(std::string_view quelle) {
    if (istUeberstaatlicheQuelle(quelle)) return {0, {}};
    if (quelle.empty()) return {1, {}};
    return {2, std::string(quelle)};
}

}  // namespace library
