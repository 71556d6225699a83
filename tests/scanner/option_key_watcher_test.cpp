#include "scanner/option_key_watcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <string>
#include <variant>
#include <vector>

#include "plattform/fake/fake_eingabezustand.h"
#include "plattform/fake/fake_roheingaben.h"
#include "scanner/kurzbefehl.h"

namespace scanner {
namespace {

using namespace std::chrono_literals;
using plattform::Eingabestand;

class OptionKeyWatcherTest : public ::testing::Test {
protected:
    std::unique_ptr<OptionKeyWatcher> neu() {
        auto w = std::make_unique<OptionKeyWatcher>(vorgaben, zustand, roh, [this] { return uhr; });
        w->onHold = [this] { ereignisse.push_back("hold"); };
        w->onTap = [this] { ereignisse.push_back("tap"); };
        return w;
    }
    // One sample after the clock moved by 80 ms.
    void probe(OptionKeyWatcher& w, std::uint16_t modifikatoren, bool knopf = false) {
        uhr += 80ms;
        zustand.stand = {modifikatoren, knopf};
        w.tick();
    }
    void tippen() { roh.letzter = uhr + 1ms; }

    basis::SpeicherVorgaben vorgaben;
    plattform::FakeEingabezustand zustand;
    plattform::FakeRoheingaben roh;
    OptionKeyWatcher::Zeitpunkt uhr{std::chrono::hours(1)};
    std::vector<std::string> ereignisse;
    static constexpr std::uint16_t alt = Eingabestand::alt;
};

TEST_F(OptionKeyWatcherTest, TheHoldDurationIsReadWithItsRule) {
    const std::vector<std::pair<std::optional<basis::Vorgabewert>, double>> faelle{
        {std::nullopt, 0.5}, {2.0, 1.2},  {0.1, 0.25}, {0.8, 0.8},
        {0.0, 0.5},          {-1.0, 0.5}, {1LL, 1.0},  {std::string("0.8"), 0.5},
    };
    for (const auto& [wert, dauer] : faelle) {
        SCOPED_TRACE(dauer);
        if (wert)
            vorgaben.setzen(OptionKeyWatcher::haltedauerSchluessel, *wert);
        else
            vorgaben.entfernen(OptionKeyWatcher::haltedauerSchluessel);
        EXPECT_DOUBLE_EQ(neu()->gesture().dwell, dauer);
    }
}

TEST_F(OptionKeyWatcherTest, EnabledIsStoredWhenAbsentAndADisabledWatcherNeverPolls) {
    auto w = neu();
    EXPECT_EQ(vorgaben.wahrheitswert(OptionKeyWatcher::aktivSchluessel), true);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->laeuft());
    w->starten();
    EXPECT_TRUE(w->laeuft());

    vorgaben.setzen(OptionKeyWatcher::aktivSchluessel, false);
    auto aus = neu();
    EXPECT_FALSE(aus->isEnabled());
    aus->starten();
    EXPECT_FALSE(aus->laeuft());
    EXPECT_EQ(vorgaben.wahrheitswert(OptionKeyWatcher::aktivSchluessel), false);

    aus->isEnabledSetzen(true);
    EXPECT_TRUE(aus->laeuft());
    EXPECT_EQ(vorgaben.wahrheitswert(OptionKeyWatcher::aktivSchluessel), true);
    aus->isEnabledSetzen(false);
    EXPECT_FALSE(aus->laeuft());
    EXPECT_EQ(vorgaben.wahrheitswert(OptionKeyWatcher::aktivSchluessel), false);
}

TEST_F(OptionKeyWatcherTest, SamplesDecideByTheStateTheKeysAndTheButtons) {
    auto w = neu();
    // Held alone past the duration: one hold.
    for (int i = 0; i < 12; ++i) probe(*w, alt);
    probe(*w, 0);
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"hold"}));

    // A key typed before Alt went down leaves the tap clean.
    ereignisse.clear();
    tippen();
    probe(*w, alt);
    probe(*w, alt);
    probe(*w, 0);
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"tap"}));

    // A key typed after it spoils the press.
    ereignisse.clear();
    probe(*w, alt);
    tippen();
    probe(*w, alt);
    probe(*w, 0);
    // A mouse button held for one sample spoils it too.
    probe(*w, alt);
    probe(*w, alt, true);
    probe(*w, alt);
    probe(*w, 0);
    // AltGr is not Alt, nor is Alt with Shift.
    for (std::uint16_t m : {Eingabestand::altGr, static_cast<std::uint16_t>(alt | Eingabestand::umschalt)}) {
        for (int i = 0; i < 12; ++i) probe(*w, m);
        probe(*w, 0);
    }
    EXPECT_TRUE(ereignisse.empty());
}

// On a busy machine Alt and a letter can both go down between two samples. The raw input heard
// them in order, so the letter typed after Alt spoils the press, and one typed before it does not.
TEST_F(OptionKeyWatcherTest, AltAndALetterBetweenTwoSamplesCountInTheOrderTheyWereTyped) {
    const struct {
        const char* name;
        std::chrono::milliseconds alt, taste;  // after the last sample without Alt
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"Alt, then the letter", 10ms, 20ms, {}},
        {"the letter, then Alt", 20ms, 10ms, {"tap"}},
        {"Alt and the letter heard at once", 10ms, 10ms, {"tap"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto w = neu();
        ereignisse.clear();
        probe(*w, 0);
        roh.letzterModifikator = uhr + f.alt;
        roh.letzter = uhr + f.taste;
        probe(*w, alt);
        probe(*w, 0);
        EXPECT_EQ(ereignisse, f.erwartet);
    }

    // A modifier heard before the last sample does not date a press that starts later, as when
    // Shift is let go from Alt with Shift.
    auto w = neu();
    ereignisse.clear();
    roh.letzterModifikator = uhr;
    probe(*w, alt | Eingabestand::umschalt);
    roh.letzter = uhr + 10ms;
    probe(*w, alt);
    probe(*w, 0);
    EXPECT_EQ(ereignisse, std::vector<std::string>{"tap"});
}

TEST_F(OptionKeyWatcherTest, ReReadingTheDurationOrStoppingForgetsThePress) {
    auto w = neu();
    probe(*w, alt);
    probe(*w, alt);
    vorgaben.setzen(OptionKeyWatcher::haltedauerSchluessel, 1.0);
    w->haltedauerLesen();
    EXPECT_DOUBLE_EQ(w->gesture().dwell, 1.0);
    // The press starts again at the next sample and needs the new duration from there.
    int proben = 0;
    while (ereignisse.empty() && proben < 30) {
        probe(*w, alt);
        ++proben;
    }
    EXPECT_EQ(proben, 14);  // the first sample starts it, 13 more make 1.04 s

    ereignisse.clear();
    probe(*w, 0);
    probe(*w, alt);
    w->stoppen();
    probe(*w, 0);
    EXPECT_TRUE(ereignisse.empty());
}

TEST_F(OptionKeyWatcherTest, AShortcutPressedWithAltSpoilsThatPressWhateverTheSamplesSaw) {
    constexpr std::uint32_t option = Kurzbefehl::option, strgSuper = Kurzbefehl::command | Kurzbefehl::control;
    // Alt and 3 both went down between two samples, so the samples find no key after Alt: only
    // the shortcut tells that this press of Alt was no gesture.
    const struct {
        const char* name;
        std::uint32_t modifikatoren;
        bool vorDerErstenProbe;
        int proben;  // samples that see Alt alone
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"before the first sample that sees Alt, released soon", option, true, 2, {}},
        {"after it, released soon", option, false, 2, {}},
        {"before it, held past the duration", option, true, 10, {}},
        {"a shortcut without Alt", strgSuper, true, 2, {"tap"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto w = neu();
        ereignisse.clear();
        probe(*w, 0);
        if (f.vorDerErstenProbe) w->kurzbefehlGedrueckt(f.modifikatoren);
        probe(*w, alt);
        if (!f.vorDerErstenProbe) w->kurzbefehlGedrueckt(f.modifikatoren);
        for (int i = 1; i < f.proben; ++i) probe(*w, alt);
        probe(*w, 0);
        EXPECT_EQ(ereignisse, f.erwartet);
        // The next press of Alt alone is a gesture again.
        ereignisse.clear();
        probe(*w, alt);
        probe(*w, 0);
        EXPECT_EQ(ereignisse, std::vector<std::string>{"tap"});
    }

    // Alt already let go when the shortcut is heard: a sample without Alt ends it, and the press
    // after it counts.
    auto w = neu();
    ereignisse.clear();
    w->kurzbefehlGedrueckt(option);
    probe(*w, 0);
    probe(*w, alt);
    probe(*w, 0);
    EXPECT_EQ(ereignisse, std::vector<std::string>{"tap"});
}

TEST_F(OptionKeyWatcherTest, TheRunningTimerSamplesAndAHandlerMayStopIt) {
    auto w = std::make_unique<OptionKeyWatcher>(vorgaben, zustand, roh);
    int holds = 0;
    w->onHold = [&] {
        ++holds;
        w->stoppen();
    };
    zustand.stand = {alt, false};
    w->starten();
    QElapsedTimer seit;
    seit.start();
    while (holds == 0 && seit.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_EQ(holds, 1);
    EXPECT_GE(seit.elapsed(), 500);
    EXPECT_FALSE(w->laeuft());
}

}  // namespace
}  // namespace scanner
