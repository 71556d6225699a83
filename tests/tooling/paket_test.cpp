/*
 * Starts the command line driver with paket and pruefen and checks exit code, printed findings and
 * the files left behind. paket merges the source databases of a folder into normen.sqlite3, checks
 * the result, and delivers a compressed package with its manifest to the target folder when every
 * finding is in order. pruefen repeats the checks on an existing library, with or without its
 * package. Exit code 0 means in order, 1 means findings, and 2 a call that was refused.
 */
#include "tooling/pruefung/paket.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/dateien.h"
#include "basis/datum.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "library/seed_database.h"
#include "quelldatenbank.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/treiberlauf.h"

namespace {

namespace fs = std::filesystem;

using Lauf = testhilfe::Treiberlauf;
using testhilfe::treiberStarten;

// Sorted, because directory iteration has no fixed order and the tests compare whole lists.
std::vector<std::string> dateinamen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Gives each test a fresh folder with a single source, normen-bund.sqlite3, and a target path that
// does not exist yet.
class Paket : public ::testing::Test {
protected:
    Paket() {
        fs::create_directories(bestand);
        stichprobenQuelle(bestand / "normen-bund.sqlite3");
    }

    // Must stay ahead of the two paths: members are initialised in order of declaration, and both
    // paths are built from this folder.
    testhilfe::TemporaererOrdner ordner;
    const fs::path bestand = ordner.pfad() / "bestand";
    const fs::path ziel = ordner.pfad() / "share" / "tessaluma";
};

TEST_F(Paket, LiefertEinenGeprueftenTeilbestandAusDenDasProgrammInstalliert) {
    const Lauf lauf = treiberStarten({"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--teilbestand"});
    ASSERT_EQ(lauf.rueckgabe, 0) << lauf.aus << lauf.fehler;
    // rfind with position 0 matches at the very beginning, so these lines must open the output.
    EXPECT_EQ(lauf.aus.rfind("Gebündelt: 4 Normen aus 1 Quellen\n  bund: 4\n", 0), 0u) << lauf.aus;
    for (const char* zeile :
         {"✓ Unversehrtheit: ok", "✓ Normen: 4 in 1 Quellen", "✓ Quellen: Bund 4", "✓ Doppelgänger: keine",
          "✓ Satznummern: 1 Belege unverändert", "✓ Auffangnamen: 0 führen auf ein vorhandenes Gesetz",
          "✓ Vorgemerkt: keine", "✓ Selbst befristet: keine", "✓ Stichprobe BGB § 823: Wortlaut wie erwartet",
          "✓ Stichprobe BGB § 1: Wortlaut wie erwartet", "✓ Stichprobe BGB § 195: Wortlaut wie erwartet",
          "✓ Stichprobe GG § 1: Wortlaut wie erwartet"}) {
        EXPECT_TRUE(lauf.enthaelt(zeile)) << zeile << "\n" << lauf.aus;
    }
    // With --teilbestand, samples from laws the library does not hold are left out and not
    // reported as missing.
    EXPECT_EQ(lauf.aus.find("ARBGG"), std::string::npos);
    EXPECT_EQ(dateinamen(ziel), (std::vector<std::string>{"bibliothek.json", "normen.sqlite3.lzfse"}));
    // The lock file stays in the folder after the run, next to the source and the merged library.
    EXPECT_EQ(dateinamen(bestand),
              (std::vector<std::string>{"lauf.sperre", "normen-bund.sqlite3", "normen.sqlite3"}));

    const auto manifest = library::BibliothekManifest::laden(ziel / "bibliothek.json");
    const auto stand = library::BibliothekStand::laden(bestand / "normen.sqlite3");
    ASSERT_TRUE(stand);
    // Without --version the version is derived from the build day, without leading zeros in month
    // and day, and must be the same in the manifest and inside the database.
    EXPECT_EQ(manifest.version, basis::deutschFormatiert(stand->gebaut, "yyyy.M.d", true));
    EXPECT_EQ(stand->version, manifest.version);
    EXPECT_EQ(manifest.gebaut, basis::iso8601(stand->gebaut));
    EXPECT_TRUE(lauf.enthaelt("✓ Zahlen: wie im Manifest " + manifest.version));
    EXPECT_TRUE(lauf.enthaelt("✓ Paket: Prüfsumme stimmt (" + std::to_string(manifest.groesse) + " Bytes)"));
    EXPECT_EQ(manifest.normen, 4);
    EXPECT_EQ(manifest.quellen, (std::map<std::string, std::int64_t>{{"bund", 4}}));
    EXPECT_EQ(manifest.datei, "normen.sqlite3.lzfse");
    EXPECT_EQ(manifest.format, 1);
    EXPECT_EQ(manifest.mindestApp, tooling::programmVersion());

    // The program installs the package as the very file that was merged, and only once.
    const auto installiert = ordner.pfad() / "installiert" / "normen.sqlite3";
    fs::create_directories(installiert.parent_path());
    EXPECT_TRUE(
        library::SeedDatabase::bereitstellen(installiert, ziel / "normen.sqlite3.lzfse", ziel / "bibliothek.json"));
    EXPECT_EQ(basis::dateiLesen(installiert), basis::dateiLesen(bestand / "normen.sqlite3"));
    // The second call finds the library installed from the same package and reports that it did
    // nothing.
    EXPECT_FALSE(
        library::SeedDatabase::bereitstellen(installiert, ziel / "normen.sqlite3.lzfse", ziel / "bibliothek.json"));
}

TEST_F(Paket, OhneTeilbestandFehlenDieStichprobenUndNichtsWirdAusgeliefert) {
    // Leaves out --teilbestand, so every sample is required, and sets the version by hand.
    const Lauf lauf = treiberStarten({"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--version", "7.1"});
    EXPECT_EQ(lauf.rueckgabe, 1);
    for (const char* zeile :
         {"✗ Stichprobe ARBGG § 1: nicht im Bestand", "✗ Stichprobe EGOVG LSA § 1: nicht im Bestand",
          "✗ Stichprobe GRCh § 1: nicht im Bestand", "✓ Zahlen: wie im Manifest 7.1"}) {
        EXPECT_TRUE(lauf.enthaelt(zeile)) << zeile << "\n" << lauf.aus;
    }
    // The three missing samples above are the three findings; one is enough to stop the delivery.
    EXPECT_TRUE(lauf.enthaelt("Nicht ausgeliefert: 3 Befunde nicht in Ordnung")) << lauf.aus;
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_EQ(dateinamen(bestand),
              (std::vector<std::string>{"lauf.sperre", "normen-bund.sqlite3", "normen.sqlite3"}));
    // The merge itself was finished and carries the given version; just the delivery was held
    // back.
    EXPECT_EQ(library::BibliothekStand::laden(bestand / "normen.sqlite3")->version, "7.1");
}

TEST_F(Paket, FalschBeschrifteteQuelleWirdNichtAusgeliefert) {
    fs::create_directories(ziel);
    // An earlier delivery, here a plain text, must survive the failed run unchanged.
    basis::dateiAtomarSchreiben(ziel / "bibliothek.json", "altes Manifest");
    // The file name says lbw, but its 30 norms are labelled lby.
    Quelldatenbank(bestand / "normen-lbw.sqlite3").normen("lby", "LBO", 30);
    const Lauf lauf = treiberStarten({"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--teilbestand"});
    EXPECT_EQ(lauf.rueckgabe, 1);
    // The expected count goes by the file name, the actual one by the label in the rows: lbw
    // should have 30 and has 0, lby has 30 that no file accounts for. Bund agrees and is not
    // mentioned.
    EXPECT_TRUE(lauf.enthaelt("✗ Zahlen: lbw: 0 statt 30; lby: 30 statt nichts")) << lauf.aus;
    EXPECT_EQ(dateinamen(ziel), std::vector<std::string>{"bibliothek.json"});
    EXPECT_EQ(basis::dateiLesen(ziel / "bibliothek.json"), "altes Manifest");
}

TEST_F(Paket, PruefenFindetEinGekipptesByte) {
    ASSERT_EQ(treiberStarten({"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--teilbestand"}).rueckgabe, 0);
    const auto datei = (bestand / "normen.sqlite3").string();
    const auto paket = ziel / "normen.sqlite3.lzfse";
    const auto manifest = (ziel / "bibliothek.json").string();
    // The untouched package passes first, so the failure below can come from nothing but the
    // changed byte.
    Lauf lauf = treiberStarten({"pruefen", datei, "--paket", paket.string(), "--manifest", manifest, "--teilbestand"});
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.aus;

    auto bytes = *basis::dateiLesen(paket);
    // Flips a single bit in the middle, leaving the size as it was, so the checksum has to notice
    // it.
    bytes[bytes.size() / 2] ^= 0x01;
    basis::dateiAtomarSchreiben(paket, bytes);
    lauf = treiberStarten({"pruefen", datei, "--paket", paket.string(), "--manifest", manifest, "--teilbestand"});
    EXPECT_EQ(lauf.rueckgabe, 1);
    EXPECT_TRUE(lauf.enthaelt("✗ Paket: Prüfsumme stimmt nicht")) << lauf.aus;

    // Without a package the library is checked by itself, and without --teilbestand the missing
    // samples count again.
    lauf = treiberStarten({"pruefen", datei});
    EXPECT_EQ(lauf.rueckgabe, 1);
    EXPECT_TRUE(lauf.enthaelt("✗ Stichprobe ARBGG § 1: nicht im Bestand")) << lauf.aus;
}

// A file that is no database at all is named with the cause, and nothing else is checked in it.
TEST(Pruefen, EineDateiDieKeineDatenbankIstWirdMitUrsacheGenannt) {
    const testhilfe::TemporaererOrdner ordner;
    const std::string datei = ordner.datei("normen.sqlite3");
    // A database whose first page, which holds the schema, is overwritten past the file header.
    const auto ohneSchema = [&] {
        { SQLite::Database(datei, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE t (x)"); }
        // The connection was closed at the end of the inner block, so the database is completely
        // on disk before it is read.
        std::string bytes = *basis::dateiLesen(datei);
        // The first 100 bytes are the SQLite file header. They stay intact so that the file is
        // still recognised as a database, which separates "beschädigt" from "keine
        // SQLite-Datenbank".
        std::fill(bytes.begin() + 100, bytes.begin() + 4096, '\xff');
        return bytes;
    };
    const struct {
        const char* fall;
        std::string inhalt;
        std::string ursache;
    } faelle[] = {
        {"Text", std::string(8192, 'x'), "keine SQLite-Datenbank"},
        {"Schema überschrieben", ohneSchema(), "beschädigt"},
    };
    for (const auto& fall : faelle) {
        basis::dateiAtomarSchreiben(datei, fall.inhalt);
        const Lauf lauf = treiberStarten({"pruefen", datei});
        EXPECT_EQ(lauf.rueckgabe, 1) << fall.fall;
        // The whole output is this one line: no later check may run or print anything.
        EXPECT_EQ(lauf.zeilen(), std::vector<std::string>{"✗ Unversehrtheit: " + datei + ": " + fall.ursache})
            << fall.fall << "\n" << lauf.aus << lauf.fehler;
    }
}

TEST(PaketAufruf, FalscheAufrufe) {
    const std::string vorhanden = fs::temp_directory_path().string();
    // Any file that is there: a path that is not is refused before anything is read.
    const testhilfe::TemporaererOrdner ordner;
    const std::string datei = (ordner.pfad() / "normen.sqlite3").string();
    basis::dateiAtomarSchreiben(datei, "");
    // A folder whose only database is no source of the merge.
    const std::string ohneQuellen = ordner.pfad().string();
    // Each row needs a part of the error message, not all of it. Where a path leads through a
    // file, as in datei + "/bestand", the message has to name the part that is the file.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"paket", "--bestand", vorhanden}, "--ziel fehlt"},
        {{"paket", "--bestand", vorhanden + "/gibt-es-nicht-4711", "--ziel", vorhanden}, "Ordner fehlt: "},
        {{"paket", "--bestand", datei, "--ziel", vorhanden}, "--bestand " + datei + ": eine Datei, kein Ordner"},
        {{"paket", "--bestand", datei + "/bestand", "--ziel", vorhanden},
         "--bestand " + datei + "/bestand: " + datei + " ist eine Datei, kein Ordner"},
        {{"paket", "--bestand", ohneQuellen, "--ziel", vorhanden},
         "Keine normen-*.sqlite3 Quelldateien in: " + ohneQuellen + "\n"},
        {{"paket", "--bestand", vorhanden, "--ziel", vorhanden, "--teilbestand=ja"}, "--teilbestand"},
        {{"pruefen"}, "DATEI fehlt"},
        {{"pruefen", "--paket", "p"}, "DATEI fehlt"},
        {{"pruefen", "a.sqlite3", "--paket", "p"}, "--paket braucht --manifest"},
        {{"pruefen", vorhanden + "/gibt-es-nicht-4711.sqlite3"}, "Keine Bibliotheksdatei: "},
        {{"pruefen", datei, "--paket", vorhanden + "/gibt-es-nicht-4711.lzfse", "--manifest", datei}, "Datei fehlt: "},
        {{"pruefen", datei, "--paket", datei, "--manifest", vorhanden + "/gibt-es-nicht-4711.json"}, "Datei fehlt: "},
        {{"pruefen", datei, "--manifest", vorhanden + "/gibt-es-nicht-4711.json"}, "Datei fehlt: "},
        {{"pruefen", vorhanden, "--teilbestand"}, "Keine Bibliotheksdatei: "},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = treiberStarten(fall.argumente);
        // Exit code 2 keeps a wrong call apart from a library with findings, which gives 1.
        EXPECT_EQ(lauf.rueckgabe, 2) << fall.meldung;
        EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
    }
    // Refused before the run takes the folder: no lock, no merged library.
    EXPECT_EQ(dateinamen(ordner.pfad()), std::vector<std::string>{"normen.sqlite3"});
    const Lauf hilfe = treiberStarten({"--help"});
    for (const char* teil : {"paket", "--ziel", "--teilbestand", "pruefen", "--manifest"}) {
        EXPECT_NE(hilfe.aus.find(teil), std::string::npos) << teil;
    }
}

}  // namespace
