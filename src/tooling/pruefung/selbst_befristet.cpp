/*
 * Builds one finding out of several passes over the open database, all writing into one shared map
 * from law key to end date. Norm wording comes first, then the repeal notes, whose rows are handed
 * on to the status formulas, and last the documented repeals, which add only laws that have no
 * entry yet. An empty map passes; otherwise the message counts the laws per source and shows a
 * few. Apart from that, `aufgehobenLautVermerk` judges a single law from rows the caller already
 * holds.
 */
#include "tooling/pruefung/selbst_befristet.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "basis/regex.h"
#include "basis/sqlite.h"
#include "tooling/pruefung/enddaten.h"
#include "tooling/pruefung/quellschluessel.h"
#include "tooling/pruefung/selbstbefristung_tabellen.h"

namespace tooling::Bestandspruefung {

namespace {

constexpr char befundName[] = "Selbst befristet";

struct StandZeile {
    std::string quelle;
    std::string gesetz;
    std::string kommentar;
};

// Law key → end date; the later of two dates stays, and "" (documented without a date) is
// earlier than every date.
using Enden = std::map<std::string, std::string>;

// Dates are compared as text, which works because "yyyy-MM-dd" sorts by time: "2015-12-31"
// followed by "2019-12-31" leaves the latter, and the reverse order does too.
void eintragen(Enden& enden, const std::string& schluessel, const std::string& datum) {
    auto [stelle, neu] = enden.try_emplace(schluessel, datum);
    if (!neu && datum > stelle->second) stelle->second = datum;
}

void ausWortlaut(SQLite::Database& db, const std::string& heute, Enden& enden) {
    // The LIKE only narrows the rows; whether a norm really names an end date is decided by
    // `enddatenImWortlaut`.
    SQLite::Statement abfrage(db, "SELECT quelle, gesetz, inhalt FROM normen WHERE inhalt LIKE '%außer Kraft%'");
    while (abfrage.executeStep()) {
        auto gesetz = basis::textOderNichts(abfrage.getColumn(1));
        auto inhalt = basis::textOderNichts(abfrage.getColumn(2));
        if (!gesetz || !inhalt) continue;
        // A missing source code is read as the empty one, so the row counts as federal law.
        const auto quelle = basis::textOderNichts(abfrage.getColumn(0)).value_or("");
        if (istWortlautAusnahme(quelle, *gesetz)) continue;
        const auto schluessel = quellschluessel(quelle, *gesetz);
        for (const auto& datum : enddatenImWortlaut(*inhalt)) {
            // Strictly earlier: a law whose wording ends it today is still in force today and is
            // not reported.
            if (datum < heute) eintragen(enden, schluessel, datum);
        }
    }
}

// Enters the dated repeals and returns the rows of both types, so that the status formulas can be
// judged without a second query.
std::vector<StandZeile> ausAufhebungsvermerken(SQLite::Database& db, const std::string& heute, Enden& enden) {
    std::vector<StandZeile> zeilen;
    SQLite::Statement abfrage(db,
                              "SELECT quelle, gesetz, kommentar, typ FROM gesetz_stand WHERE typ IN ('Aufh','Sonst')");
    while (abfrage.executeStep()) {
        auto gesetz = basis::textOderNichts(abfrage.getColumn(1));
        auto kommentar = basis::textOderNichts(abfrage.getColumn(2));
        if (!gesetz || !kommentar) continue;
        StandZeile zeile{basis::textOderNichts(abfrage.getColumn(0)).value_or(""), *gesetz, *kommentar};
        const auto typ = basis::textOderNichts(abfrage.getColumn(3));
        if (typ == "Aufh" && istAufhebungsvermerk(zeile.kommentar)) {
            auto datum = enddatumAusVermerk(zeile.kommentar);
            // Here today counts as passed, unlike in the wording: with `heute` "2025-07-01" a
            // repeal note dated "2025-07-01" is entered, while the same date in a norm's text is
            // not.
            if (datum && *datum <= heute && !giltTrotzAufhebungsvermerk(zeile.quelle, zeile.gesetz)) {
                eintragen(enden, quellschluessel(zeile.quelle, zeile.gesetz), *datum);
            }
        }
        // Kept even when its repeal was just entered or rejected, because its comment can still
        // exempt the law in `ausStandFormeln`. The move comes last since the row is read above.
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

// Runs over the rows twice: a row that exempts a law may come after the one holding its formula,
// so the exempt laws must be complete before any date is judged.
void ausStandFormeln(const std::vector<StandZeile>& zeilen, const std::string& heute, Enden& enden) {
    // Matches parts of words in either case, so "aufgeh" also finds "Aufgehoben".
    static const basis::Regex fortgeschrieben("(?i)verlängerung|verlängert|weggefallen|aufgeh");
    std::set<std::string> ausgenommen;
    for (const auto& zeile : zeilen) {
        if (fortgeschrieben.findet(zeile.kommentar)) ausgenommen.insert(quellschluessel(zeile.quelle, zeile.gesetz));
    }
    for (const auto& zeile : zeilen) {
        auto datum = enddatumAusStandFormel(zeile.kommentar);
        if (!datum || *datum >= heute) continue;
        const auto schluessel = quellschluessel(zeile.quelle, zeile.gesetz);
        // An exemption only stops this pass; an end already entered from the wording or a repeal
        // note stays in the map.
        if (ausgenommen.count(schluessel) || istWortlautAusnahme(zeile.quelle, zeile.gesetz)) continue;
        eintragen(enden, schluessel, *datum);
    }
}

// Walks the laws present in `normen` rather than the table of evidence, so a documented repeal is
// reported only while the library still holds the law.
void ausBelegen(SQLite::Database& db, Enden& enden) {
    const auto& belegt = aufgehobenLautBeleg();
    SQLite::Statement abfrage(db, "SELECT DISTINCT quelle, gesetz FROM normen");
    while (abfrage.executeStep()) {
        const auto schluessel = quellschluessel(basis::textOderNichts(abfrage.getColumn(0)).value_or(""),
                                                basis::textOderNichts(abfrage.getColumn(1)).value_or(""));
        // `try_emplace` leaves a date found by an earlier pass in place; only a law without an
        // entry gets the empty date.
        if (belegt.count(schluessel)) enden.try_emplace(schluessel, "");
    }
}

// Expects at least one entry; the caller answers an empty map itself.
std::string meldung(const Enden& enden) {
    std::map<std::string, long long> jeQuelle;
    for (const auto& [schluessel, datum] : enden) {
        // The part before the first U+0001 is the source code; federal keys start with that
        // character and give an empty one.
        const auto quelle = schluessel.substr(0, schluessel.find('\x01'));
        ++jeQuelle[quelle.empty() ? "Bund" : quelle];
    }
    std::vector<std::pair<std::string, long long>> zaehlung(jeQuelle.begin(), jeQuelle.end());
    // The map delivers the sources by name and the stable sort keeps that order among equal
    // counts: lbb 1, lnw 3 and Bund 3 become "Bund 3, lnw 3, lbb 1".
    std::stable_sort(zaehlung.begin(), zaehlung.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text = std::to_string(enden.size()) + " Gesetze nennen ein vergangenes eigenes Ende (";
    for (std::size_t i = 0; i < zaehlung.size(); ++i) {
        if (i) text += ", ";
        text += zaehlung[i].first + " " + std::to_string(zaehlung[i].second);
    }
    text += "), z. B. ";
    std::size_t gezeigt = 0;
    for (const auto& [schluessel, datum] : enden) {
        // At most five examples, in key order, so federal laws are shown first.
        if (gezeigt == 5) break;
        if (gezeigt++) text += ", ";
        text += befristungBeschreiben(schluessel, datum);
    }
    return text;
}

}  // namespace

std::string befristungBeschreiben(const std::string& schluessel, const std::string& datum) {
    const auto anfang = schluessel.find('\x01');
    std::string gesetz;
    // Takes the text between the first U+0001 and the next one, or the end. For "lnw", U+0001,
    // "KSpVO" the first is at 3 and there is no second, so the length is huge and `substr` cuts it
    // to the remaining "KSpVO". A key without the character gives an empty name.
    if (anfang != std::string::npos)
        gesetz = schluessel.substr(anfang + 1, schluessel.find('\x01', anfang + 1) - anfang - 1);
    return gesetz + (datum.empty() ? " (aufgehoben, belegt)" : " (bis " + datum + ")");
}

Befund selbstBefristetePruefen(SQLite::Database& db, const std::string& heute) {
    try {
        // Without norms there is nothing that could name its own end.
        if (!db.tableExists("normen")) return {befundName, true, "keine"};
        Enden enden;
        ausWortlaut(db, heute, enden);
        // The inner call finishes before the outer one starts, so the repeal dates are in the map
        // when the formulas are read. Without this table both passes are skipped and the others
        // still run.
        if (db.tableExists("gesetz_stand")) ausStandFormeln(ausAufhebungsvermerken(db, heute, enden), heute, enden);
        ausBelegen(db, enden);
        if (enden.empty()) return {befundName, true, "keine"};
        return {befundName, false, meldung(enden)};
    } catch (const std::exception& e) {
        return {befundName, false, std::string("nicht lesbar: ") + e.what()};
    }
}

// One row is enough, and a row with a future date does not end the search. A repeal note without a
// date counts here, whereas `ausAufhebungsvermerken` enters only dated ones.
bool aufgehobenLautVermerk(const std::string& quelle, const std::string& gesetz,
                           const std::vector<std::pair<std::string, std::string>>& stand, bool endeAngegeben,
                           const std::string& heute) {
    if (endeAngegeben || giltTrotzAufhebungsvermerk(quelle, gesetz)) return false;
    for (const auto& [typ, kommentar] : stand) {
        if (typ != "Aufh") continue;
        if (!istAufhebungsvermerk(kommentar)) continue;
        auto datum = enddatumAusVermerk(kommentar);
        // A repeal without a readable date has taken effect.
        if (!datum || *datum <= heute) return true;
    }
    return false;
}

}  // namespace tooling::Bestandspruefung
