/*
 * Brings the norm rows of a library and their proof rows into agreement with the numbering.
 * wendeSatznummernAn holds the transaction, and Abgleich does the pass: it first loads the proofs
 * and the locations that occur more than once, then walks the norm rows by ascending id, and last
 * deletes the proofs no row has claimed. For each row the old numbers are taken out, the text is
 * numbered afresh, and something is written only on a difference. Failures leave as exceptions,
 * and undoing what was written so far is left to whoever holds the transaction.
 */
#include "tooling/satznummern/satznummern_anwenden.h"

#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "library/lesehilfen.h"
#include "tooling/satznummern/belegzeile.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling {
namespace {

namespace lesen = library::lesen;

// Norm rows are read in batches so that the pass never holds more than one batch of texts.
constexpr int batchGroesse = 2000;

struct Fundstelle {
    std::string quelle;
    std::string gesetz;
    std::string paragraph;

    // The separator keeps the parts apart: without it "a" with "bc" and "ab" with "c" would give
    // the same key.
    std::string schluessel() const { return quelle + '\x1F' + gesetz + '\x1F' + paragraph; }
};

struct GespeicherterBeleg {
    Fundstelle fundstelle;
    std::string absaetze;
    std::optional<std::string> beleg;
};

struct Normzeile {
    std::int64_t id = 0;
    Fundstelle fundstelle;
    std::string inhalt;
};

std::unordered_map<std::string, GespeicherterBeleg> belegeLesen(SQLite::Database& db) {
    std::unordered_map<std::string, GespeicherterBeleg> belege;
    SQLite::Statement abfrage(db, "SELECT quelle, gesetz, paragraph, absaetze, beleg FROM satzzaehlung_berechnet");
    while (abfrage.executeStep()) {
        GespeicherterBeleg gespeichert{
            {lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1)), lesen::text(abfrage.getColumn(2))},
            lesen::text(abfrage.getColumn(3)),
            std::nullopt};
        // A value of any other type is no proof, just like a missing one.
        if (abfrage.getColumn(4).isText()) gespeichert.beleg = abfrage.getColumn(4).getString();
        // The key must be built before the record is moved into the map.
        std::string schluessel = gespeichert.fundstelle.schluessel();
        belege.emplace(std::move(schluessel), std::move(gespeichert));
    }
    return belege;
}

std::unordered_set<std::string> doppelteFundstellen(SQLite::Database& db,
                                                    const std::unordered_map<std::string, GespeicherterBeleg>& belege) {
    std::unordered_set<std::string> doppelt;
    SQLite::Statement abfrage(
        db, "SELECT quelle, gesetz, paragraph FROM normen GROUP BY quelle, gesetz, paragraph HAVING count(*) > 1");
    while (abfrage.executeStep()) {
        // GROUP BY puts NULLs into one group, but such rows name no location and are passed over.
        if (abfrage.getColumn(0).isNull() || abfrage.getColumn(1).isNull() || abfrage.getColumn(2).isNull()) continue;
        const Fundstelle f{lesen::text(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(1)),
                           lesen::text(abfrage.getColumn(2))};
        // One proof describes one text, so with several rows it cannot be told which of them it
        // belongs to. The pass stops before anything is written.
        if (belege.contains(f.schluessel())) {
            throw SatznummernFehler(SatznummernFehler::doppelteFundstelle, f.gesetz, f.quelle, f.paragraph);
        }
        doppelt.insert(f.schluessel());
    }
    return doppelt;
}

// The statement has to be reset before it is bound again. Each batch is read to its end before the
// caller updates any row, so no read of the table is open during the writes.
std::vector<Normzeile> naechsteZeilen(SQLite::Statement& abfrage, std::int64_t nachId) {
    abfrage.reset();
    abfrage.bind(1, nachId);
    std::vector<Normzeile> zeilen;
    while (abfrage.executeStep()) {
        zeilen.push_back(
            {lesen::ganzzahl(abfrage.getColumn(0)),
             {lesen::text(abfrage.getColumn(1)), lesen::text(abfrage.getColumn(2)), lesen::text(abfrage.getColumn(3))},
             lesen::text(abfrage.getColumn(4))});
    }
    return zeilen;
}

// Lives for one pass and keeps references only, so connection, numbering function and report must
// outlive it. The report is filled as the pass goes and is incomplete after an exception.
class Abgleich {
public:
    Abgleich(SQLite::Database& db, const Nummerierung& nummerieren, SatznummernBericht& bericht)
        : db_(db), nummerieren_(nummerieren), bericht_(bericht) {}

    void ausfuehren() {
        belege_ = belegeLesen(db_);
        doppelt_ = doppelteFundstellen(db_, belege_);

        SQLite::Statement abfrage(db_,
                                  "SELECT id, quelle, gesetz, paragraph, inhalt FROM normen WHERE id > ? ORDER BY id "
                                  "LIMIT " +
                                      std::to_string(batchGroesse));
        std::int64_t nachId = 0;
        // Continues behind the last id read instead of using an offset. Rewriting a text leaves
        // its id alone, so a batch ending at id 2000 is followed by the rows above 2000, with none
        // skipped or repeated.
        for (auto zeilen = naechsteZeilen(abfrage, nachId); !zeilen.empty(); zeilen = naechsteZeilen(abfrage, nachId)) {
            nachId = zeilen.back().id;
            for (const auto& zeile : zeilen) abgleichen(zeile);
        }

        // Only after the last batch is it known which proofs have a norm row.
        for (const auto& [schluessel, gespeichert] : belege_) {
            if (gesehen_.contains(schluessel)) continue;
            belegLoeschen(gespeichert.fundstelle);
            ++bericht_.verwaisteZeilen;
        }
    }

private:
    void abgleichen(const Normzeile& zeile) {
        const Fundstelle& f = zeile.fundstelle;
        const std::string schluessel = f.schluessel();

        std::optional<SatznummernBeleg> alt;
        std::string basisText;
        if (const auto gespeichert = belege_.find(schluessel); gespeichert != belege_.end()) {
            // An unreadable proof ends the pass. Going on would treat a text that contains
            // inserted numbers as the original wording.
            alt = SatznummernBeleg::lese(gespeichert->second.beleg, gespeichert->second.absaetze);
            gesehen_.insert(schluessel);
            // Also throws when the stored text has changed since the proof was made, because the
            // checksum no longer fits.
            basisText = alt->entferne(zeile.inhalt);
        } else {
            basisText = zeile.inhalt;
        }

        Satznummern::Ergebnis neu;
        // Rows that share a location stay unnumbered, since they would also have to share one
        // proof row.
        if (doppelt_.contains(schluessel))
            neu.text = basisText;
        else
            neu = nummerieren_(basisText, f.gesetz, f.quelle, f.paragraph);

        std::optional<SatznummernBeleg> neuerBeleg;
        const auto belegFehlt = [&] {
            return SatznummernFehler(SatznummernFehler::belegFehlt, f.gesetz, f.quelle, f.paragraph);
        };
        if (!neu.absaetze.empty()) {
            try {
                // The constructor takes the numbers out again and compares, so a numbering
                // function that altered the wording is caught here, before the row is written.
                neuerBeleg.emplace(basisText, neu);
            } catch (const SatznummernBeleg::Fehler&) {
                throw belegFehlt();
            }
        } else if (neu.nummern != 0 || !neu.marken.empty() || neu.text != basisText) {
            // No paragraph is reported, yet there are numbers, marks or a changed text. Such a
            // result could not be taken back later.
            throw belegFehlt();
        }

        // Two missing proofs compare equal, so a row that never had numbers and gets none ends
        // here. The proof is compared as well as the text, because either can differ alone.
        if (zeile.inhalt == neu.text && alt == neuerBeleg) return;

        ++bericht_.belegt;
        // The counters for texts, paragraphs and numbers move only with a rewritten text, so
        // belegt can be higher than normen().
        if (zeile.inhalt != neu.text) {
            textSchreiben(zeile.id, neu.text);
            ++bericht_.normenJeQuelle[f.quelle];
            bericht_.absaetze += static_cast<std::int64_t>(neu.absaetze.size());
            bericht_.nummern += neu.nummern;
        }
        // Without numbers the old proof has to go: the next pass would otherwise check it against
        // the unnumbered text and throw.
        if (neuerBeleg)
            belegSchreiben(f, Satznummern::tabellenform(neu.absaetze), neuerBeleg->tabellenform());
        else
            belegLoeschen(f);
    }

    void textSchreiben(std::int64_t id, const std::string& text) {
        // Prepared at the first changed text, so a pass without changes never prepares it.
        if (!textSchreiben_) textSchreiben_.emplace(db_, "UPDATE normen SET inhalt = ? WHERE id = ?");
        textSchreiben_->reset();
        textSchreiben_->bind(1, text);
        textSchreiben_->bind(2, id);
        textSchreiben_->exec();
    }

    void belegSchreiben(const Fundstelle& f, const std::string& absaetze, const std::string& beleg) {
        belegzeilen_.schreiben(f.gesetz, f.quelle, f.paragraph, absaetze, beleg);
    }

    void belegLoeschen(const Fundstelle& f) { belegzeilen_.loeschen(f.gesetz, f.quelle, f.paragraph); }

    SQLite::Database& db_;
    const Nummerierung& nummerieren_;
    SatznummernBericht& bericht_;
    std::unordered_map<std::string, GespeicherterBeleg> belege_;
    std::unordered_set<std::string> doppelt_;
    std::unordered_set<std::string> gesehen_;
    std::optional<SQLite::Statement> textSchreiben_;
    // Initialised from db_, so it must stay declared after it.
    Belegzeilen belegzeilen_{db_};
};

std::string beschreibung(SatznummernFehler::Fall fall, const std::string& gesetz, const std::string& quelle,
                         const std::string& paragraph) {
    const char* was = fall == SatznummernFehler::belegFehlt
                          ? ") ist nicht der alte Text mit Nummern — nichts geschrieben"
                          : ") steht doppelt im Bestand — nichts geschrieben";
    return "Satznummern: " + paragraph + " " + gesetz + " (" + quelle + was;
}

}  // namespace

std::int64_t SatznummernBericht::normen() const {
    std::int64_t summe = 0;
    for (const auto& [quelle, anzahl] : normenJeQuelle) summe += anzahl;
    return summe;
}

// The base class is initialised before the members, so the message is built while the strings
// still hold their values.
SatznummernFehler::SatznummernFehler(Fall fall, std::string gesetz, std::string quelle, std::string paragraph)
    : std::runtime_error(beschreibung(fall, gesetz, quelle, paragraph)),
      fall_(fall),
      gesetz_(std::move(gesetz)),
      quelle_(std::move(quelle)),
      paragraph_(std::move(paragraph)) {}

bool SatznummernFehler::operator==(const SatznummernFehler& andere) const {
    return fall_ == andere.fall_ && gesetz_ == andere.gesetz_ && quelle_ == andere.quelle_ &&
           paragraph_ == andere.paragraph_;
}

void satznummernAbgleichen(SQLite::Database& db, const Nummerierung& nummerieren, SatznummernBericht& bericht) {
    Abgleich(db, nummerieren, bericht).ausfuehren();
}

SatznummernBericht wendeSatznummernAn(library::GesetzImporter& importer) {
    // BEGIN stands outside the try block on purpose: if it fails because a transaction is already
    // open, the rollback below must not undo that one.
    SQLite::Database& db = importer.db();
    // Not the importer's runner: this job is a transaction of its own, never a part of another.
    db.exec("BEGIN DEFERRED TRANSACTION");
    try {
        SatznummernBericht bericht;
        satznummernAbgleichen(db, Satznummern::gesetzt, bericht);
        // Inside the try block, so a failed commit is rolled back too.
        db.exec("COMMIT TRANSACTION");
        return bericht;
    } catch (...) {
        try {
            db.exec("ROLLBACK TRANSACTION");
        } catch (const SQLite::Exception&) {
            // The error that ended the pass is the one to report.
        }
        throw;
    }
}

}  // namespace tooling
