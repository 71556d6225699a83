/*
 * Streams all norms sorted by source and law, fingerprints each law's text and gathers laws by
 * source and fingerprint. Sammlung keeps just one law open at a time, so both queries must sort by
 * source and law; otherwise one law would be filed in pieces. A law is filed when the next one
 * begins, and the last one by gruppen(), which therefore runs after the final row. gruppen() moves
 * the members out, so it is meant to be called once.
 */
#include "tooling/pruefung/doppelgaenger.h"

#include "basis/sqlite.h"
#include "tooling/import/abdruck.h"
#include "tooling/pruefung/quellschluessel.h"
#include "tooling/satznummern/satznummern_beleg.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace tooling::Bestandspruefung {
namespace {

// The two NULLs and the 1 take the places of the proof columns and the count, so Sammlung reads
// either query by the same column indexes.
constexpr const char* ohneBelege =
    "SELECT quelle, gesetz, paragraph, titel, inhalt, NULL, NULL, 1 FROM normen ORDER BY quelle, gesetz, paragraph, "
    "rowid";

// The last column counts the norms at a proof's location: a proof only fits one of them.
constexpr const char* mitBelegen =
    "SELECT n.quelle, n.gesetz, n.paragraph, n.titel, n.inhalt, b.absaetze, b.beleg,\n"
    "  CASE WHEN b.gesetz IS NOT NULL THEN\n"
    "    (SELECT count(*) FROM normen x WHERE x.quelle=n.quelle AND x.gesetz=n.gesetz AND x.paragraph=n.paragraph)\n"
    "  ELSE 1 END\n"
    "FROM normen n LEFT JOIN satzzaehlung_berechnet b\n"
    "  ON b.quelle=n.quelle AND b.gesetz=n.gesetz AND b.paragraph=n.paragraph\n"
    "ORDER BY n.quelle, n.gesetz, n.paragraph, n.rowid";

// The view points into the statement's current row and ends with the next step. getText comes
// before getBytes so that the length belongs to the text form of the value.
std::string_view text(const SQLite::Column& spalte) {
    if (spalte.isNull()) return {};
    const char* anfang = spalte.getText();
    return {anfang, static_cast<std::size_t>(spalte.getBytes())};
}

// A query that names a missing table fails when it is prepared, so this decides which of the two
// queries can be used.
bool hatBelegtabelle(SQLite::Database& db) {
    SQLite::Statement probe(db,
                            "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='satzzaehlung_berechnet'");
    if (!probe.executeStep()) return false;
    const auto wert = probe.getColumn(0);
    return wert.isInteger() && wert.getInt64() == 1;
}

class Sammlung {
public:
    void zeile(const SQLite::Statement& zeile) {
        const auto quelle = zeile.getColumn(0);
        const auto gesetz = zeile.getColumn(1);
        if (!quelle.isText() || !gesetz.isText()) return;
        if (!aktuell_ || aktuell_->quelle != text(quelle) || aktuell_->gesetz != text(gesetz)) {
            einordnen();
            // The names are copied because the law stays open across rows, while the column views
            // do not.
            aktuell_ = Doppelgaenger{quelle.getString(), gesetz.getString(), 0};
            abdruck_ = Abdruck();
        }
        abdruck_.nimm(text(zeile.getColumn(2)), text(zeile.getColumn(3)), wortlaut(zeile));
    }

    std::vector<std::vector<Doppelgaenger>> gruppen() {
        einordnen();
        std::vector<std::vector<Doppelgaenger>> out;
        for (auto& [schluessel, mitglieder] : nachAbdruck_) {
            if (mitglieder.size() > 1) out.push_back(std::move(mitglieder));
        }
        // The first member's count stands for its group. The stable sort leaves groups of equal
        // count in key order, which makes the result repeatable.
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a.front().normen > b.front().normen; });
        return out;
    }

private:
    // The stored wording with the sentence numbers its proof accounts for taken out again.
    static std::string wortlaut(const SQLite::Statement& zeile) {
        const auto inhalt = text(zeile.getColumn(4));
        const auto absaetze = zeile.getColumn(5);
        if (!absaetze.isText()) return std::string(inhalt);
        const auto anzahl = zeile.getColumn(7);
        // Two norms at one location each join the same proof and get the count 2, which throws
        // here instead of applying the proof to the wrong norm.
        if (!anzahl.isInteger() || anzahl.getInt64() != 1) throw SatznummernBeleg::Fehler();
        const auto beleg = SatznummernBeleg::lese(basis::textOderNichts(zeile.getColumn(6)), text(absaetze));
        return beleg.entferne(inhalt);
    }

    // Files the open law, if there is one. The source is part of the key, so equal texts from
    // different sources never share a group. Moving the value out leaves the optional engaged; the
    // reset is what marks that no law is open and lets a repeated call do nothing.
    void einordnen() {
        if (!aktuell_) return;
        aktuell_->normen = abdruck_.normen();
        nachAbdruck_[quellschluessel(aktuell_->quelle, abdruck_.wert())].push_back(std::move(*aktuell_));
        aktuell_.reset();
    }

    std::optional<Doppelgaenger> aktuell_;
    Abdruck abdruck_;
    std::map<std::string, std::vector<Doppelgaenger>> nachAbdruck_;
};

}  // namespace

std::vector<std::vector<Doppelgaenger>> doppelgaenger(const std::filesystem::path& datenbank) {
    const auto db = basis::oeffneLesend(datenbank);
    if (!db) throw SQLite::Exception("Bibliothek nicht lesbar: " + datenbank.string(), SQLITE_CANTOPEN);
    SQLite::Statement zeilen(*db, hatBelegtabelle(*db) ? mitBelegen : ohneBelege);
    Sammlung sammlung;
    while (zeilen.executeStep()) sammlung.zeile(zeilen);
    return sammlung.gruppen();
}

std::string gruppeBeschreiben(const std::vector<Doppelgaenger>& gruppe) {
    std::string text;
    if (!gruppe.empty()) text = (gruppe.front().quelle.empty() ? "Bund" : gruppe.front().quelle) + ": ";
    for (std::size_t i = 0; i < gruppe.size(); ++i) {
        if (i > 0) text += " = ";
        text += gruppe[i].gesetz;
    }
    return text;
}

}  // namespace tooling::Bestandspruefung
