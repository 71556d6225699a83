/*
 * Joins a hit's source name and, if present and not empty, its status into one line.
 */
#include "browser/fundstelle.h"

#include "library/bibliothek_stand.h"

namespace browser {

std::string Fundstelle::unterzeile() const {
    std::string zeile = "· " + library::BibliothekStand::quellenName(quelle);
    if (stand && !stand->empty()) zeile += " · " + *stand;
    return zeile;
}

}  // namespace browser
