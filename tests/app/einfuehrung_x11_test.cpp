// The guide on a real X server: its test capture reads the real screen, and the try-out page
// follows the real Alt key.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/einfuehrung/einfuehrung_fenster.h"
#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app/einfuehrung/wahltaste_kappe.h"
#include "app/probeaufnahme.h"
#include "basis/vorgaben.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "plattform/x11/x11_eingaben.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using namespace std::chrono_literals;
using Schritt = EinfuehrungModel::Schritt;

// The guide over the real capture and the real key state.
struct EchteEinfuehrung {
    EchteEinfuehrung()
        : model(vorgaben, {.freigabeLautSystem = [] { return true; },
                           .probeaufnahme =
                               [this](std::function<void(bool)> fertig) {
                                   // The capture runs from the event loop, so its answer never
                                   // arrives inside the call that asked for it. The model has to
                                   // pass through its running state first, as with a slow system.
                                   QTimer::singleShot(0, [this, fertig = std::move(fertig)] {
                                       ++aufnahmen;
                                       fertig(app::probeaufnahme(aufnahme));
                                   });
                               }}),
          fenster(model, {.eingaben = eingaben, .infobereich = false, .fensterstapel = nullptr}) {
        // Together with the granted permission this rules out the relaunch state, so entering the
        // permission step leads straight to a capture.
        model.freigabeWirkt = [] { return true; };
    }

    // Members are built in this order, whatever the initializer list says. The settings, the
    // capture and the key state must exist before the model and the window that use them, and they
    // are destroyed after them.
    basis::SpeicherVorgaben vorgaben;
    plattform::x11::X11Bildschirmaufnahme aufnahme;
    plattform::x11::X11Eingaben eingaben;
    int aufnahmen = 0;
    EinfuehrungModel model;
    EinfuehrungFenster fenster;
};

TEST(EinfuehrungFenster, TheRealTestCaptureSucceedsAndTheGuideMovesOnByItself) {
    EchteEinfuehrung e;
    e.model.setSchritt(Schritt::freigabe);
    e.fenster.zeigen();
    ASSERT_TRUE(testhilfe::warten([&] { return e.model.probe() == EinfuehrungModel::Probe::gelungen; }));
    // Entering the step and showing the window must together cause one capture, not one each.
    EXPECT_EQ(e.aufnahmen, 1);
    EXPECT_TRUE(testhilfe::warten([&] { return e.model.schritt() == Schritt::ausprobieren; }));
    // The cast gives null for any other page, so this checks that the view followed the model to
    // the new step.
    EXPECT_EQ(dynamic_cast<AusprobierenSeite*>(e.fenster.ansicht().seite()) != nullptr, true);
}

TEST(EinfuehrungAnsicht, TheTryOutPageFollowsTheRealAltKeyAlone) {
    EchteEinfuehrung e;
    testhilfe::XTestEingabe tasten;
    e.model.setSchritt(Schritt::ausprobieren);
    e.fenster.zeigen();
    // The page is looked up again on each call, so the test holds no pointer to a page the view
    // may have replaced.
    const auto seite = [&] { return dynamic_cast<AusprobierenSeite*>(e.fenster.ansicht().seite()); };
    ASSERT_NE(seite(), nullptr);
    const auto gedrueckt = [&] { return e.fenster.ansicht().optionGehalten(); };

    // XK_VoidSymbol stands for no lock key. Alt counts only by itself: Shift beside it spoils it,
    // Num Lock does not, and the level 3 shift is not taken for Alt.
    const struct {
        std::vector<std::uint32_t> tasten;
        std::uint32_t sperre;
        bool gehalten;
    } faelle[] = {
        {{XK_Alt_L}, XK_VoidSymbol, true},
        {{XK_Alt_L, XK_Shift_L}, XK_VoidSymbol, false},
        {{XK_Alt_L}, XK_Num_Lock, true},
        {{XK_ISO_Level3_Shift}, XK_VoidSymbol, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tasten.size() << " keys, first " << f.tasten[0] << ", lock " << f.sperre);
        if (f.sperre != XK_VoidSymbol) tasten.tippen({f.sperre});
        for (auto t : f.tasten) tasten.halten(t, true);
        // For rows that expect false this is true at once, before the watcher has seen the keys.
        // The second check after the pause is the one that counts there.
        EXPECT_EQ(testhilfe::warten([&] { return gedrueckt() == f.gehalten; }), true);
        // Nothing changes its mind a few polls later: the watcher's timer, which polls far more
        // often, has run by the time a longer one has.
        testhilfe::fristAbwarten(250ms);
        EXPECT_EQ(gedrueckt(), f.gehalten);
        EXPECT_EQ(seite()->kappe()->gedrueckt(), f.gehalten);
        if (f.gehalten) {
            EXPECT_EQ(seite()->ueberschrift(), "Jetzt aufs Zitat klicken");
        }
        // The keys are pressed on the server itself and stay down until released, so each row has
        // to clean up before the next one starts.
        for (auto t = f.tasten.rbegin(); t != f.tasten.rend(); ++t) tasten.halten(*t, false);
        // A second tap switches the lock off again, so it does not leak into the next row.
        if (f.sperre != XK_VoidSymbol) tasten.tippen({f.sperre});
        EXPECT_TRUE(testhilfe::warten([&] { return !gedrueckt(); }));
        EXPECT_EQ(seite()->ueberschrift(), "Alt-Taste halten, auf ein Zitat klicken");
    }

    // A lookup result the program showed meanwhile.
    e.model.setHatNachgeschlagen(true);
    EXPECT_EQ(seite()->ueberschrift(), "Geschafft");
    EXPECT_TRUE(seite()->weiterKnopf()->isVisible());
    e.fenster.close();
}

}  // namespace
}  // namespace einfuehrung
