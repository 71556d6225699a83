// One run at a time on a bestand, and what killed runs leave behind is gone with the next one.
#include "tooling/bestandssperre.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "basis/dateien.h"
#include "basis/sqlite.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "quelldatenbank.h"
#include "testhilfe/abbruchstellen.h"
#include "testhilfe/temporaerer_ordner.h"
#include "tooling/treiber.h"

namespace {

namespace fs = std::filesystem;

struct Treiberergebnis {
    int rueckgabe;
    std::string text;
};

Treiberergebnis starten(const std::vector<std::string>& argumente) {
    std::ostringstream aus, fehler;
    const int rueckgabe = tooling::treiber(argumente, aus, fehler);
    return {rueckgabe, aus.str() + fehler.str()};
}

// Runs the driver in a child process and kills it after `nach`; returns whether it was still
// running then.
bool startenUndAbbrechen(const std::vector<std::string>& argumente, std::chrono::microseconds nach) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        std::ostringstream aus, fehler;
        ::_exit(tooling::treiber(argumente, aus, fehler));
    }
    std::this_thread::sleep_for(nach);
    const bool liefNoch = ::kill(kind, SIGKILL) == 0;
    int status = 0;
    ::waitpid(kind, &status, 0);
    return liefNoch && WIFSIGNALED(status);
}

std::vector<std::string> laufreste(const fs::path& ordner) {
    std::vector<std::string> reste;
    if (!fs::exists(ordner)) return reste;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (tooling::istLaufrest(name) || name.ends_with(".teil")) reste.push_back(name);
    }
    return reste;
}

// Opened for writing, as the next run opens it: a run killed inside a transaction leaves a hot
// journal, which only a writer may roll back (a reader gets "attempt to write a readonly database").
std::int64_t normenIn(const fs::path& datei) {
    const auto db = basis::oeffne(datei, basis::Zugriff::aendern);
    EXPECT_EQ(db->execAndGet("PRAGMA integrity_check").getString(), "ok") << datei;
    return db->execAndGet("SELECT COUNT(*) FROM normen").getInt64();
}

// What a process killed while it wrote the file leaves beside it: "-journal", a hot journal (the
// transaction's pages were spilled into the file before its commit); "-wal", a write-ahead log
// not yet copied back.
void nebendateiHinterlassen(const fs::path& datei, const std::string& art) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        const auto db = basis::oeffne(datei, basis::Zugriff::aendern);
        db->exec(art == "-wal" ? "PRAGMA journal_mode = WAL" : "PRAGMA cache_size = 1");
        db->exec("BEGIN");
        db->exec("UPDATE normen SET inhalt = 'Aus dem alten Lauf.'");
        db->exec(
            "CREATE TABLE ballast AS WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < 500) "
            "SELECT i, zeroblob(1000) AS b FROM z");
        if (art == "-wal") db->exec("COMMIT");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
}

class Bestandssperre : public ::testing::Test {
protected:
    Bestandssperre() {
        fs::create_directories(bestand);
        stichprobenQuelle(bestand / "normen-bund.sqlite3");
    }

    std::vector<std::string> paket() const {
        return {"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--teilbestand"};
    }

    // A run after killed ones removes what they left and ships a package its manifest describes.
    void wiederPacken() const {
        const Treiberergebnis wieder = starten(paket());
        ASSERT_EQ(wieder.rueckgabe, 0) << wieder.text;
        EXPECT_EQ(laufreste(bestand), std::vector<std::string>{});
        EXPECT_EQ(laufreste(ziel), std::vector<std::string>{});
        EXPECT_EQ(normenIn(bestand / "normen.sqlite3"), 4);
        const auto manifest = library::BibliothekManifest::laden(ziel / "bibliothek.json");
        EXPECT_EQ(manifest.pruefen(ziel / "normen.sqlite3.lzfse"), std::nullopt);
    }

    testhilfe::TemporaererOrdner ordner;
    const fs::path bestand = ordner.pfad() / "bestand";
    const fs::path ziel = ordner.pfad() / "ziel";
};

TEST_F(Bestandssperre, EinZweiterLaufWirdAbgewiesenUndNenntDieSperre) {
    const tooling::Bestandssperre erster(bestand);
    const std::vector<std::vector<std::string>> zweite = {
        paket(),
        {"bauen", "--quellen", "bund", "--xml", std::string(TESSALUMA_FIXTURES) + "/gii", "--bestand",
         bestand.string(), "--herkunft-basis", "https://www.gesetze-im-internet.de/"},
        {"pflege", "satznummern", (bestand / "normen-bund.sqlite3").string()},
    };
    for (const auto& argumente : zweite) {
        const Treiberergebnis lauf = starten(argumente);
        EXPECT_EQ(lauf.rueckgabe, 1) << argumente[0] << "\n" << lauf.text;
        EXPECT_NE(lauf.text.find("Sperre " + (bestand / "lauf.sperre").string()), std::string::npos) << lauf.text;
    }
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_FALSE(fs::exists(bestand / "normen.sqlite3"));
    EXPECT_TRUE(fs::exists(bestand / "lauf.sperre"));
}

// A run that ends before it changes anything leaves the folder as it found it; a lock file that
// was there before stays.
TEST_F(Bestandssperre, EinLaufOhneArbeitHinterlaesstKeineSperrdatei) {
    const fs::path leer = ordner.pfad() / "leer";
    fs::create_directories(leer);
    const auto paketLeer = [&] { return starten({"paket", "--bestand", leer.string(), "--ziel", ziel.string()}); };
    const Treiberergebnis lauf = paketLeer();
    EXPECT_EQ(lauf.rueckgabe, 2);
    EXPECT_NE(lauf.text.find("Keine normen-*.sqlite3 Quelldateien in: " + leer.string()), std::string::npos)
        << lauf.text;
    EXPECT_TRUE(fs::is_empty(leer));

    basis::dateiAtomarSchreiben(leer / "lauf.sperre", "");
    EXPECT_EQ(paketLeer().rueckgabe, 2);
    EXPECT_TRUE(fs::exists(leer / "lauf.sperre"));
}

TEST_F(Bestandssperre, EinNichtBeschreibbarerBestandWirdEinmalMitUrsacheGenannt) {
    if (::geteuid() == 0) GTEST_SKIP() << "root darf auch ohne Schreibrecht schreiben";
    const std::vector<std::string> bauen = {"bauen", "--quellen", "bund", "--xml",
                                            std::string(TESSALUMA_FIXTURES) + "/gii", "--bestand",
                                            bestand.string(), "--herkunft-basis", "https://www.gesetze-im-internet.de/"};
    const auto datei = bestand / "normen-bund.sqlite3";
    fs::permissions(datei, fs::perms::owner_write, fs::perm_options::remove);
    Treiberergebnis lauf = starten(bauen);
    EXPECT_EQ(lauf.rueckgabe, 1);
    const std::string meldung = "Bestand nicht beschreibbar: " + datei.string() + " (Keine Berechtigung)";
    EXPECT_NE(lauf.text.find(meldung), std::string::npos) << lauf.text;
    EXPECT_EQ(lauf.text.find(meldung), lauf.text.rfind(meldung)) << lauf.text;
    fs::permissions(datei, fs::perms::owner_write, fs::perm_options::add);

    fs::permissions(bestand, fs::perms::owner_write, fs::perm_options::remove);
    for (const auto& argumente : {bauen, paket()}) {
        lauf = starten(argumente);
        EXPECT_EQ(lauf.rueckgabe, 1) << argumente[0];
        EXPECT_NE(lauf.text.find("Bestand nicht beschreibbar: " + bestand.string() + " (Keine Berechtigung)"),
                  std::string::npos)
            << lauf.text;
    }
    fs::permissions(bestand, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Bestandssperre, NurUnsereVorlaeufigenDateienWerdenEntfernt) {
    const std::string uuid = "0F8E2C1A-3B4D-4E5F-8A9B-0C1D2E3F4A5B";
    const std::vector<std::string> reste = {"normen.sqlite3.buendeln-" + uuid,
                                            "normen.sqlite3.buendeln-" + uuid + "-journal",
                                            "normen.sqlite3.lzfse.paket-" + uuid,
                                            "bibliothek.json.paket-" + uuid + ".tmp-" + uuid};
    const std::vector<std::string> bleiben = {"normen.sqlite3.buendeln-kein-uuid", "notizen.paket-" + uuid + ".txt",
                                              "namen-bund.json"};
    for (const auto& name : reste) basis::dateiAtomarSchreiben(bestand / name, "x");
    for (const auto& name : bleiben) basis::dateiAtomarSchreiben(bestand / name, "x");
    { const tooling::Bestandssperre sperre(bestand); }
    for (const auto& name : reste) EXPECT_FALSE(fs::exists(bestand / name)) << name;
    for (const auto& name : bleiben) EXPECT_TRUE(fs::exists(bestand / name)) << name;
}

// Killed at random moments, paket leaves the bestand's library whole (or none yet); the next run
// removes what the killed ones left and ships a package its manifest describes.
TEST_F(Bestandssperre, AbgebrochenePaketlaeufeHinterlassenNichts) {
    const auto beginn = std::chrono::steady_clock::now();
    ASSERT_EQ(starten(paket()).rueckgabe, 0);
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - beginn);

    std::mt19937 zufall(std::random_device{}());
    int abgebrochen = 0;
    for (int i = 0; i < 8; ++i) {
        const auto nach = std::chrono::microseconds(zufall() % (dauer.count() + 1));
        if (startenUndAbbrechen(paket(), nach)) ++abgebrochen;
        if (fs::exists(bestand / "normen.sqlite3")) {
            EXPECT_EQ(normenIn(bestand / "normen.sqlite3"), 4);
        }
    }
    RecordProperty("abgebrochen", abgebrochen);

    wiederPacken();
}

// A run killed while it wrote the bestand's library left SQLite's side file beside it; the next
// merge replaces the file with them, and nothing of the old run comes back into the new one.
TEST_F(Bestandssperre, DieNebendateienDerAltenBibliothekWerdenMitErsetzt) {
    ASSERT_EQ(starten(paket()).rueckgabe, 0);
    const std::vector<std::pair<std::string, std::string>> faelle = {{"-journal", "2099.1.1"}, {"-wal", "2099.1.2"}};
    for (const auto& [art, version] : faelle) {
        SCOPED_TRACE(art);
        const fs::path bibliothek = bestand / "normen.sqlite3";
        nebendateiHinterlassen(bibliothek, art);
        ASSERT_TRUE(fs::exists(bibliothek.string() + art));

        auto argumente = paket();
        argumente.insert(argumente.end(), {"--version", version});
        const Treiberergebnis lauf = starten(argumente);
        ASSERT_EQ(lauf.rueckgabe, 0) << lauf.text;
        EXPECT_NE(lauf.text.find("(Version " + version + ")"), std::string::npos) << lauf.text;
        for (const char* neben : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(bibliothek.string() + neben));
        EXPECT_EQ(normenIn(bibliothek), 4);
        EXPECT_EQ(library::BibliothekStand::laden(bibliothek)->version, version);
        const auto db = basis::oeffne(bibliothek, basis::Zugriff::lesen);
        EXPECT_EQ(db->execAndGet("SELECT COUNT(*) FROM normen WHERE inhalt = 'Aus dem alten Lauf.'").getInt(), 0);
        EXPECT_EQ(library::BibliothekManifest::laden(ziel / "bibliothek.json").version, version);
    }
}

// Killed just before each call that removes, renames or syncs a file, the driver leaves a bestand
// from which the next run ships. The first run leaves a library, so that the killed ones replace
// one. Each run syncs some hundred times, so the calls are shared out among four cases (the n-th
// to case n mod 4) that may run side by side.
class PaketAbbruch : public Bestandssperre, public ::testing::WithParamInterface<int> {};

TEST_P(PaketAbbruch, AnJederDateistelleAbgebrochenHeiltDerNaechsteLauf) {
    ASSERT_EQ(starten(paket()).rueckgabe, 0);
    int abgebrochen = 0;
    for (int stelle = GetParam();; stelle += 4) {
        const testhilfe::Abbruch abbruch = testhilfe::abbrechenBeiDateiaufruf(TESSALUMA_TREIBER, paket(), stelle);
        if (abbruch.aufruf.empty()) {
            EXPECT_EQ(abbruch.rueckgabe, 0);
            break;
        }
        ++abgebrochen;
        SCOPED_TRACE("abgebrochen vor Aufruf " + std::to_string(stelle) + " (" + abbruch.aufruf + ")");
        wiederPacken();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(abgebrochen, 0);
    RecordProperty("abgebrochen", abgebrochen);
}

INSTANTIATE_TEST_SUITE_P(Viertel, PaketAbbruch, ::testing::Range(0, 4));

TEST_F(Bestandssperre, AbgebrocheneBauenlaeufeHinterlassenNichts) {
    const std::vector<std::string> bauen = {"bauen", "--quellen", "bund", "--xml",
                                            std::string(TESSALUMA_FIXTURES) + "/gii", "--bestand",
                                            bestand.string(), "--herkunft-basis", "https://www.gesetze-im-internet.de/"};
    const auto beginn = std::chrono::steady_clock::now();
    const Treiberergebnis erster = starten(bauen);
    ASSERT_NE(erster.rueckgabe, 2) << erster.text;
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - beginn);
    const std::int64_t normen = normenIn(bestand / "normen-bund.sqlite3");

    std::mt19937 zufall(std::random_device{}());
    const fs::path marke = bestand / "bund.lauf-unvollstaendig";
    for (int i = 0; i < 6; ++i) {
        const bool abgebrochen = startenUndAbbrechen(bauen, std::chrono::microseconds(zufall() % (dauer.count() + 1)));
        EXPECT_EQ(normenIn(bestand / "normen-bund.sqlite3"), normen);
        if (abgebrochen && fs::exists(marke)) {
            // A half-built bestand is not packed.
            const Treiberergebnis lauf = starten(paket());
            EXPECT_EQ(lauf.rueckgabe, 1);
            EXPECT_NE(lauf.text.find("Der letzte Lauf wurde nicht abgeschlossen: bund"), std::string::npos) << lauf.text;
        }
    }
    EXPECT_EQ(starten(bauen).rueckgabe, erster.rueckgabe);
    EXPECT_FALSE(fs::exists(marke));
    EXPECT_EQ(laufreste(bestand), std::vector<std::string>{});
    EXPECT_EQ(normenIn(bestand / "normen-bund.sqlite3"), normen);
}

}  // namespace
