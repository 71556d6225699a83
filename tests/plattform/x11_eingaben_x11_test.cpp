/*
 * Feeds synthetic keys, buttons and pointer moves to the X server through one object and checks
 * what X11Eingaben makes of them: the time of the last ordinary key press, the current modifiers
 * and buttons, and the clicks passed to a receiver. Input and observer are separate objects, so
 * each test first lets the server handle the input and then reads the events before it checks a
 * stamp.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QThread>
#include <vector>

#include "plattform/x11/x11_eingaben.h"
#include "plattform/xtest/xtest_eingabe.h"

namespace plattform::x11 {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;

class X11EingabenTest : public ::testing::Test {
protected:
    // Without event reception the checks that expect no stamp would pass for the wrong reason.
    void SetUp() override { ASSERT_TRUE(eingaben.empfaengt()); }

    // Lets the events reach us: once the server has handled the input, the query reads what came
    // before its answer.
    void nachlesen() {
        eingabe.abgleichen();
        eingaben.abfragen();
    }

    testhilfe::XTestEingabe eingabe;
    X11Eingaben eingaben;
};

TEST_F(X11EingabenTest, OnlyPressesOfOrdinaryKeysAreStamped) {
    EXPECT_FALSE(eingaben.letzterTastendruck());
    for (std::uint32_t modifikator :
         {XK_Alt_L, XK_Shift_L, XK_Control_L, XK_Super_L, XK_ISO_Level3_Shift, XK_Caps_Lock, XK_Num_Lock}) {
        SCOPED_TRACE(modifikator);
        eingabe.tippen({modifikator});
        nachlesen();
        EXPECT_FALSE(eingaben.letzterTastendruck());
    }
    // Caps Lock and Num Lock were toggled once: switch them off again.
    eingabe.tippen({XK_Caps_Lock});
    eingabe.tippen({XK_Num_Lock});

    // Taken before the press, so that the stamp can be bounded from both sides.
    const auto vorher = std::chrono::steady_clock::now();
    eingabe.tippen({XK_a});
    nachlesen();
    ASSERT_TRUE(eingaben.letzterTastendruck());
    EXPECT_GE(*eingaben.letzterTastendruck(), vorher);
    EXPECT_LE(*eingaben.letzterTastendruck(), std::chrono::steady_clock::now());
}

TEST_F(X11EingabenTest, AHeldKeyIsStampedOnceAndNotAtEveryRepeat) {
    eingabe.halten(XK_b, true);
    nachlesen();
    ASSERT_TRUE(eingaben.letzterTastendruck());
    const auto erster = *eingaben.letzterTastendruck();
    // A repeat arrives as another press of the key that is down, at a later time.
    warten([&] { return std::chrono::steady_clock::now() > erster; });
    // Pressed again without a release in between, which is how the test imitates a repeat.
    eingabe.halten(XK_b, true);
    nachlesen();
    eingabe.halten(XK_b, false);
    nachlesen();
    EXPECT_EQ(eingaben.letzterTastendruck(), erster);

    eingabe.tippen({XK_b});
    nachlesen();
    // After the release the same key counts as a new press and gets a later stamp.
    EXPECT_GT(eingaben.letzterTastendruck(), erster);
}

TEST_F(X11EingabenTest, TheStateCountsModifiersAndButtonsButNeverTheLocks) {
    struct Fall {
        std::vector<std::uint32_t> tasten;
        std::uint16_t modifikatoren;
    };
    const std::vector<Fall> faelle{
        {{}, 0},
        {{XK_Alt_L}, Eingabestand::alt},
        {{XK_Shift_L}, Eingabestand::umschalt},
        {{XK_Control_L}, Eingabestand::strg},
        {{XK_Super_L}, Eingabestand::super},
        {{XK_ISO_Level3_Shift}, Eingabestand::altGr},
        {{XK_Alt_L, XK_Shift_L}, Eingabestand::alt | Eingabestand::umschalt},
    };
    // XK_VoidSymbol marks the round without a lock. The other rounds tap the lock before and after
    // the cases, so it is on throughout and off again for the next round.
    for (std::uint32_t sperre : {XK_VoidSymbol, XK_Num_Lock, XK_Caps_Lock}) {
        if (sperre != XK_VoidSymbol) eingabe.tippen({sperre});
        for (const auto& fall : faelle) {
            SCOPED_TRACE(testing::Message() << "lock " << sperre << ", keys " << fall.tasten.size() << ", first "
                                            << (fall.tasten.empty() ? 0 : fall.tasten[0]));
            for (auto t : fall.tasten) eingabe.halten(t, true);
            // The state has to be read while the keys are down; they are let go before the checks,
            // last pressed first.
            const Eingabestand stand = eingaben.abfragen();
            for (auto t = fall.tasten.rbegin(); t != fall.tasten.rend(); ++t) eingabe.halten(*t, false);
            EXPECT_EQ(stand.modifikatoren, fall.modifikatoren);
            // True for the Alt case alone: with Alt and Shift together altAllein must be false,
            // and a lock that is on must not change the answer.
            EXPECT_EQ(stand.altAllein(), fall.modifikatoren == Eingabestand::alt);
            EXPECT_FALSE(stand.knopfGedrueckt);
        }
        if (sperre != XK_VoidSymbol) eingabe.tippen({sperre});
    }

    for (int knopf : {1, 2, 3}) {
        SCOPED_TRACE(knopf);
        eingabe.knopf(knopf, true);
        EXPECT_TRUE(eingaben.abfragen().knopfGedrueckt);
        eingabe.knopf(knopf, false);
        EXPECT_FALSE(eingaben.abfragen().knopfGedrueckt);
    }
}

TEST_F(X11EingabenTest, EveryButtonPressReachesTheReceiverWithThePointerButWheelStepsDoNot) {
    std::vector<QPoint> klicks;
    eingaben.knopfempfaengerSetzen([&](QPoint p) { klicks.push_back(p); });
    eingabe.zeigerBewegen(300, 200);
    // X11 reports wheel steps as presses of buttons 4 and 5. They come first, at the same position
    // as the real click, so a step let through would add an entry to the list.
    for (int knopf : {4, 5}) {
        eingabe.knopf(knopf, true);
        eingabe.knopf(knopf, false);
    }
    eingabe.knopf(1, true);
    eingabe.knopf(1, false);
    // The position is asked for when the press is read, so the pointer stays until then.
    EXPECT_TRUE(warten([&] { return !klicks.empty(); }));
    // A second position shows that the pointer is asked for anew at each press.
    eingabe.zeigerBewegen(40, 900);
    eingabe.knopf(3, true);
    eingabe.knopf(3, false);
    EXPECT_TRUE(warten([&] { return klicks.size() >= 2; }));
    // Reads whatever is still on its way, so that a surplus click would spoil the exact
    // comparison.
    nachlesen();
    EXPECT_EQ(klicks, (std::vector<QPoint>{{300, 200}, {40, 900}}));
}

}  // namespace
}  // namespace plattform::x11
