/*
 * Checks the table of global shortcuts and its holders against a fake key grabber, without a
 * window system. A HotkeyTabelle gives out the identifiers and keeps the handlers, and a
 * GlobalHotkey remembers which identifiers are its own. A press simulated in the fake passes
 * through the table to the handler of that key. Holders give back their keys when they are
 * destroyed, so they have to go before their table, and the table before the grabber.
 */
#include "scanner/global_hotkey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plattform/fake/fake_tastengriffe.h"

namespace scanner {
namespace {

constexpr std::uint32_t taste3 = 20, tasteL = 37, esc = 53, option = 0x800, ctrlCmd = 0x1100;

class GlobalHotkeyTest : public ::testing::Test {
protected:
    // The order of these members matters: they are destroyed from the bottom up, so both holders
    // go before the table and the table before the grabber.
    plattform::FakeTastengriffe griffe;
    HotkeyTabelle tabelle{griffe};
    GlobalHotkey anwendung{tabelle};
    GlobalHotkey suche{tabelle};
};

TEST_F(GlobalHotkeyTest, PressesRunTheirHandlerAndTheReceiverIsInstalledOnce) {
    int lupe = 0, ablage = 0;
    anwendung.registrieren(taste3, option, [&] { ++lupe; });
    anwendung.registrieren(tasteL, ctrlCmd, [&] { ++ablage; });
    suche.registrieren(esc, 0, [] {});
    EXPECT_EQ(griffe.empfaengerGesetzt, 1);
    griffe.druecken(taste3, option);
    griffe.druecken(taste3, option);
    griffe.druecken(tasteL, ctrlCmd);
    EXPECT_EQ(lupe, 2);
    EXPECT_EQ(ablage, 1);
    // Identifiers are counted per table and not per holder, so the second holder continues with 3.
    EXPECT_EQ(anwendung.eigeneIDs(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(suche.eigeneIDs(), std::vector<std::uint32_t>{3});
}

TEST_F(GlobalHotkeyTest, ARefusedKeyIsPrintedLeavesNoHandlerAndUsesUpItsIdentifier) {
    int erster = 0, zweiter = 0;
    anwendung.registrieren(taste3, option, [&] { ++erster; });
    // Two ways to be refused: this key is taken elsewhere, while the other one is already held by
    // this table. Both print the same code.
    griffe.verweigern[{tasteL, ctrlCmd}] = plattform::Tastengriffe::belegt;
    ::testing::internal::CaptureStdout();
    anwendung.registrieren(taste3, option, [&] { ++zweiter; });
    anwendung.registrieren(tasteL, ctrlCmd, [] {});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Hotkey-Registrierung fehlgeschlagen: 10\nHotkey-Registrierung fehlgeschlagen: 10\n");
    EXPECT_EQ(tabelle.handler.size(), 1u);
    griffe.druecken(taste3, option);
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(zweiter, 0);
    suche.registrieren(esc, 0, [] {});
    // The two refused attempts used up 2 and 3.
    EXPECT_EQ(suche.eigeneIDs(), std::vector<std::uint32_t>{4});
}

TEST_F(GlobalHotkeyTest, UnregisteringTouchesOnlyTheOwnKeysAndEscWorksAgainAfterIt) {
    int lupe = 0, escs = 0;
    // Unregistering with nothing registered must do no harm.
    suche.alleAbmelden();
    anwendung.registrieren(taste3, option, [&] { ++lupe; });
    suche.registrieren(esc, 0, [&] { ++escs; });
    suche.alleAbmelden();
    EXPECT_TRUE(suche.eigeneIDs().empty());
    griffe.druecken(esc, 0);
    griffe.druecken(taste3, option);
    EXPECT_EQ(escs, 0);
    EXPECT_EQ(lupe, 1);

    suche.registrieren(esc, 0, [&] { ++escs; });
    griffe.druecken(esc, 0);
    EXPECT_EQ(escs, 1);
}

TEST_F(GlobalHotkeyTest, AHolderThatGoesGivesBackItsGrabsAndATableThatGoesItsReceiver) {
    int lupe = 0, kurz = 0;
    anwendung.registrieren(taste3, option, [&] { ++lupe; });
    {
        GlobalHotkey kurzlebig{tabelle};
        kurzlebig.registrieren(tasteL, ctrlCmd, [&] { ++kurz; });
        ASSERT_EQ(griffe.gegriffen.size(), 2u);
    }
    EXPECT_EQ(griffe.gegriffen.size(), 1u);
    EXPECT_EQ(tabelle.handler.size(), 1u);
    griffe.druecken(tasteL, ctrlCmd);
    griffe.druecken(taste3, option);
    EXPECT_EQ(kurz, 0);
    EXPECT_EQ(lupe, 1);

    // A table made later on the same keys takes over the presses; once it is gone, none reach it.
    plattform::FakeTastengriffe andere;
    {
        // At the end of the block the holder goes first and returns its key, then the table
        // removes its receiver from the grabber. Both are checked below.
        HotkeyTabelle frueher{andere};
        GlobalHotkey h{frueher};
        h.registrieren(taste3, option, [&] { ++kurz; });
    }
    EXPECT_TRUE(andere.gegriffen.empty());
    EXPECT_FALSE(andere.empfaenger.besetzt());
    HotkeyTabelle spaeter{andere};
    GlobalHotkey h{spaeter};
    h.registrieren(taste3, option, [&] { ++lupe; });
    andere.druecken(taste3, option);
    EXPECT_EQ(kurz, 0);
    EXPECT_EQ(lupe, 2);
}

TEST_F(GlobalHotkeyTest, EveryPressIsAnnouncedWithItsModifiersBeforeItsHandlerRuns) {
    std::vector<std::string> ablauf;
    // The hook gets the modifiers as a plain number: 0x800 appears as 2048 in the expected list.
    tabelle.beimDruck = [&](std::uint32_t modifikatoren) {
        ablauf.push_back("Druck " + std::to_string(modifikatoren));
    };
    anwendung.registrieren(taste3, option, [&] { ablauf.emplace_back("Lupe"); });
    suche.registrieren(esc, 0, [&] { ablauf.emplace_back("Esc"); });
    griffe.druecken(taste3, option);
    griffe.druecken(esc, 0);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Druck 2048", "Lupe", "Druck 0", "Esc"}));
}

TEST_F(GlobalHotkeyTest, AHandlerMayUnregisterItsOwnKey) {
    int escs = 0;
    suche.registrieren(esc, 0, [&] {
        ++escs;
        // The handler removes its own entry while it is still running, so the table must not rely
        // on that entry during or after the call. The second press then finds no handler.
        suche.alleAbmelden();
    });
    griffe.druecken(esc, 0);
    griffe.druecken(esc, 0);
    EXPECT_EQ(escs, 1);
}

}  // namespace
}  // namespace scanner
