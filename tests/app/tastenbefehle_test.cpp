/*
 * Presses keys on a fake keyboard grab and records in `ablauf` which actions Tastenbefehle runs in
 * response. The fixture sets up the shortcuts and the Alt gesture first, and each press looks up
 * the stored shortcut, so the tests follow the settings rather than fixed key codes. Covered are a
 * failing action, the pause while a shortcut is recorded, and a shortcut held by another program.
 */
#include "app/tastenbefehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "plattform/fake/fake_eingabezustand.h"
#include "plattform/fake/fake_roheingaben.h"
#include "plattform/fake/fake_tastengriffe.h"
#include "scanner/kurzbefehl.h"
#include "scanner/option_key_watcher.h"

namespace app {
namespace {

using scanner::Kurzbefehl;

class TastenbefehleTest : public ::testing::Test {
protected:
    TastenbefehleTest() {
        tasten.kurzbefehleEinrichten();
        tasten.wahltasteEinrichten();
    }
    void druecken(Kurzbefehl::Platz platz) {
        const auto k = Kurzbefehl::laden(vorgaben, platz);
        griffe.druecken(k.keyCode, k.modifiers);
    }

    // Declared before `tasten`, which is constructed from the fakes and whose actions write to
    // `ablauf`.
    basis::SpeicherVorgaben vorgaben;
    plattform::FakeTastengriffe griffe;
    plattform::FakeEingabezustand zustand;
    plattform::FakeRoheingaben roheingaben;
    std::vector<std::string> ablauf;
    Tastenbefehle tasten{vorgaben, griffe, zustand, roheingaben,
                         Tastenbefehle::Aktionen{.lupeUmschalten = [this] { ablauf.emplace_back("Lupe"); },
                                                 .zwischenablage =
                                                     [this]() {
                                                         ablauf.emplace_back("Ablage");
                                                         // Stands for an action that fails; the exception
                                                         // must not get out through the key press.
                                                         throw std::runtime_error("Bibliothek beschädigt");
                                                     },
                                                 .altGehalten = {},
                                                 .altGetippt = {},
                                                 .registriert = [this] { ablauf.emplace_back("registriert"); }}};
};

TEST_F(TastenbefehleTest, APressReachesItsActionAndAFailureBelowStaysInsideIt) {
    ASSERT_EQ(griffe.gegriffen.size(), 2u);
    ::testing::internal::CaptureStderr();
    druecken(Kurzbefehl::Platz::zwischenablage);
    druecken(Kurzbefehl::Platz::lupe);
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    // "registriert" stems from the set-up in the constructor. "Lupe" after "Ablage" shows that the
    // next press still works once an action has thrown.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"registriert", "Ablage", "Lupe"}));
    EXPECT_NE(fehler.find("Bibliothek beschädigt"), std::string::npos) << fehler;
}

TEST_F(TastenbefehleTest, WhileAShortcutIsRecordedKeysAndAltRestAndComeBackAsStored) {
    struct Fall {
        const char* name;
        bool altAn;
    };
    for (const Fall& f : {Fall{"Alt gesture on", true}, Fall{"Alt gesture switched off", false}}) {
        SCOPED_TRACE(f.name);
        vorgaben.setzen(scanner::OptionKeyWatcher::aktivSchluessel, f.altAn);
        tasten.einstellungenAnwenden();
        tasten.pausieren();
        EXPECT_TRUE(griffe.gegriffen.empty());
        EXPECT_FALSE(tasten.optionKey()->laeuft());
        druecken(Kurzbefehl::Platz::lupe);
        // While paused nothing is grabbed, so the press reaches no action; after fortsetzen() the
        // same press counts once.
        EXPECT_EQ(std::count(ablauf.begin(), ablauf.end(), "Lupe"), 0);

        tasten.fortsetzen();
        EXPECT_EQ(griffe.gegriffen.size(), 2u);
        // Resuming follows the stored setting: a gesture that was switched off before the pause
        // stays off.
        EXPECT_EQ(tasten.optionKey()->laeuft(), f.altAn);
        druecken(Kurzbefehl::Platz::lupe);
        EXPECT_EQ(std::count(ablauf.begin(), ablauf.end(), "Lupe"), 1);
        // Both rounds share one fixture, and the next one expects to start with no "Lupe" again.
        ablauf.clear();
    }
}

TEST_F(TastenbefehleTest, ATakenShortcutIsReportedOnlyWhenAnotherProgramHoldsIt) {
    EXPECT_FALSE(tasten.belegt(0));
    const auto ablage = Kurzbefehl::laden(vorgaben, Kurzbefehl::Platz::zwischenablage);
    // The fixture has already registered both shortcuts, so the refusal takes effect only with the
    // new registration below. Index 1 is the clipboard shortcut; index 0, the magnifier, stays
    // free.
    griffe.verweigern[{ablage.keyCode, ablage.modifiers}] = plattform::Tastengriffe::belegt;
    ::testing::internal::CaptureStdout();
    tasten.kurzbefehleRegistrieren();
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(tasten.belegt(0));
    EXPECT_TRUE(tasten.belegt(1));
}

}  // namespace
}  // namespace app
