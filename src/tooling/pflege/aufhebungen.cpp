/*
 * Finds the laws of a source that have lost their force and removes them. entferneSelbstBefristete
 * gathers their names in one set from norm texts, status formulas, repeal notes and documented
 * repeals, then removes them all in one transaction. Only the first two kinds of evidence ask
 * geprueft for consent. The rules also differ in the day they count from: an end date in a text or
 * formula must be past, while a repeal note already counts on the day it names.
 */
#include "tooling/pflege/aufhebungen.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <utility>

#include "basis/regex.h"
#include "basis/text.h"
#include "library/lesehilfen.h"
#include "tooling/pruefung/enddaten.h"
#include "tooling/pruefung/selbstbefristung_tabellen.h"

namespace tooling {
namespace {

struct Vermerk {
    std::string gesetz;
    std::string kommentar;
};

// A status note that mentions a prolongation or an earlier end leaves the law's status formula
// unreliable.
const basis::Regex& verlaengerungsMuster() {
    // These are word stems without anchors, so "aufgeh" also finds "aufgehoben". The static is
    // built once and shared by later calls.
    static const basis::Regex muster("(?i)verlängerung|verlängert|weggefallen|aufgeh");
    return muster;
}

bool vergangen(const std::string& datum, const std::string& heute) {
    // An end that falls on heute is not past yet. Comparing as text follows time only if both
    // dates share a fixed form with the year first.
    return datum != heute && datum < heute;
}

// Rule 1: a norm text that names a past end of its own law.
void endenImWortlaut(SQLite::Database& db, const std::string& quelle, const std::string& heute,
                     const Geprueft& geprueft, std::set<std::string>& aufgehoben) {
    // LIKE only narrows the rows down; whether a text names an end of its law is decided by
    // enddatenImWortlaut.
    SQLite::Statement abfrage(db, "SELECT gesetz, inhalt FROM normen WHERE quelle = ? AND inhalt LIKE ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, "%außer Kraft%");
    while (abfrage.executeStep()) {
        const std::string gesetz = library::lesen::text(abfrage.getColumn(0));
        // A law has many norms, so once it is in the set its other texts are not searched again.
        if (aufgehoben.contains(gesetz) || !geprueft(quelle, gesetz)) continue;
        for (const auto& datum : enddatenImWortlaut(library::lesen::text(abfrage.getColumn(1)))) {
            // One past date is enough, even if the same text names later ones too.
            if (vergangen(datum, heute)) {
                aufgehoben.insert(gesetz);
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> entferneSelbstBefristete(library::GesetzImporter& importer, const std::string& quelle,
                                                  const std::string& heute, const Geprueft& geprueft) {
    SQLite::Database& db = importer.db();
    std::set<std::string> aufgehoben;
    endenImWortlaut(db, quelle, heute, geprueft, aufgehoben);

    // Rule 2: the status rows that the rules below read.
    std::vector<Vermerk> alleVermerke;
    // Rows of typ Aufh go into both lists, so a repeal note can also supply a formula for rule 3
    // or block it.
    std::vector<Vermerk> aufhebungsVermerke;
    {
        SQLite::Statement abfrage(
            db, "SELECT gesetz, kommentar, typ FROM gesetz_stand WHERE quelle = ? AND typ IN ('Aufh','Sonst')");
        abfrage.bind(1, quelle);
        while (abfrage.executeStep()) {
            const auto gesetz = abfrage.getColumn(0);
            const auto kommentar = abfrage.getColumn(1);
            // Rows with NULL or another non-text value in either column are passed over.
            if (!gesetz.isText() || !kommentar.isText()) continue;
            Vermerk vermerk{gesetz.getString(), kommentar.getString()};
            const auto typ = abfrage.getColumn(2);
            // The copy has to come before the move below, which empties vermerk.
            if (typ.isText() && typ.getString() == "Aufh") aufhebungsVermerke.push_back(vermerk);
            alleVermerke.push_back(std::move(vermerk));
        }
    }

    // Rule 3: status formulas, unless another note of the law speaks of a prolongation.
    std::set<std::string> verlaengert;
    // Needs a pass of its own: the note about a prolongation may come in a later row than the
    // formula it overrides.
    for (const auto& vermerk : alleVermerke) {
        if (verlaengerungsMuster().findet(vermerk.kommentar)) verlaengert.insert(vermerk.gesetz);
    }
    for (const auto& vermerk : alleVermerke) {
        if (aufgehoben.contains(vermerk.gesetz) || verlaengert.contains(vermerk.gesetz) ||
            !geprueft(quelle, vermerk.gesetz))
            continue;
        const auto ende = enddatumAusStandFormel(vermerk.kommentar);
        if (ende && vergangen(*ende, heute)) aufgehoben.insert(vermerk.gesetz);
    }

    // Rule 4: unreserved repeal notes whose first day without force has come.
    for (const auto& vermerk : aufhebungsVermerke) {
        if (aufgehoben.contains(vermerk.gesetz)) continue;
        if (!istAufhebungsvermerk(vermerk.kommentar)) continue;
        const auto ende = enddatumAusVermerk(basis::trimmen(vermerk.kommentar));
        // The date is the first day without force, so an end equal to heute already counts here,
        // unlike in vergangen.
        if (!ende || heute < *ende) continue;
        // Laws listed as still in force despite such a note are kept.
        if (Bestandspruefung::giltTrotzAufhebungsvermerk(quelle, vermerk.gesetz)) continue;
        aufgehoben.insert(vermerk.gesetz);
    }

    // Rule 5: documented repeals, by the exact stored name.
    std::set<std::string> belegt;
    for (const auto& [schluessel, beleg] : Bestandspruefung::aufgehobenLautBeleg()) {
        const auto trenner = schluessel.find('\x01');
        // A key must hold exactly one separator between source and law; others are ignored.
        if (trenner == std::string::npos || schluessel.find('\x01', trenner + 1) != std::string::npos) continue;
        // The whole part before the separator must equal quelle: for source Q, "Q", separator,
        // "ABC" adds ABC, while a key starting with "QX" adds nothing.
        if (schluessel.compare(0, trenner, quelle) == 0 && trenner == quelle.size())
            belegt.insert(schluessel.substr(trenner + 1));
    }
    if (!belegt.empty()) {
        // Matching against the stored names keeps a documented law that is not in the library out
        // of the result.
        SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz FROM normen WHERE quelle = ?");
        abfrage.bind(1, quelle);
        while (abfrage.executeStep()) {
            std::string gesetz = library::lesen::text(abfrage.getColumn(0));
            if (belegt.contains(gesetz)) aufgehoben.insert(std::move(gesetz));
        }
    }

    if (aufgehoben.empty()) return {};
    // If one removal throws, the rollback restores the laws already removed. The connection must
    // not be inside a transaction at this point.
    SQLite::Transaction transaktion(db, SQLite::TransactionBehavior::DEFERRED);
    aufgehobeneEntfernen(importer, aufgehoben, quelle);
    transaktion.commit();
    // Taken from a set, the names come back sorted and without duplicates.
    return {aufgehoben.begin(), aufgehoben.end()};
}

void aufgehobeneEntfernen(library::GesetzImporter& importer, const std::set<std::string>& gesetze,
                          const std::string& quelle) {
    for (const auto& gesetz : gesetze) importer.gesetzEntfernen(gesetz, quelle);
}

}  // namespace tooling
