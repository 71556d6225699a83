/*
 * Runs entferneGliederungsreste on small SQLite libraries and compares what it reports with what
 * it leaves in the tables. The first test covers laws whose outline, duplicates or sentence
 * numbers call for different handling, and the other two cover runs that must change nothing. Rows
 * get their ids in the order of insertion, so the ids in the expectations hold only while the norm
 * calls keep their order. The helpers read the tables with plain SQL, so the checks do not rest on
 * the report alone.
 */
#include "tooling/pflege/gliederungsreste_entfernen.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testbibliothek.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/import/speichern.h"

namespace {

using testhilfe::Testbibliothek;
using tooling::Gliederungsrest;

// A designation line and its title line. The null title test pastes this into an SQL literal, so
// it must not contain a single quote.
const std::string block = "Zweiter Abschnitt\nAllgemeine Vorschriften";

std::vector<std::string> zeilen(SQLite::Database& db, const std::string& sql) {
    SQLite::Statement abfrage(db, sql);
    std::vector<std::string> ergebnis;
    while (abfrage.executeStep()) ergebnis.push_back(abfrage.getColumn(0).getString());
    return ergebnis;
}

std::vector<std::string> gliederung(SQLite::Database& db, const std::string& gesetz) {
    // Joins each row into one string, such as "1 gruppe 1 Zweiter Abschnitt|Allgemeine
    // Vorschriften||", so a failed comparison shows the whole entry. In SQLite a NULL in one
    // column would turn the whole string into NULL.
    SQLite::Statement abfrage(db,
                              "SELECT reihenfolge || ' ' || art || ' ' || stufe || ' ' || bez || '|' || titel || '|' ||"
                              " bezeichnung || '|' || paragraph FROM gliederung WHERE gesetz = ? ORDER BY reihenfolge");
    abfrage.bind(1, gesetz);
    std::vector<std::string> ergebnis;
    while (abfrage.executeStep()) ergebnis.push_back(abfrage.getColumn(0).getString());
    return ergebnis;
}

std::string inhalt(SQLite::Database& db, std::int64_t id) {
    SQLite::Statement abfrage(db, "SELECT inhalt FROM normen WHERE id = ?");
    abfrage.bind(1, id);
    // The step result is not checked, so the id must exist: getColumn throws when there is no row.
    abfrage.executeStep();
    return abfrage.getColumn(0).getString();
}

TEST(GliederungsresteEntfernen, SchneidetDieTexteUndBautDieGliederungNurOhneGruppenNeu) {
    Testbibliothek bib;
    // A law with groups of its own.
    bib.norm({.gesetz = "G", .paragraph = "1", .inhalt = "Text eins.\n" + block, .titel = "Zweck"})
        .norm({.gesetz = "G", .paragraph = "2", .inhalt = "Text zwei.", .titel = "Umfang"})
        .gliederung({.gesetz = "G", .reihenfolge = 0, .stufe = 1, .art = "gruppe", .bez = "Erster Abschnitt"})
        .gliederung(
            {.gesetz = "G", .reihenfolge = 1, .art = "norm", .titel = "Zweck", .bezeichnung = "§ 1", .paragraph = "1"})
        .gliederung({.gesetz = "G",
                     .reihenfolge = 2,
                     .art = "norm",
                     .titel = "Umfang",
                     .bezeichnung = "§ 2",
                     .paragraph = "2"});
    // A law with norm entries only; § 3 has none.
    bib.norm({.gesetz = "N", .paragraph = "1", .inhalt = "Erster Text.\n" + block, .titel = "Eins"})
        .norm({.gesetz = "N", .paragraph = "2", .inhalt = "Zweiter Text.", .titel = "Zwei"})
        .norm({.gesetz = "N", .paragraph = "3", .inhalt = "Dritter Text.", .titel = "Drei"})
        .gliederung(
            {.gesetz = "N", .reihenfolge = 0, .art = "norm", .titel = "Eins", .bezeichnung = "§ 1", .paragraph = "1"})
        .gliederung(
            {.gesetz = "N", .reihenfolge = 1, .art = "norm", .titel = "Zwei", .bezeichnung = "§ 2a", .paragraph = "2"});
    // A paragraph stored twice: cut, and stored without numbers.
    bib.norm({.gesetz = "D", .paragraph = "4", .inhalt = "Satz eins. Satz zwei.\n" + block})
        .norm({.gesetz = "D", .paragraph = "4", .inhalt = "Anderer Text."});
    // Numbered by the store step: cut and numbered afresh.
    bib.norm(
        {.gesetz = "U",
         .paragraph = "1",
         .inhalt = tooling::satznummernMitBeleg(bib.importer(), "(1) Satz eins. Satz zwei.\n" + block, "U", "", "1")});
    // Taken before the run, as the rows of G must come out identical although one of its texts is
    // cut.
    const auto gVorher = gliederung(bib.db(), "G");

    const auto reste = tooling::entferneGliederungsreste(bib.importer());

    // One entry per cut text, in order of id: G holds ids 1 and 2, N 3 to 5, D 6 and 7, U 8. Id 7
    // shares its paragraph with id 6 but has no block, so it is not reported.
    EXPECT_EQ(
        reste,
        (std::vector<Gliederungsrest>{
            {1, "", "G", "1", block}, {3, "", "N", "1", block}, {6, "", "D", "4", block}, {8, "", "U", "1", block}}));
    EXPECT_EQ(inhalt(bib.db(), 1), "Text eins.");
    // The existing "gruppe" row is enough to keep the outline of G as it was.
    EXPECT_EQ(gliederung(bib.db(), "G"), gVorher);
    EXPECT_EQ(inhalt(bib.db(), 3), "Erster Text.");
    // The heading cut from § 1 goes behind that norm and ahead of the next one, which moves § 2a
    // from position 1 to 2. Its stored designation "§ 2a" survives although the paragraph is "2",
    // while § 3, which had no row, gets a designation built from its paragraph.
    EXPECT_EQ(gliederung(bib.db(), "N"), (std::vector<std::string>{
                                             "0 norm 0 |Eins|§ 1|1",
                                             "1 gruppe 1 Zweiter Abschnitt|Allgemeine Vorschriften||",
                                             "2 norm 0 |Zwei|§ 2a|2",
                                             "3 norm 0 |Drei|§ 3|3",
                                         }));
    EXPECT_EQ(inhalt(bib.db(), 6), "Satz eins. Satz zwei.");
    // Paragraph 4 of D exists twice, so no computed sentence count may be recorded for it.
    EXPECT_TRUE(zeilen(bib.db(), "SELECT gesetz FROM satzzaehlung_berechnet WHERE gesetz = 'D'").empty());
    // Taking the numbers out must give back the bare wording without the block.
    EXPECT_EQ(tooling::wortlautOhneSatznummern(bib.importer(), inhalt(bib.db(), 8), "U", "", "1"),
              "(1) Satz eins. Satz zwei.");
    // Together with the check above, this shows that the stored text still carries sentence
    // numbers after the cut.
    EXPECT_NE(inhalt(bib.db(), 8), "(1) Satz eins. Satz zwei.");

    // A second run finds nothing more.
    EXPECT_TRUE(tooling::entferneGliederungsreste(bib.importer()).empty());
}

// A failing run must leave nothing half done: the row with the block comes first, so it could
// already be cut when the NULL title turns up.
TEST(GliederungsresteEntfernen, EinNullTitelLaesstDieDateiUnveraendert) {
    testhilfe::TemporaererOrdner ordner;
    const std::string pfad = ordner.datei("alt.sqlite3");
    {
        // A library written before `titel` was required.
        SQLite::Database db(pfad, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Here titel may be NULL, which the second insert below uses. The connection closes with
        // its block, before the importer opens the same file.
        db.exec(
            "CREATE TABLE normen (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, gesetz TEXT NOT NULL, "
            "gesetz_lang TEXT NOT NULL DEFAULT '', paragraph TEXT NOT NULL, titel TEXT, inhalt TEXT NOT NULL, "
            "gesetz_norm TEXT NOT NULL DEFAULT '', quelle TEXT NOT NULL DEFAULT '')");
        db.exec("INSERT INTO normen (gesetz, paragraph, titel, inhalt) VALUES ('A', '1', 'T', 'Text.\n" + block + "')");
        db.exec("INSERT INTO normen (gesetz, paragraph, titel, inhalt) VALUES ('A', '2', NULL, 'Zwei.')");
    }
    {
        library::GesetzImporter importer(pfad);
        EXPECT_THROW(tooling::entferneGliederungsreste(importer), std::exception);
        // Read through the importer's own database object after the exception, so a cut left
        // behind by the failed run would show here.
        EXPECT_EQ(inhalt(importer.db(), 1), "Text.\n" + block);
    }
}

// The first run has only plain text and must report nothing. The block is then added so that the
// second run has something to cut when it is called within mitSicherungspunkt, where it must
// throw.
TEST(GliederungsresteEntfernen, OhneBlockBleibtAllesUndInEinerOffenenTransaktionStartetNichts) {
    Testbibliothek bib;
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "Nur Text."});
    EXPECT_TRUE(tooling::entferneGliederungsreste(bib.importer()).empty());
    bib.norm({.gesetz = "B", .paragraph = "1", .inhalt = "Text.\n" + block});
    EXPECT_THROW(bib.importer().mitSicherungspunkt([&] { tooling::entferneGliederungsreste(bib.importer()); }),
                 SQLite::Exception);
    // Id 2 is the norm of B, whose block must still be there after the exception.
    EXPECT_EQ(inhalt(bib.db(), 2), "Text.\n" + block);
}

}  // namespace
