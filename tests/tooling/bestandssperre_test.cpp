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
#include <vector>

#include "basis/dateien.h"
#include "basis/sqlite.h"
#include "library/bibliothek_manifest.h"
#include "quelldatenbank.h"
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

class Bestandssperre : public ::testing::Test {
protected:
    Bestandssperre() {
        fs::create_directories(bestand);
        stichprobenQuelle(bestand / "normen-bund.sqlite3");
    }

    std::vector<std::string> paket() const {
        return {"paket", "--bestand", bestand.string(), "--ziel", ziel.string(), "--teilbestand"};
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

    const Treiberergebnis wieder = starten(paket());
    ASSERT_EQ(wieder.rueckgabe, 0) << wieder.text;
    EXPECT_EQ(laufreste(bestand), std::vector<std::string>{});
    EXPECT_EQ(laufreste(ziel), std::vector<std::string>{});
    EXPECT_EQ(normenIn(bestand / "normen.sqlite3"), 4);
    const auto manifest = library::BibliothekManifest::laden(ziel / "bibliothek.json");
    EXPECT_EQ(manifest.pruefen(ziel / "normen.sqlite3.lzfse"), std::nullopt);
}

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
