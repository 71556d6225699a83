/*
 * Hands the chosen jurisdiction, the abbreviation and the settings unchanged to
 * library::Rechtskreisvorrang, which does the storing.
 */
#include "panel/rechtskreis_wahl.h"

#include "library/rechtskreisvorrang.h"

namespace panel {

void rechtskreisWahlMerken(const library::Rechtskreis& wahl, std::string_view kuerzel,
                           basis::Benutzervorgaben& vorgaben) {
    library::Rechtskreisvorrang::wahlSpeichern(wahl, kuerzel, vorgaben);
}

}  // namespace panel
