/*
 * Checks that the law each alias points to is stored in the alias's own source. The stored laws
 * are loaded once as a set of keys, then every alias row is looked up in it, and the misses are
 * gathered into one finding. An exception on the way becomes a failed finding, so the caller's
 * later checks still run.
 */
#include "basis/sqlite.h"
#include "library/falten.h"
#include "tooling/pruefung/bestandspruefung.h"
#include "tooling/pruefung/gefaltete_gesetze.h"
#include "tooling/pruefung/quellschluessel.h"

namespace tooling::Bestandspruefung {

namespace {

constexpr char befundName[] = "Auffangnamen";
// Caps the message, not the count: with 10 dead aliases 8 are spelled out and "(und 2 weitere)"
// follows.
constexpr std::size_t gezeigteZeilen = 8;

}  // namespace

Befund auffangnamenPruefen(SQLite::Database& db) {
    try {
        if (!db.tableExists("gesetz_alias")) return {befundName, true, "keine"};
        SQLite::Statement abfrage(db, "SELECT alias, gesetz, quelle FROM gesetz_alias");
        const auto gesetze = gefalteteGesetze(db);
        std::size_t gezaehlt = 0;
        std::vector<std::string> insLeere;
        while (abfrage.executeStep()) {
            // A row with a NULL or another non-text value is left out of both the total and the
            // misses.
            if (!abfrage.getColumn(0).isText() || !abfrage.getColumn(1).isText() || !abfrage.getColumn(2).isText()) {
                continue;
            }
            const std::string alias = abfrage.getColumn(0).getString();
            const std::string gesetz = abfrage.getColumn(1).getString();
            const std::string quelle = abfrage.getColumn(2).getString();
            ++gezaehlt;
            // Only the law's name is folded, while the source code goes into the key as stored.
            // The key must be built just as `gefalteteGesetze` builds its own, or every alias
            // would seem dead.
            if (gesetze.count(quellschluessel(quelle, library::falten(gesetz)))) continue;
            insLeere.push_back(alias + " → " + gesetz + (quelle.empty() ? "" : " (" + quelle + ")"));
        }
        if (insLeere.empty())
            return {befundName, true, std::to_string(gezaehlt) + " führen auf ein vorhandenes Gesetz"};
        std::string text = std::to_string(insLeere.size()) + " von " + std::to_string(gezaehlt) + " zeigen ins Leere: ";
        for (std::size_t i = 0; i < insLeere.size() && i < gezeigteZeilen; ++i) text += (i ? "; " : "") + insLeere[i];
        if (insLeere.size() > gezeigteZeilen) {
            text += " (und " + std::to_string(insLeere.size() - gezeigteZeilen) + " weitere)";
        }
        return {befundName, false, text};
    } catch (const std::exception& e) {
        // Only a missing table means there are no aliases; any other failure must not pass as "keine".
        return {befundName, false, std::string("nicht lesbar: ") + e.what()};
    }
}

}  // namespace tooling::Bestandspruefung
