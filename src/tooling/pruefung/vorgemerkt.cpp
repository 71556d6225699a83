/*
 * Reports per source how many laws are marked as missing from the last run. The numbers only
 * inform: the finding stays in order however many there are, and fails only when reading throws.
 */
#include "basis/sqlite.h"
#include "tooling/pruefung/bestandspruefung.h"

namespace tooling::Bestandspruefung {

Befund vorgemerktePruefen(SQLite::Database& db) {
    constexpr char name[] = "Vorgemerkt";
    try {
        if (!db.tableExists("gesetz_vorgemerkt")) return {name, true, "keine"};
        // "ORDER BY 2" sorts by the second column, the count, so the source with the most laws
        // comes first, as in "lnw 9, Bund 3" with a total of 12.
        SQLite::Statement abfrage(db, "SELECT quelle, count(*) FROM gesetz_vorgemerkt GROUP BY quelle ORDER BY 2 DESC");
        std::int64_t gesamt = 0;
        std::string zeilen;
        while (abfrage.executeStep()) {
            const std::string quelle = abfrage.getColumn(0).isText() ? abfrage.getColumn(0).getString() : "";
            const std::int64_t anzahl = basis::zahlOderNichts(abfrage.getColumn(1)).value_or(0);
            gesamt += anzahl;
            if (!zeilen.empty()) zeilen += ", ";
            zeilen += (quelle.empty() ? std::string("Bund") : quelle) + " " + std::to_string(anzahl);
        }
        // An existing but empty table yields no groups, leaves the sum at 0 and reads like a
        // missing table.
        if (gesamt < 1) return {name, true, "keine"};
        return {name, true,
                std::to_string(gesamt) + " Gesetze fehlten im letzten Lauf (" + zeilen + ") " +
                    "— fehlen sie im nächsten wieder, fallen sie weg"};
    } catch (const std::exception& e) {
        return {name, false, std::string("nicht lesbar: ") + e.what()};
    }
}

}  // namespace tooling::Bestandspruefung
