/*
 * Checks tooling::buendeln, which merges the normen-*.sqlite3 files of one folder into a single
 * library and reports the row counts. Each test fills its own temporary folder with source
 * databases through Quelldatenbank, runs the merge and then looks at the report, at the library
 * through read-only queries, or at the raw bytes of the target. The failure tests compare the
 * error text and check that the target is still absent or still holds its earlier content. Sources
 * and target share one folder, so the tests also list what is left in it.
 */
#include "tooling/pruefung/buendeln.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "basis/dateien.h"
#include "basis/sqlite.h"
#include "library/bibliothek_stand.h"
#include "quelldatenbank.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::TemporaererOrdner;
using tooling::BuendelnFehler;

// Turns a thrown std::exception into its text, so that a test can compare the whole message. A
// call that throws nothing yields "kein Fehler", which then shows up in the failed comparison.
std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "kein Fehler";
}

// Opens the library anew for each query, so the answer comes from the file on disk. The query has
// to yield a row, which an aggregate such as count(*) does even on an empty table.
std::int64_t zahl(const fs::path& bibliothek, const std::string& sql) {
    auto db = basis::oeffneLesend(bibliothek);
    return db->execAndGet(sql).getInt64();
}

// Sorted because directory_iterator gives no fixed order; without that the comparisons with a
// fixed list could fail by chance. Subfolders are not entered.
std::vector<std::string> dateinamen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

class Buendeln : public ::testing::Test {
protected:
    fs::path quelle(const std::string& name) const { return ordner.pfad() / name; }
    // The target has no hyphen after "normen" and so falls outside the source pattern. A second
    // run in the same folder therefore does not take its own output for a source.
    fs::path ziel() const { return ordner.pfad() / "normen.sqlite3"; }

    TemporaererOrdner ordner;
};

TEST_F(Buendeln, FuehrtDieQuellenInNamensfolgeZusammenUndSchreibtDenStand) {
    // The lbw file is made first, so the expected order bund, lbw cannot come from the order of
    // creation. The unnamed Quelldatenbank objects are destroyed at the end of their statements,
    // before the merge starts.
    Quelldatenbank(quelle("normen-lbw.sqlite3")).normen("lbw", "LBO", 30).alias("lbo bw", "LBO", "lbw");
    Quelldatenbank(quelle("normen-bund.sqlite3"))
        .normen("", "BGB", 119)
        .nummerierteNorm("", "GG", "1", "(1) Das gilt. Das auch.");
    // A file outside the pattern must be neither read as a source nor removed; the folder listing
    // at the end still expects it.
    basis::dateiAtomarSchreiben(quelle("liesmich.txt"), "kein Bestand");

    const auto vorher = std::chrono::system_clock::now();
    const auto bericht = tooling::buendeln(ordner.pfad(), ziel());
    using Quelle = tooling::BuendelnBericht::Quelle;
    // The report names a source after its file, so normen-bund.sqlite3 gives "bund" although its
    // rows carry an empty quelle. Its 120 are the 119 BGB rows plus the one numbered GG norm.
    EXPECT_EQ(bericht.quellen, (std::vector<Quelle>{{"bund", 120}, {"lbw", 30}}));
    EXPECT_EQ(bericht.gesamt, 150);
    EXPECT_GE(bericht.zeitstempel, vorher);
    EXPECT_EQ(bericht.beschreibung(), "Gebündelt: 150 Normen aus 2 Quellen\n  bund: 120\n  lbw: 30");

    // The federal rows come first and are numbered anew from 1.
    EXPECT_EQ(zahl(ziel(), "SELECT min(id) FROM normen WHERE quelle = ''"), 1);
    // The 120 rows of bund take the ids 1 to 120, so the first lbw row gets 121.
    EXPECT_EQ(zahl(ziel(), "SELECT min(id) FROM normen WHERE quelle = 'lbw'"), 121);
    EXPECT_EQ(zahl(ziel(), "SELECT count(*) FROM satzzaehlung_berechnet"), 1);
    EXPECT_EQ(zahl(ziel(), "SELECT count(*) FROM gesetz_alias"), 1);

    const auto stand = library::BibliothekStand::laden(ziel());
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->version, "");
    EXPECT_EQ(stand->normen, 150);
    // The stored state counts by the quelle column, so the federal rows stand under the empty
    // string here and not under "bund" as in the report.
    EXPECT_EQ(stand->quellen, (std::map<std::string, std::int64_t>{{"", 120}, {"lbw", 30}}));
    // The library keeps the build time in whole seconds, so the finer time of the report is
    // rounded down before the comparison.
    EXPECT_EQ(stand->gebaut, std::chrono::floor<std::chrono::seconds>(bericht.zeitstempel));
    // Nothing of the temporary file stays behind.
    EXPECT_EQ(dateinamen(ordner.pfad()), (std::vector<std::string>{"liesmich.txt", "normen-bund.sqlite3",
                                                                   "normen-lbw.sqlite3", "normen.sqlite3"}));
}

TEST_F(Buendeln, DieFehlertexte) {
    // The errors are built directly by their factories, which fixes the wording without having to
    // provoke each case through a merge.
    EXPECT_EQ(BuendelnFehler::verzeichnisNichtGefunden("/a/b").what(), std::string("Verzeichnis nicht gefunden: /a/b"));
    EXPECT_EQ(BuendelnFehler::keineQuelldateien("/a").what(),
              std::string("Keine normen-*.sqlite3 Quelldateien in: /a"));
    EXPECT_EQ(BuendelnFehler::quelleFehlt("/a/normen-bund.sqlite3", "Datei nicht gefunden").what(),
              std::string("Quelldatei nicht lesbar: /a/normen-bund.sqlite3 — Datei nicht gefunden"));
    EXPECT_EQ(BuendelnFehler::zahlenUngleich("lbw", 100, 99).what(),
              std::string("Zahlendiskrepanz lbw: 100 Normen in Quelle, 99 im Bündel"));
}

TEST_F(Buendeln, OhneQuelldateienBleibtDasZielUnberuehrt) {
    basis::dateiAtomarSchreiben(ziel(), "alte Bibliothek");
    // Near misses of the pattern: extra text after the ending, a capital N, and the name of a
    // write-ahead log. If one of them matched, the run would fail with another message than the
    // expected one.
    for (const char* name : {"normen.sqlite3.bak", "Normen-bund.sqlite3", "normen-bund.sqlite3-wal"}) {
        basis::dateiAtomarSchreiben(quelle(name), "x");
    }
    EXPECT_EQ(fehlerText([&] { tooling::buendeln(ordner.pfad(), ziel()); }),
              "Keine normen-*.sqlite3 Quelldateien in: " + ordner.pfad().string());
    EXPECT_EQ(basis::dateiLesen(ziel()), "alte Bibliothek");
    const auto fehlt = ordner.pfad() / "fehlt";
    EXPECT_EQ(fehlerText([&] { tooling::buendeln(fehlt, ziel()); }), "Verzeichnis nicht gefunden: " + fehlt.string());
}

TEST_F(Buendeln, ZweiDateienFuerEineQuelleWerdenAbgewiesenBevorEtwasGeschriebenWird) {
    Quelldatenbank(quelle("normen-bund.sqlite3")).normen("", "BGB", 2);
    // An empty part between hyphen and ending stands for the same source as "bund". The message
    // names both files in name order, and '.' sorts before 'b'.
    Quelldatenbank(quelle("normen-.sqlite3")).normen("", "GG", 1);
    try {
        tooling::buendeln(ordner.pfad(), ziel());
        // Reached only when the merge throws nothing; FAIL then ends the test at once.
        FAIL();
    } catch (const BuendelnFehler& e) {
        EXPECT_EQ(e.fall(), BuendelnFehler::Fall::zweiQuelldateien);
        EXPECT_EQ(e.what(),
                  std::string("Zwei Quelldateien für dieselbe Quelle: normen-.sqlite3 und normen-bund.sqlite3"));
    }
    EXPECT_FALSE(fs::exists(ziel()));
}

TEST_F(Buendeln, OrdnernamenMitSonderzeichenWerdenAngehaengt) {
    // The quote matters in an SQL string, while ?, # and %20 matter in an SQLite URI. A path
    // passed on without escaping would break the statement or lead to another file.
    const auto sonder = ordner.pfad() / "Bestand 'a'?b#c%20d";
    fs::create_directories(sonder);
    Quelldatenbank(sonder / "normen-bund.sqlite3").normen("", "BGB", 3);
    const auto bericht = tooling::buendeln(sonder, sonder / "normen.sqlite3");
    EXPECT_EQ(bericht.gesamt, 3);
    EXPECT_EQ(zahl(sonder / "normen.sqlite3", "SELECT count(*) FROM normen"), 3);
}

TEST_F(Buendeln, QuelleOhneAnlagenUndErsteHerkunftGewinnt) {
    Quelldatenbank(quelle("normen-bund.sqlite3"))
        .normen("", "BGB", 1)
        .herkunft("", "BGB", "https://a.example/bgb")
        .vorgemerkt("", "ALT", "2024-01-01");
    Quelldatenbank ohneAnlagen(quelle("normen-eu.sqlite3"));
    ohneAnlagen.normen("", "BGB", 1).herkunft("", "BGB", "https://b.example/bgb").vorgemerkt("", "ALT", "2025-01-01");
    // A source may lack these two tables; the merge has to copy the rest of it all the same.
    ohneAnlagen.db().exec("DROP TABLE norm_anlage");
    ohneAnlagen.db().exec("DROP TABLE satzzaehlung_berechnet");

    // Both sources hold a BGB row with an empty quelle, and both rows count: 1 + 1 = 2. Only the
    // origin and the vorgemerkt entry are kept once.
    EXPECT_EQ(tooling::buendeln(ordner.pfad(), ziel()).gesamt, 2);
    auto db = basis::oeffneLesend(ziel());
    // bund comes before eu in name order, so its entries are in place first and the later ones for
    // the same law do not replace them.
    EXPECT_EQ(db->execAndGet("SELECT adresse FROM gesetz_herkunft").getString(), "https://a.example/bgb");
    EXPECT_EQ(db->execAndGet("SELECT seit FROM gesetz_vorgemerkt").getString(), "2024-01-01");
}

TEST_F(Buendeln, EinFehlschlagLaesstDieAlteBibliothekStehen) {
    Quelldatenbank(quelle("normen-bund.sqlite3")).normen("", "BGB", 4);
    tooling::buendeln(ordner.pfad(), ziel());
    // The bytes of a successful merge are the reference for the three failures below, each of
    // which must leave them unchanged.
    const auto alt = basis::dateiLesen(ziel());

    // A source whose proof does not fit its wording any more.
    Quelldatenbank bearbeitet(quelle("normen-lbw.sqlite3"));
    bearbeitet.nummerierteNorm("lbw", "LBO", "1", "(1) Das gilt. Das auch.");
    // Changes the wording behind the back of the stored sentence numbering, so the two no longer
    // agree and the merge has to refuse the source.
    bearbeitet.db().exec("UPDATE normen SET inhalt = inhalt || ' Nachgetragen.'");
    const std::string erwartet = "Quelldatei nicht lesbar: " + quelle("normen-lbw.sqlite3").string() +
                                 " — Satznummern-Provenienz fehlt oder passt nicht zum Wortlaut. Keine Ruecknahme "
                                 "beweisbar; Quelle neu importieren.";
    EXPECT_EQ(fehlerText([&] { tooling::buendeln(ordner.pfad(), ziel()); }), erwartet);
    EXPECT_EQ(basis::dateiLesen(ziel()), alt);

    // A file that is no database.
    fs::remove(quelle("normen-lbw.sqlite3"));
    // 4096 bytes without the SQLite header; the second half of the expected message is SQLite's
    // own text.
    basis::dateiAtomarSchreiben(quelle("normen-lbw.sqlite3"), std::string(4096, 'x'));
    EXPECT_EQ(fehlerText([&] { tooling::buendeln(ordner.pfad(), ziel()); }),
              "Quelldatei nicht lesbar: " + quelle("normen-lbw.sqlite3").string() + " — file is not a database");
    EXPECT_EQ(basis::dateiLesen(ziel()), alt);

    // A proof row that the library already holds makes the copy itself fail.
    fs::remove(quelle("normen-lbw.sqlite3"));
    Quelldatenbank(quelle("normen-bund.sqlite3")).nummerierteNorm("", "GG", "1", "(1) Das gilt. Das auch.");
    Quelldatenbank(quelle("normen-coe.sqlite3")).nummerierteNorm("", "GG", "1", "(1) Das gilt. Das auch.");
    // The clash shows only while the second source is copied, after writing has begun. Only the
    // word UNIQUE is looked for, because the rest of the message is left open.
    EXPECT_NE(fehlerText([&] { tooling::buendeln(ordner.pfad(), ziel()); }).find("UNIQUE"), std::string::npos);
    EXPECT_EQ(basis::dateiLesen(ziel()), alt);
    // After three failed runs no temporary file may be left beside the sources and the old
    // library.
    EXPECT_EQ(dateinamen(ordner.pfad()),
              (std::vector<std::string>{"normen-bund.sqlite3", "normen-coe.sqlite3", "normen.sqlite3"}));
}

}  // namespace
