/*
 * Collects each distinct pair of source and law under a folded key. Spellings that fold alike
 * become one entry, so a lookup must fold the law name and build its key through quellschluessel
 * too.
 */
#include "tooling/pruefung/gefaltete_gesetze.h"

#include "library/falten.h"
#include "tooling/pruefung/quellschluessel.h"

namespace tooling {

std::set<std::string> gefalteteGesetze(SQLite::Database& db) {
    std::set<std::string> gesetze;
    SQLite::Statement abfrage(db, "SELECT DISTINCT quelle, gesetz FROM normen");
    while (abfrage.executeStep()) {
        if (!abfrage.getColumn(0).isText() || !abfrage.getColumn(1).isText()) continue;
        gesetze.insert(
            quellschluessel(abfrage.getColumn(0).getString(), library::falten(abfrage.getColumn(1).getString())));
    }
    return gesetze;
}

}  // namespace tooling
