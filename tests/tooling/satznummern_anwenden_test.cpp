/*
 * Runs the sentence numbering pass over a small library on disk and checks its report, the stored
 * texts and the proof rows. The helpers norm, beleg and nummerierteNorm write table rows directly,
 * which allows states such as doubled locations, orphaned proofs and proofs that no longer fit.
 * Where the pass must refuse or has nothing to do, most tests compare a dump of the whole database
 * from before and after, so even a partial write would show.
 */
#include "tooling/satznummern/satznummern_anwenden.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "satznummern_texte.h"
#include "testhilfe/temporaerer_ordner.h"
#include "tooling/satznummern/satznummern.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling {
namespace {

class SatznummernAnwenden : public testing::Test {
protected:
    testhilfe::TemporaererOrdner ordner;
    std::unique_ptr<library::GesetzImporter> importer =
        std::make_unique<library::GesetzImporter>(ordner.datei("normen.sqlite3"));
    // Refers to the connection owned by importer, so it must be declared after it. Members are
    // destroyed in reverse order, which closes the database before the directory object goes.
    SQLite::Database& db = importer->db();

    // A plain insert that bypasses the importer, so the text is stored exactly as given and a
    // location can be inserted twice. The law also serves as gesetz_norm.
    void norm(const std::string& paragraph, const std::string& inhalt, const std::string& quelle = "",
              const std::string& gesetz = "BGB") {
        SQLite::Statement s(db,
                            "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
                            " VALUES (?, '', ?, '', ?, ?, ?)");
        s.bind(1, gesetz);
        s.bind(2, paragraph);
        s.bind(3, inhalt);
        s.bind(4, gesetz);
        s.bind(5, quelle);
        s.exec();
    }
    void beleg(const std::string& paragraph, const std::string& absaetze, const std::optional<std::string>& json,
               const std::string& quelle = "", const std::string& gesetz = "BGB") {
        SQLite::Statement s(db,
                            "INSERT INTO satzzaehlung_berechnet (gesetz, quelle, paragraph, absaetze, beleg)"
                            " VALUES (?, ?, ?, ?, ?)");
        s.bind(1, gesetz);
        s.bind(2, quelle);
        s.bind(3, paragraph);
        s.bind(4, absaetze);
        // Without json the column gets NULL, which is a different state from an empty proof.
        if (json)
            s.bind(5, *json);
        else
            s.bind(5);
        s.exec();
    }
    // A norm stored the way the store step leaves it: numbered, with its proof.
    void nummerierteNorm(const std::string& paragraph, const std::string& text, const std::string& quelle = "",
                         const std::string& gesetz = "BGB", const std::string& nummerierenAls = "") {
        // With nummerierenAls the text is numbered under another location than the one it is
        // stored under, which produces numbers the rule would not give at the stored place.
        const auto ergebnis =
            Satznummern::gesetzt(text, gesetz, quelle, nummerierenAls.empty() ? paragraph : nummerierenAls);
        // Guards the test setup: a text that receives no numbers would make the calling test
        // meaningless. The assertion leaves only this helper, not the test that called it.
        ASSERT_GT(ergebnis.nummern, 0);
        norm(paragraph, ergebnis.text, quelle, gesetz);
        beleg(paragraph, Satznummern::tabellenform(ergebnis.absaetze), SatznummernBeleg(text, ergebnis).tabellenform(),
              quelle, gesetz);
    }

    // Every row of every table, with the type of each value.
    std::string dump() {
        std::string text;
        // The fixed order of tables and rows makes two dumps comparable as strings.
        SQLite::Statement tabellen(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
        while (tabellen.executeStep()) {
            const std::string name = tabellen.getColumn(0).getString();
            text += "[" + name + "]\n";
            SQLite::Statement zeilen(db, "SELECT * FROM \"" + name + "\" ORDER BY rowid");
            while (zeilen.executeStep()) {
                for (int i = 0; i < zeilen.getColumnCount(); ++i) {
                    const auto spalte = zeilen.getColumn(i);
                    // The type code keeps the integer 1 and the text "1" apart, and NULL differs
                    // from an empty string.
                    text += spalte.isNull() ? "NULL" : std::to_string(spalte.getType()) + ":" + spalte.getString();
                    text += "|";
                }
                text += "\n";
            }
        }
        return text;
    }

    std::string inhalt(const std::string& paragraph) {
        SQLite::Statement s(db, "SELECT inhalt FROM normen WHERE paragraph = ?");
        s.bind(1, paragraph);
        // The marker text separates a missing norm from one with empty content. For a doubled
        // location only one of the rows is read.
        return s.executeStep() ? s.getColumn(0).getString() : "<fehlt>";
    }
    int belege() { return db.execAndGet("SELECT count(*) FROM satzzaehlung_berechnet").getInt(); }
};

// A default-constructed report means that nothing was done. Norms with a single sentence and
// attachments belong here too, because they never get numbers.
TEST_F(SatznummernAnwenden, ACurrentLibraryIsLeftAsItIs) {
    nummerierteNorm("1", zweiSaetze);
    nummerierteNorm("Art 1", "(1) Das gilt. Das auch.\nDer Rat handelt. Er beschließt.", "eu", "AEUV");
    norm("2", "Nur ein Satz.");
    norm("Anlage 1", "Das gilt. Das auch.");
    const std::string vorher = dump();
    EXPECT_EQ(wendeSatznummernAn(*importer), SatznummernBericht{});
    EXPECT_EQ(dump(), vorher);
}

TEST_F(SatznummernAnwenden, NumbersAnUnnumberedNormAndStoresItsProof) {
    norm("1", "(1) Das gilt. Das auch.\n(2) Eins. Zwei. Drei.", "lbw", "PolG");
    norm("2", "Nur ein Satz.");
    const auto bericht = wendeSatznummernAn(*importer);
    // Only the norm with several sentences is counted; the one with a single sentence does not
    // appear under the empty source.
    EXPECT_EQ(bericht.normenJeQuelle, (std::map<std::string, std::int64_t>{{"lbw", 1}}));
    EXPECT_EQ(bericht.normen(), 1);
    EXPECT_EQ(bericht.absaetze, 2);
    // Two sentences in the first Absatz and three in the second make five numbers, and the count
    // starts again at ¹ in each Absatz.
    EXPECT_EQ(bericht.nummern, 5);
    EXPECT_EQ(bericht.belegt, 1);
    EXPECT_EQ(bericht.verwaisteZeilen, 0);
    EXPECT_EQ(inhalt("1"), "(1) ¹Das gilt. ²Das auch.\n(2) ¹Eins. ²Zwei. ³Drei.");
    EXPECT_EQ(inhalt("2"), "Nur ein Satz.");
    // The column lists the numbered Absätze by their zero-based position.
    EXPECT_EQ(db.execAndGet("SELECT absaetze FROM satzzaehlung_berechnet").getString(), "0,1");
    EXPECT_EQ(belegePruefen(db), 1);
    // A second pass finds nothing to do.
    EXPECT_EQ(wendeSatznummernAn(*importer), SatznummernBericht{});
}

TEST_F(SatznummernAnwenden, DeletesOrphanProofs) {
    nummerierteNorm("1", zweiSaetze);
    // No norm has the paragraph 9. The row is deleted although its proof is NULL, whereas a NULL
    // proof that belongs to a norm stops the pass.
    beleg("9", "0", std::nullopt);
    const auto bericht = wendeSatznummernAn(*importer);
    EXPECT_EQ(bericht.verwaisteZeilen, 1);
    EXPECT_EQ(bericht.belegt, 0);
    EXPECT_EQ(belege(), 1);
    EXPECT_EQ(belegePruefen(db), 1);
}

TEST_F(SatznummernAnwenden, TakesNumbersOutWhereTheRuleNoLongerGivesAny) {
    // Numbered as a paragraph, stored as an attachment, which is never numbered.
    nummerierteNorm("Anlage 1", zweiSaetze, "", "BGB", "§ 1");
    const auto bericht = wendeSatznummernAn(*importer);
    EXPECT_EQ(bericht.normenJeQuelle, (std::map<std::string, std::int64_t>{{"", 1}}));
    EXPECT_EQ(bericht.absaetze, 0);
    EXPECT_EQ(bericht.nummern, 0);
    // The counter also covers a proof that was removed: it is 1 here, although no proof row is
    // left afterwards.
    EXPECT_EQ(bericht.belegt, 1);
    EXPECT_EQ(inhalt("Anlage 1"), zweiSaetze);
    EXPECT_EQ(belege(), 0);
}

// A location consists of law, source and paragraph. With two rows for one location and a single
// proof, it is open which row the proof belongs to, so the whole pass is given up.
TEST_F(SatznummernAnwenden, ADoubledLocationWithAProofStopsThePass) {
    norm("0", zweiSaetze);  // would be numbered, but nothing may be written
    nummerierteNorm("1", zweiSaetze);
    norm("1", zweiSaetze);
    const std::string vorher = dump();
    try {
        wendeSatznummernAn(*importer);
        ADD_FAILURE() << "kein Fehler";
    } catch (const SatznummernFehler& fehler) {
        EXPECT_EQ(fehler, SatznummernFehler(SatznummernFehler::doppelteFundstelle, "BGB", "", "1"));
        EXPECT_STREQ(fehler.what(), "Satznummern: 1 BGB () steht doppelt im Bestand — nichts geschrieben");
    }
    EXPECT_EQ(dump(), vorher);
}

// Without a proof the doubled rows are merely passed over and not counted, so the report shows
// norm 2 alone.
TEST_F(SatznummernAnwenden, ADoubledLocationWithoutProofKeepsItsTexts) {
    norm("1", zweiSaetze);
    norm("1", zweiSaetze);
    norm("2", zweiSaetze);
    const auto bericht = wendeSatznummernAn(*importer);
    EXPECT_EQ(bericht.belegt, 1);
    EXPECT_EQ(bericht.normen(), 1);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM normen WHERE inhalt = '(1) Das gilt. Das auch.'").getInt(), 2);
}

TEST_F(SatznummernAnwenden, AProofThatDoesNotFitWritesNothing) {
    for (const bool nullBeleg : {false, true}) {
        SCOPED_TRACE(nullBeleg ? "null" : "von Hand geaendert");
        // Both rounds use the same database, so the rows of the first must go before the second
        // sets up its own.
        db.exec("DELETE FROM normen");
        db.exec("DELETE FROM satzzaehlung_berechnet");
        norm("0", zweiSaetze);  // would be numbered first
        nummerierteNorm("1", zweiSaetze);
        // Either the proof is missing its content, or a word of the numbered text has changed
        // while the numbers stayed. The dump is taken only after this, so it includes the damage.
        if (nullBeleg)
            db.exec("UPDATE satzzaehlung_berechnet SET beleg = NULL");
        else
            db.exec("UPDATE normen SET inhalt = '(1) ¹Das gilt. ²Das galt.' WHERE paragraph = '1'");
        const std::string vorher = dump();
        try {
            wendeSatznummernAn(*importer);
            ADD_FAILURE() << "kein Fehler";
        } catch (const SatznummernBeleg::Fehler& fehler) {
            EXPECT_STREQ(fehler.what(), ungueltigText.c_str());
        }
        EXPECT_EQ(dump(), vorher);
    }
}

TEST_F(SatznummernAnwenden, AnUnprovableNumberingIsRefusedForItsLocation) {
    EXPECT_STREQ(SatznummernFehler(SatznummernFehler::belegFehlt, "BGB", "", "§ 5").what(),
                 "Satznummern: § 5 BGB () ist nicht der alte Text mit Nummern — nichts geschrieben");
    norm("§ 5", zweiSaetze);
    // Each replacement numbering breaks the proof in another way: the first changes the text
    // without reporting a mark, the second reports a mark that is not in the text, and the third
    // inserts ¹ at position 0 but records position 1.
    const std::vector<std::pair<const char*, Nummerierung>> faelle{
        {"textOhneMarken",
         [](std::string_view text, auto, auto, auto) {
             return Satznummern::Ergebnis{std::string(text) + "x", {}, 0, {}};
         }},
        {"markeOhneAbsatz",
         [](std::string_view text, auto, auto, auto) {
             return Satznummern::Ergebnis{std::string(text), {}, 1, {{4, "¹"}}};
         }},
        {"markeFalsch",
         [](std::string_view text, auto, auto, auto) {
             return Satznummern::Ergebnis{"¹" + std::string(text), {0}, 1, {{1, "¹"}}};
         }},
    };
    for (const auto& [name, nummerieren] : faelle) {
        SCOPED_TRACE(name);
        SatznummernBericht bericht;
        try {
            // Calls the inner step directly, because it accepts the numbering function as an
            // argument. The same norm serves all three cases, so a refusal must leave it
            // unnumbered for the next one.
            satznummernAbgleichen(db, nummerieren, bericht);
            ADD_FAILURE() << "kein Fehler";
        } catch (const SatznummernFehler& fehler) {
            EXPECT_EQ(fehler, SatznummernFehler(SatznummernFehler::belegFehlt, "BGB", "", "§ 5"));
        }
    }
}

TEST_F(SatznummernAnwenden, CannotRunInsideAnOpenTransaction) {
    norm("1", zweiSaetze);
    db.exec("BEGIN");
    // SQLite does not allow a BEGIN inside an open transaction, and the error reaches the caller.
    EXPECT_THROW(wendeSatznummernAn(*importer), SQLite::Exception);
    // The caller's transaction is still its own to end.
    EXPECT_EQ(sqlite3_get_autocommit(db.getHandle()), 0);
    db.exec("ROLLBACK");
    EXPECT_EQ(inhalt("1"), zweiSaetze);
}

// Counts the rows each run of the batch query returns.
int stapelZaehlen(unsigned art, void* kontext, void* p, void*) {
    auto& stapel = *static_cast<std::vector<int>*>(kontext);
    auto* anweisung = static_cast<sqlite3_stmt*>(p);
    const std::string sql = sqlite3_sql(anweisung);
    // The query is recognized by a piece of its SQL text. If that wording changes in the pass,
    // nothing is counted and the batch test fails.
    if (sql.find("FROM normen WHERE id > ?") == std::string::npos) return 0;
    // The start of a statement opens a new counter and each row raises the latest one, so a run
    // without rows remains visible as 0.
    if (art == SQLITE_TRACE_STMT)
        stapel.push_back(0);
    else if (art == SQLITE_TRACE_ROW && !stapel.empty())
        ++stapel.back();
    return 0;
}

TEST_F(SatznummernAnwenden, ReadsNormsInBatchesOf2000) {
    // One transaction spares a separate commit for each of the 4001 inserts. It has to end before
    // the pass, which cannot run inside an open one.
    db.exec("BEGIN");
    for (int i = 0; i < 4001; ++i) norm(std::to_string(i), "Nur ein Satz.");
    db.exec("COMMIT");
    std::vector<int> stapel;
    sqlite3_trace_v2(db.getHandle(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, stapelZaehlen, &stapel);
    EXPECT_EQ(wendeSatznummernAn(*importer), SatznummernBericht{});
    // Tracing ends here because the connection outlives stapel, whose address the callback holds.
    sqlite3_trace_v2(db.getHandle(), 0, nullptr, nullptr);
    // 4001 norms make two full batches and one with a single row. The final 0 shows that reading
    // ends at an empty batch, not at a short one.
    EXPECT_EQ(stapel, (std::vector<int>{2000, 2000, 1, 0}));
}

}  // namespace
}  // namespace tooling
