/*
 * Exercises the installation of the shipped library: whether it replaces the installed one, how
 * the package is checked and unpacked, and what remains on disk afterwards. The fixture builds an
 * installed library, an LZFSE package and a JSON manifest in a temporary folder and keeps the
 * bytes of both libraries. A test prepares these files, calls bereitstellen and then tells by
 * comparing bytes which library is in place. Further tests cover damaged packages, leftover work
 * files, lock waiting and concurrent launches.
 */
#include "library/seed_database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "basis/dateien.h"
#include "basis/dateisperre.h"
#include "basis/lzfse.h"
#include "basis/sha256.h"
#include "library/bibliothek_meta.h"
#include "library/gesetz_importer.h"
#include "testhilfe/sperrwartende.h"
#include "testhilfe/temporaerer_ordner.h"

using testhilfe::TemporaererOrdner;

using library::BibliothekManifest;
using library::BibliothekStand;
using library::SeedFehler;
namespace SeedDatabase = library::SeedDatabase;

namespace {

// Recipe for a library file. The defaults give a complete library with one norm, and a test names
// just the fields that differ; designated initialisers must follow the order of declaration here.
struct Inhalt {
    int normen = 1;
    // Without a version no state is written at all, so the build time is ignored too.
    std::optional<std::string> version = "1.0";
    std::string gebaut = "2025-03-03T10:00:00Z";
    bool metaTabelle = true;
    bool normenTabelle = true;
};

// Declared ahead because leereBibliothek uses lesen before its definition.
std::string lesen(const std::filesystem::path& pfad);
void schreiben(const std::filesystem::path& pfad, const std::string& inhalt);

// An empty library with the real schema, made once: creating the schema afresh for every file
// would cost most of the tests' time.
const std::string& leereBibliothek() {
    // Initialised on the first call and then shared by all tests of the process; the temporary
    // folder is gone by then, just the bytes remain.
    static const std::string bytes = [] {
        TemporaererOrdner ordner;
        { library::GesetzImporter importer(ordner.datei("leer.sqlite3")); }
        // The importer's scope has ended at this point, so the file is read after its destructor
        // has run.
        return lesen(ordner.datei("leer.sqlite3"));
    }();
    return bytes;
}

// A library file with `normen` rows and, when asked, its state.
void bibliothekAnlegen(const std::filesystem::path& pfad, const Inhalt& inhalt) {
    schreiben(pfad, leereBibliothek());
    SQLite::Database db(pfad.string(), SQLite::OPEN_READWRITE);
    // Skips the syncs to disk: the file needs to last for the test, not to survive a power cut.
    db.exec("PRAGMA synchronous = OFF");
    // Needs normen to be 0, since the inserts below would fail without the table.
    if (!inhalt.normenTabelle) db.exec("DROP TABLE normen");
    for (int i = 0; i < inhalt.normen; ++i) {
        SQLite::Statement s(
            db, "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt) VALUES (?, '', ?, '', '')");
        // The version goes into the content, "L1.0" against "L9.0", so libraries of different
        // versions differ in their rows too.
        s.bind(1, "L" + inhalt.version.value_or("-"));
        s.bind(2, std::to_string(i + 1));
        s.exec();
    }
    if (inhalt.metaTabelle) library::BibliothekMeta::tabelleAnlegen(db);
    if (inhalt.version) {
        // The build time is dereferenced unchecked and must be one that iso8601Lesen accepts.
        BibliothekStand{*inhalt.version, *basis::iso8601Lesen(inhalt.gebaut), inhalt.normen, {}}.schreiben(db);
    }
}

std::string lesen(const std::filesystem::path& pfad) {
    // A file that cannot be read yields a marker instead of an error, so the byte comparisons
    // simply come out false.
    return basis::dateiLesen(pfad).value_or("<fehlt>");
}

void schreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next read; an existing file is truncated.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// The bytes as an LZFSE stream of one stored block.
std::string alsLzfse(const std::string& bytes) {
    // The block header carries the length as four bytes, lowest first: 8192 is 0x2000 and becomes
    // 00 20 00 00. The bytes follow unchanged, then the end mark.
    std::string n(4, '\0');
    for (int i = 0; i < 4; ++i) n[i] = static_cast<char>(bytes.size() >> (8 * i));
    return "bvx-" + n + bytes + "bvx$";
}

class SeedDatabaseTest : public ::testing::Test {
protected:
    // The App folder does not exist at the start, so a test can also see whether it gets created.
    std::filesystem::path installiert() const { return ordner_.pfad() / "App" / "normen.sqlite3"; }
    std::filesystem::path paket() const { return ordner_.pfad() / "normen.sqlite3.lzfse"; }
    std::filesystem::path manifestPfad() const { return ordner_.pfad() / "bibliothek.json"; }

    // The shipped library (packed as LZFSE) and its manifest, with check data unless told not to.
    void ausliefern(const Inhalt& inhalt, bool pruefdaten = true) {
        const auto roh = ordner_.pfad() / "geliefert.sqlite3";
        bibliothekAnlegen(roh, inhalt);
        // The unpacked bytes, because that is what must lie at the installed path after a
        // successful installation.
        geliefert_ = lesen(roh);
        schreiben(paket(), alsLzfse(geliefert_));
        BibliothekManifest m;
        m.version = inhalt.version.value_or("");
        m.gebaut = inhalt.gebaut;
        m.datei = paket().filename().string();
        if (pruefdaten) {
            // Size and digest describe the packed file, not the database inside it, so they must
            // be taken after the package is written.
            m.groesse = static_cast<std::int64_t>(std::filesystem::file_size(paket()));
            m.sha256 = basis::sha256Hex(lesen(paket()));
        }
        schreiben(manifestPfad(), m.jsonDaten());
    }
    void installieren(const Inhalt& inhalt) {
        std::filesystem::create_directories(installiert().parent_path());
        bibliothekAnlegen(installiert(), inhalt);
        // Taken after the database is closed; istUnveraendert means nothing before this has run.
        vorher_ = lesen(installiert());
    }

    bool bereitstellen() { return SeedDatabase::bereitstellen(installiert(), paket(), manifestPfad()); }
    bool istGeliefertes() const { return lesen(installiert()) == geliefert_; }
    bool istUnveraendert() const { return lesen(installiert()) == vorher_; }

    TemporaererOrdner ordner_;
    std::string geliefert_;
    std::string vorher_;
};

}  // namespace

TEST_F(SeedDatabaseTest, WithoutShippedFileNothingIsTouched) {
    EXPECT_FALSE(SeedDatabase::bereitstellen(installiert(), std::nullopt, std::nullopt));
    // Not even the folder may be created when there is nothing to install.
    EXPECT_FALSE(std::filesystem::exists(installiert().parent_path()));
}

TEST_F(SeedDatabaseTest, WithoutManifestOnlyAMissingLibraryIsInstalled) {
    ausliefern({.version = "9.0"});
    EXPECT_TRUE(SeedDatabase::bereitstellen(installiert(), paket()));
    EXPECT_TRUE(istGeliefertes());
    EXPECT_EQ(SeedDatabase::installierteVersion(installiert()), "9.0");

    // The shipped 9.0 is higher than 1.0 but stays out: without a manifest there is no version to
    // compare, and a library with norms is kept. A manifest path that leads nowhere is treated the
    // same way.
    installieren({.version = "1.0"});
    EXPECT_FALSE(SeedDatabase::bereitstellen(installiert(), paket()));
    EXPECT_FALSE(SeedDatabase::bereitstellen(installiert(), paket(), ordner_.pfad() / "fehlt.json"));
    EXPECT_TRUE(istUnveraendert());
}

TEST_F(SeedDatabaseTest, DecidesByTheInstalledLibrary) {
    struct Fall {
        const char* name;
        Inhalt installiert;
        Inhalt geliefert;
        bool ersetzt;
    };
    // Versions compare by number, part by part, so 1.10 is above 1.9, and they outrank the build
    // time: 2.0 from January stays although 1.10 was built in June. With equal versions the later
    // instant wins, and 11:00+01:00 is the same instant as 10:00Z. A build time with a fraction
    // does not trigger a replacement, even a day later.
    const std::vector<Fall> faelle = {
        {"no norms", {.normen = 0}, {}, true},
        {"no table normen", {.normen = 0, .version = std::nullopt, .normenTabelle = false}, {}, true},
        {"no table meta", {.version = std::nullopt, .metaTabelle = false}, {}, true},
        {"no version in meta", {.version = std::nullopt}, {}, true},
        {"older version", {.version = "1.9"}, {.version = "1.10"}, true},
        {"newer version built earlier",
         {.version = "2.0", .gebaut = "2025-01-01T00:00:00Z"},
         {.version = "1.10", .gebaut = "2025-06-01T00:00:00Z"},
         false},
        {"same version built a second later",
         {.version = "1.10", .gebaut = "2025-03-03T10:00:00Z"},
         {.version = "1.10", .gebaut = "2025-03-03T10:00:01Z"},
         true},
        {"same version built at the same second",
         {.version = "1.10", .gebaut = "2025-03-03T10:00:00Z"},
         {.version = "1.10", .gebaut = "2025-03-03T11:00:00+01:00"},
         false},
        {"same version, later build time with a fraction",
         {.version = "1.10", .gebaut = "2025-03-03T10:00:00Z"},
         {.version = "1.10", .gebaut = "2025-03-04T10:00:00.5Z"},
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears the previous case's library together with whatever else was left in its folder.
        std::filesystem::remove_all(installiert().parent_path());
        installieren(f.installiert);
        ausliefern(f.geliefert);
        EXPECT_EQ(bereitstellen(), f.ersetzt);
        EXPECT_TRUE(f.ersetzt ? istGeliefertes() : istUnveraendert());
    }
}

TEST_F(SeedDatabaseTest, ManifestWithoutCheckDataStillDecides) {
    installieren({.version = "1.0"});
    ausliefern({.version = "1.1"}, false);
    schreiben(paket(), "kaputt");  // would fail any check
    // Version 1.1 is due, and with no size or digest to compare, the failure comes from the
    // decoder, hence its own error type instead of SeedFehler.
    EXPECT_THROW(bereitstellen(), basis::lzfse::Fehler);
    EXPECT_TRUE(istUnveraendert());

    ausliefern({.version = "1.1"}, false);
    EXPECT_TRUE(bereitstellen());
    EXPECT_TRUE(istGeliefertes());
}

TEST_F(SeedDatabaseTest, DamagedShippedFileFailsWhenItWouldBeInstalled) {
    installieren({.version = "1.0"});
    ausliefern({.version = "5.0"});
    const auto groesse = std::filesystem::file_size(paket());
    // One extra byte changes size and digest alike; the expected message shows that the size is
    // what gets reported, as groesse + 1 instead of groesse.
    schreiben(paket(), lesen(paket()) + "x");
    try {
        bereitstellen();
        FAIL() << "no error";
    } catch (const SeedFehler& f) {
        EXPECT_EQ(f.fall(), SeedFehler::Fall::paketBeschaedigt);
        const std::string grund =
            "Größe stimmt nicht (" + std::to_string(groesse + 1) + " statt " + std::to_string(groesse) + ")";
        EXPECT_EQ(f.grund(), grund);
        EXPECT_EQ(std::string(f.what()),
                  "Der mitgelieferte Bestand ist unbrauchbar: " + paket().string() + " (" + grund + ")");
    }
    EXPECT_TRUE(istUnveraendert());

    // A missing package is reported by the same error type as a damaged one while an installation
    // is due.
    std::filesystem::remove(paket());
    EXPECT_THROW(bereitstellen(), SeedFehler);
    EXPECT_TRUE(istUnveraendert());
}

TEST_F(SeedDatabaseTest, DamagedShippedFileFailsAlsoWhenNothingIsDue) {
    installieren({.version = "5.0"});
    // 1.0 is below 5.0, so there is nothing to install and the errors below come from the check
    // alone.
    ausliefern({.version = "1.0"});
    EXPECT_FALSE(bereitstellen());  // sound: its check is recorded
    schreiben(paket(), lesen(paket()) + "x");
    EXPECT_THROW(bereitstellen(), SeedFehler);
    std::filesystem::remove(paket());
    EXPECT_THROW(bereitstellen(), SeedFehler);
    EXPECT_TRUE(istUnveraendert());
}

// What the process has read through read() so far, by the kernel's count.
std::uint64_t gelesen() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t wert = 0;
    // Reads pairs of a name with its colon and a number, until the wanted counter turns up.
    while (io >> name >> wert)
        if (name == "rchar:") return wert;
    // Without this Linux file both readings are 0, their difference is 0, and the comparisons in
    // the test below fail.
    return 0;
}

// Reading the whole package for its digest costs more than the rest of a launch: an unchanged
// package that passed is not read again while the library stays, a changed one is.
TEST_F(SeedDatabaseTest, AnUnchangedPackageThatPassedIsNotReadAgain) {
    installieren({.version = "5.0"});
    ausliefern({.version = "1.0"});
    const auto groesse = std::filesystem::file_size(paket());
    const auto lesenBeimBereitstellen = [&] {
        const auto vorher = gelesen();
        EXPECT_FALSE(bereitstellen());
        // The counter covers the whole process and never falls, so the difference is what this one
        // call has read, plus the small read of the counter file.
        return gelesen() - vorher;
    };
    const auto ersterStart = lesenBeimBereitstellen();
    const auto zweiterStart = lesenBeimBereitstellen();
    // Both read the library and the manifest; only the first read the package as well.
    EXPECT_GT(ersterStart, zweiterStart + groesse / 2);

    // The same bytes written again: the file is no longer the one checked.
    schreiben(paket(), lesen(paket()));
    const auto nachAenderung = lesenBeimBereitstellen();
    EXPECT_GT(nachAenderung, zweiterStart + groesse / 2);
    EXPECT_TRUE(istUnveraendert());
}

TEST_F(SeedDatabaseTest, FailedInstallationLeavesTheInstalledLibrary) {
    installieren({.normen = 0});
    // Without check data, since a recorded size would reject the shortened package before the
    // decoder ever saw it.
    ausliefern({}, false);
    const std::string strom = lesen(paket());
    schreiben(paket(), strom.substr(0, strom.size() - 1));  // end mark cut off
    try {
        bereitstellen();
        FAIL() << "no error";
    } catch (const basis::lzfse::Fehler& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Mitgelieferte Bibliothek nicht zu entpacken: " + paket().string() + " (LZFSE: Strom abgeschnitten)");
    }
    EXPECT_TRUE(istUnveraendert());
    // The failure happens while unpacking, so a partly written work file must have been cleared
    // away too.
    EXPECT_FALSE(std::filesystem::exists(installiert().parent_path() / "normen.einlesen.sqlite3"));
}

// The unpacked library is as large as the library: wherever the installation fails, it goes.
TEST_F(SeedDatabaseTest, AFailedFinalMoveLeavesNoWorkFile) {
    ausliefern({});
    // Turns the target into a directory that is not empty, so a file cannot be renamed onto it.
    // Checking and unpacking succeed, and the failure comes at the very last step.
    std::filesystem::create_directories(installiert() / "belegt");
    EXPECT_THROW(bereitstellen(), std::filesystem::filesystem_error);
    for (const auto& eintrag : std::filesystem::directory_iterator(installiert().parent_path())) {
        // The prefix also covers the side files of the work file, whatever their ending.
        EXPECT_FALSE(eintrag.path().filename().string().starts_with("normen.einlesen")) << eintrag.path();
    }
}

TEST_F(SeedDatabaseTest, OnlyTheExactExtensionIsUnpacked) {
    const auto gross = ordner_.pfad() / "normen.sqlite3.LZFSE";
    ausliefern({});
    // Plain database bytes under the upper-case ending: they are installed as they are, whereas
    // decoding them as LZFSE would fail.
    schreiben(gross, geliefert_);
    EXPECT_TRUE(SeedDatabase::bereitstellen(installiert(), gross));
    EXPECT_TRUE(istGeliefertes());
}

// LZFSE has no checksum: without a manifest's size and digest, the unpacked bytes must be a sound
// database before they replace the library, whichever way the installation is reached.
TEST_F(SeedDatabaseTest, WithoutCheckDataOnlyASoundDatabaseIsInstalled) {
    ausliefern({.version = "2.0"}, false);
    // Kept as the base for the damaged variants; ausliefern is not called again, so the manifest
    // keeps offering 2.0 without check data for all cases.
    const std::string gut = geliefert_;
    struct Fall {
        const char* name;
        std::string bytes;
        // How the refusal begins to name the cause; none for a database that is installed.
        std::optional<std::string> grund;
    };
    // A page in the middle overwritten: the schema is whole, the check finds the page.
    std::string seiteKaputt = gut;
    // Start of the middle page, assuming pages of 4096 bytes: with 40 pages, 163840 / 4096 / 2 =
    // 20, so the offset is 81920. Dividing first rounds down to a page boundary.
    const std::size_t seite = 4096 * (gut.size() / 4096 / 2);
    std::fill(seiteKaputt.begin() + static_cast<std::ptrdiff_t>(seite),
              seiteKaputt.begin() + static_cast<std::ptrdiff_t>(seite + 4096), '\xff');
    const std::vector<Fall> faelle = {
        {"no database", std::string(8192, 'x'), "keine SQLite-Datenbank"},
        {"database cut in half", gut.substr(0, gut.size() / 2), "beschädigt"},
        {"a page overwritten", seiteKaputt, "beschädigt auf Seite "},
        {"sound database", gut, std::nullopt},
    };
    struct Weg {
        const char* name;
        std::function<bool()> einsetzen;
    };
    // Three routes to the same installation; the last skips the decision and returns true itself,
    // as installieren is called for its effect.
    const std::vector<Weg> wege = {
        {"without manifest", [&] { return SeedDatabase::bereitstellen(installiert(), paket()); }},
        {"manifest without check data", [&] { return bereitstellen(); }},
        {"installing directly",
         [&] {
             SeedDatabase::installieren(paket(), installiert());
             return true;
         }},
    };
    for (const auto& f : faelle) {
        for (const auto& weg : wege) {
            SCOPED_TRACE(std::string(f.name) + ", " + weg.name);
            std::filesystem::remove_all(installiert().parent_path());
            installieren({.normen = 0});  // a library without norms is replaced
            schreiben(paket(), alsLzfse(f.bytes));
            if (!f.grund) {
                EXPECT_TRUE(weg.einsetzen());
                // Compared with the bytes of the case and not through istGeliefertes, because the
                // package was rewritten without the fixture's helper.
                EXPECT_EQ(lesen(installiert()), f.bytes);
            } else {
                try {
                    weg.einsetzen();
                    // Records the failure and carries on; FAIL would return from the test and skip
                    // the remaining cases.
                    ADD_FAILURE() << "installed";
                } catch (const SeedFehler& e) {
                    // One German line that names the package and SQLite's finding.
                    EXPECT_TRUE(e.grund().starts_with(*f.grund)) << e.grund();
                    EXPECT_EQ(e.grund().find('\n'), std::string::npos) << e.grund();
                    EXPECT_EQ(std::string(e.what()), "Der mitgelieferte Bestand ist unbrauchbar: " + paket().string() +
                                                         " (" + e.grund() + ")");
                }
                EXPECT_TRUE(istUnveraendert());
            }
            // Checking the unpacked file means opening it with SQLite, which may put side files
            // next to it; they have to go as well, after success and after refusal.
            for (const char* name : {"normen.einlesen.sqlite3", "normen.einlesen.sqlite3-wal",
                                     "normen.einlesen.sqlite3-shm", "normen.einlesen.sqlite3-journal"}) {
                EXPECT_FALSE(std::filesystem::exists(installiert().parent_path() / name)) << name;
            }
        }
    }
}

TEST_F(SeedDatabaseTest, StaleTemporaryAndSideFilesAreGoneAfterwards) {
    installieren({.normen = 0});
    const auto ordner = installiert().parent_path();
    // Written after installieren, because SQLite would take the side files for its own when that
    // helper opens the database. A log or journal of the replaced library must not remain beside
    // the new one.
    for (const char* name :
         {"normen.einlesen.sqlite3", "normen.sqlite3-wal", "normen.sqlite3-shm", "normen.sqlite3-journal"}) {
        schreiben(ordner / name, "alt");
    }
    ausliefern({});
    EXPECT_TRUE(bereitstellen());
    EXPECT_TRUE(istGeliefertes());
    for (const char* name : {"normen.einlesen.sqlite3", "normen.einlesen.sqlite3.teil", "normen.sqlite3-wal",
                             "normen.sqlite3-shm", "normen.sqlite3-journal"}) {
        EXPECT_FALSE(std::filesystem::exists(ordner / name)) << name;
    }
}

// A killed installation leaves its work files; the next launch removes them although it installs
// nothing, but only once no other instance holds the installation's lock.
TEST_F(SeedDatabaseTest, WorkFilesOfAnInstallationThatDidNotEndGoAtTheNextLaunch) {
    installieren({.version = "1.0"});
    // Same version and same build time, so no installation is due and the cleaning has to happen
    // regardless.
    ausliefern({.version = "1.0"});
    const auto ordner = installiert().parent_path();
    const std::vector<std::string> reste = {"normen.einlesen.sqlite3", "normen.einlesen.sqlite3.teil",
                                            "normen.einlesen.sqlite3-journal"};
    for (const auto& name : reste) schreiben(ordner / name, "halb");

    // Held in an optional so that the lock can be released in the middle of the test.
    std::optional<basis::Dateisperre> andereInstanz(std::in_place, ordner / "normen.sqlite3.lock");
    std::optional<bool> ergebnis;
    std::thread start([&] { ergebnis = bereitstellen(); });
    // Waits until the launch is blocked on the lock; otherwise the leftovers might still exist
    // merely because the thread had not started.
    EXPECT_TRUE(testhilfe::bisJemandAufSperreWartet(ordner / "normen.sqlite3.lock"));
    for (const auto& name : reste) EXPECT_TRUE(std::filesystem::exists(ordner / name)) << name;
    // Has to come before join: the thread waits for this lock, and joining first would hang
    // forever.
    andereInstanz.reset();
    start.join();

    // Read after join, so the thread's write is complete and there is no data race.
    EXPECT_EQ(ergebnis, false);
    EXPECT_TRUE(istUnveraendert());
    for (const auto& name : reste) EXPECT_FALSE(std::filesystem::exists(ordner / name)) << name;
}

TEST_F(SeedDatabaseTest, ConcurrentInstancesInstallOnce) {
    ausliefern({.version = "3.0"});
    std::atomic<int> installiert{0};
    std::atomic<int> fehler{0};
    std::vector<std::thread> instanzen;
    // Threads stand in for instances, so the lock must also exclude callers within one process.
    // The first to hold it installs 3.0; the others then find that version in place and return
    // false.
    for (int i = 0; i < 6; ++i) {
        instanzen.emplace_back([&] {
            // An exception leaving a thread's function would end the whole test program, so it is
            // counted instead.
            try {
                if (bereitstellen()) ++installiert;
            } catch (const std::exception&) {
                ++fehler;
            }
        });
    }
    for (auto& t : instanzen) t.join();
    // Exactly one success: 0 would mean nobody installed, and more than 1 that a caller decided on
    // a state from before the lock.
    EXPECT_EQ(installiert, 1);
    EXPECT_EQ(fehler, 0);
    EXPECT_TRUE(istGeliefertes());
}

TEST(SeedDatabase, NewerManifest) {
    const auto stand = [](const char* version, const char* gebaut) {
        return BibliothekStand{version, *basis::iso8601Lesen(gebaut), 0, {}};
    };
    const auto manifest = [](const char* version, const char* gebaut) {
        BibliothekManifest m;
        m.version = version;
        m.gebaut = gebaut;
        return m;
    };
    // A higher version wins although it was built five years earlier; the next check shows that a
    // later build does not make up for a lower version.
    EXPECT_TRUE(SeedDatabase::istNeuer(manifest("1.10", "2020-01-01T00:00:00Z"), stand("1.9", "2025-01-01T00:00:00Z")));
    EXPECT_FALSE(
        SeedDatabase::istNeuer(manifest("1.9", "2030-01-01T00:00:00Z"), stand("1.10", "2025-01-01T00:00:00Z")));
    // "1.0" and "1" count as equal, so the one second between the build times decides. An
    // unreadable date, as in the next check, never makes an equal version newer.
    EXPECT_TRUE(SeedDatabase::istNeuer(manifest("1.0", "2025-01-01T00:00:01Z"), stand("1", "2025-01-01T00:00:00Z")));
    EXPECT_FALSE(SeedDatabase::istNeuer(manifest("1", "kein Datum"), stand("1", "2025-01-01T00:00:00Z")));
}

TEST(SeedDatabase, LibraryWithNorms) {
    TemporaererOrdner ordner;
    EXPECT_FALSE(SeedDatabase::hatNormen(ordner.datei("fehlt.sqlite3")));
    // Asking must not create the file, which SQLite does when a database is opened with the create
    // flag.
    EXPECT_FALSE(std::filesystem::exists(ordner.datei("fehlt.sqlite3")));
    schreiben(ordner.datei("text.sqlite3"), "keine Datenbank");
    // A file that is no database answers false instead of throwing.
    EXPECT_FALSE(SeedDatabase::hatNormen(ordner.datei("text.sqlite3")));
    bibliothekAnlegen(ordner.datei("leer.sqlite3"), {.normen = 0});
    EXPECT_FALSE(SeedDatabase::hatNormen(ordner.datei("leer.sqlite3")));
    bibliothekAnlegen(ordner.datei("voll.sqlite3"), {.normen = 2});
    EXPECT_TRUE(SeedDatabase::hatNormen(ordner.datei("voll.sqlite3")));
    // The version is independent of the norms: a library without rows still reports its own, while
    // a missing file has none.
    EXPECT_EQ(SeedDatabase::installierteVersion(ordner.datei("leer.sqlite3")), "1.0");
    EXPECT_EQ(SeedDatabase::installierteVersion(ordner.datei("fehlt.sqlite3")), std::nullopt);
}
