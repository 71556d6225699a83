/*
 * Runs the watcher against a real X server in real time: eingabe presses the keys, eingaben
 * reports them, and the callbacks count holds and taps. No duration is stored, so the default of
 * 0.5 s applies, and presses of 200 ms and 700 ms fall on either side of it.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QThread>

#include "basis/vorgaben.h"
#include "plattform/x11/x11_eingaben.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "scanner/option_key_watcher.h"

namespace scanner {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;

// The watcher on the real server, fed by a second client that types as a user would.
class OptionKeyWatcherX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eingaben.empfaengt());
        watcher.onHold = [this] { ++holds; };
        watcher.onTap = [this] { ++taps; };
        watcher.starten();
        ASSERT_TRUE(watcher.laeuft());
    }
    void TearDown() override { eingabe.abgleichen(); }

    // The condition is never true, so the full time passes. A plain sleep would not do, as the
    // watcher's timer needs the event loop.
    void pause(std::chrono::milliseconds dauer) {
        warten([] { return false; }, dauer);
    }
    // Holds Alt_L for the time, then releases it and lets the watcher see the release.
    void altHalten(std::chrono::milliseconds dauer) {
        eingabe.halten(XK_Alt_L, true);
        pause(dauer);
        eingabe.halten(XK_Alt_L, false);
        pause(300ms);
    }

    basis::SpeicherVorgaben vorgaben;
    testhilfe::XTestEingabe eingabe;
    plattform::x11::X11Eingaben eingaben;
    // The same object supplies both the sampled state and the raw input.
    OptionKeyWatcher watcher{vorgaben, eingaben, eingaben};
    int holds = 0;
    int taps = 0;
};

TEST_F(OptionKeyWatcherX11Test, AltHeldOpensOnceAndATapCloses) {
    altHalten(700ms);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(taps, 0);
    altHalten(200ms);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(OptionKeyWatcherX11Test, AltWithALetterDoesNothing) {
    // With the 160 ms before the letter, Alt is down for about 360 or 860 ms, which alone would be
    // a tap or a hold.
    for (auto dauer : {200ms, 700ms}) {
        eingabe.halten(XK_Alt_L, true);
        pause(160ms);
        eingabe.tippen({XK_a});
        pause(dauer);
        eingabe.halten(XK_Alt_L, false);
        pause(300ms);
    }
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(taps, 0);
}

TEST_F(OptionKeyWatcherX11Test, AltStaysAloneWithTheLocksOn) {
    // A lock adds its own bit to the modifier state, which must not count as a second modifier.
    // The second tap switches it off again before the next round.
    for (std::uint32_t sperre : {XK_Num_Lock, XK_Caps_Lock}) {
        SCOPED_TRACE(sperre);
        eingabe.tippen({sperre});
        const int vorher = holds;
        altHalten(700ms);
        eingabe.tippen({sperre});
        pause(200ms);
        EXPECT_EQ(holds, vorher + 1);
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(OptionKeyWatcherX11Test, AltGrNeitherOpensNorCloses) {
    for (auto dauer : {200ms, 700ms}) {
        eingabe.halten(XK_ISO_Level3_Shift, true);
        pause(dauer);
        eingabe.halten(XK_ISO_Level3_Shift, false);
        pause(300ms);
    }
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace scanner
