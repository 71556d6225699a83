// paket over the library that bauen builds from the test data's federal documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basis/dateien.h"
#include "library/bibliothek_manifest.h"
#include "library/seed_database.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testdaten.h"
#include "testhilfe/treiberlauf.h"

namespace {

namespace fs = std::filesystem;

using Lauf = testhilfe::Treiberlauf;
using testhilfe::treiberStarten;

// The steps share one temporary directory and build on each other: paket reads the bestand that
// bauen wrote, bereitstellen reads what paket put into ziel, and the last run packs the same
// bestand again without --teilbestand.
TEST(PaketTestdaten, DieBundesdokumenteWerdenZuEinemGeprueftenTeilbestand) {
    testhilfe::TemporaererOrdner ordner;
    const auto bestand = ordner.pfad() / "bestand";
    const auto ziel = ordner.pfad() / "share" / "tessaluma";
    const Lauf bauen =
        treiberStarten({"bauen", "--quellen", "bund", "--xml", testhilfe::testdaten("gii").string(), "--bestand",
                 bestand.string(), "--herkunft-basis", "https://www.gesetze-im-internet.de/", "--threads", "2"});
    // An assertion, because the later steps read files that exist only after a successful build.
    ASSERT_EQ(bauen.rueckgabe, 0) << bauen.aus << bauen.fehler;

    const Lauf paket = treiberStarten({"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--teilbestand"});
    EXPECT_EQ(paket.rueckgabe, 0) << paket.aus;
    // The expected Zahlen line takes its version from the manifest that paket just wrote, so the
    // test needs no fixed version string.
    const auto manifest = library::BibliothekManifest::laden(ziel / "bibliothek.json");
    for (const std::string& zeile : std::vector<std::string>{
             "Gebündelt: 3491 Normen aus 1 Quellen", "  bund: 3491", "✓ Unversehrtheit: ok",
             "✓ Normen: 3491 in 1 Quellen", "✓ Quellen: Bund 3491", "✓ Zahlen: wie im Manifest " + manifest.version,
             "✓ Doppelgänger: keine", "✓ Auffangnamen: 0 führen auf ein vorhandenes Gesetz", "✓ Vorgemerkt: keine",
             "✓ Selbst befristet: keine", "✓ Stichprobe BGB § 823: Wortlaut wie erwartet",
             "✓ Stichprobe BGB § 1: Wortlaut wie erwartet", "✓ Stichprobe BGB § 195: Wortlaut wie erwartet",
             "✓ Stichprobe GG § 1: Wortlaut wie erwartet"}) {
        EXPECT_TRUE(paket.enthaelt(zeile)) << zeile << "\n" << paket.aus;
    }

    // The test never creates the folder installiert, so bereitstellen has to cope with a missing
    // parent directory.
    const auto installiert = ordner.pfad() / "installiert" / "normen.sqlite3";
    EXPECT_TRUE(
        library::SeedDatabase::bereitstellen(installiert, ziel / "normen.sqlite3.lzfse", ziel / "bibliothek.json"));
    // Packing and unpacking must give back the database byte for byte.
    EXPECT_EQ(basis::dateiLesen(installiert), basis::dateiLesen(bestand / "normen.sqlite3"));
    // The same call again returns false, because the target already holds this library.
    EXPECT_FALSE(
        library::SeedDatabase::bereitstellen(installiert, ziel / "normen.sqlite3.lzfse", ziel / "bibliothek.json"));

    // Without --teilbestand the laws absent from the federal test data count as failed spot
    // checks, and the exit code becomes 1.
    const auto ohneTeilbestand = ordner.pfad() / "ohne";
    const Lauf voll = treiberStarten({"paket", "--bestand", bestand.string(), "--ziel", ohneTeilbestand.string()});
    EXPECT_EQ(voll.rueckgabe, 1);
    for (const char* zeile :
         {"✗ Stichprobe ARBGG § 1: nicht im Bestand", "✗ Stichprobe EGOVG LSA § 1: nicht im Bestand",
          "✗ Stichprobe GRCh § 1: nicht im Bestand"}) {
        EXPECT_TRUE(voll.enthaelt(zeile)) << zeile << "\n" << voll.aus;
    }
    // A failed run must not leave a target directory behind that could be taken for a finished
    // package.
    EXPECT_FALSE(fs::exists(ohneTeilbestand));
}

}  // namespace
