// The delegate over the real desktop of an X server: global shortcuts grabbed on the root window,
// the clipboard, the magnifier's overlays.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>

#include "app/app_delegate.h"
#include "app_x11_hilfe.h"
#include "basis/vorgaben.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "plattform/xtest/zugestellt.h"
#include "testhilfe/geduld.h"
#include "testhilfe/echte_bibliothek.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;

class AppX11Test : public ::testing::Test, protected X11Schreibtisch {
protected:
    void starten() {
        delegat = std::make_unique<AppDelegate>(umgebung());
        delegat->starten();
    }
    void TearDown() override {
        if (!delegat) return;
        delegat->scanner()->stoppen();
        delegat->scanner()->panelVerbergen();
    }
    bool lupeOffen() { return delegat->scanner()->isScanning; }
};

TEST_F(AppX11Test, TheClipboardShortcutLooksUpTheCopiedCitation) {
    starten();
    QGuiApplication::clipboard()->setText(QStringLiteral("§ 823 Abs. 1 BGB"));
    eingabe.tippen({XK_Control_L, XK_Super_L, XK_l});
    auto& panel = delegat->scanner()->panel();
    ASSERT_TRUE(warten([&] { return panel.isVisible() && !panel.contentModel().entries().empty(); }));
    EXPECT_EQ(panel.contentModel().entries().front().label, "§ 823 BGB");
}

TEST_F(AppX11Test, TheMagnifierShortcutTogglesAndAChangedOneReplacesItAtOnce) {
    starten();
    eingabe.tippen({XK_Alt_L, XK_3});
    ASSERT_TRUE(warten([&] { return lupeOffen(); }));
    eingabe.tippen({XK_Alt_L, XK_3});
    ASSERT_TRUE(warten([&] { return !lupeOffen(); }));

    scanner::Kurzbefehl::speichern(vorgaben, scanner::Kurzbefehl::Platz::lupe,
                                   {46, scanner::Kurzbefehl::control | scanner::Kurzbefehl::option, "⌃⌥M"});
    delegat->einstellungenAnwenden();
    eingabe.tippen({XK_Alt_L, XK_3});
    testhilfe::zugestellt(eingabe);
    EXPECT_FALSE(lupeOffen());
    eingabe.tippen({XK_Super_L, XK_Alt_L, XK_m});
    EXPECT_TRUE(warten([&] { return lupeOffen(); }));
    EXPECT_EQ(Programmmenues::eintragMitTag(*delegat->menues().statusmenue(), Programmmenues::tagLupe)->text(),
              "Lupe einblenden\tAlt+Super+M");
}

TEST_F(AppX11Test, AltThreeTypedQuicklyOpensTheMagnifierAndLettingGoOfAltLeavesItOpen) {
    starten();
    // Alt, 3 at once, then Alt held on for a while shorter than the hold: from about one sample
    // on, the Alt poll sees Alt alone with no key after it and would take the release for a tap.
    for (const auto altDanach : {0ms, 40ms, 90ms, 150ms, 250ms}) {
        for (int runde = 0; runde < 2; ++runde) {
            SCOPED_TRACE(std::to_string(altDanach.count()) + " ms, Runde " + std::to_string(runde));
            eingabe.halten(XK_Alt_L, true);
            eingabe.tippen({XK_3});
            warten([] { return false; }, altDanach);
            eingabe.halten(XK_Alt_L, false);
            ASSERT_TRUE(warten([&] { return lupeOffen(); }));
            // Several samples after the release: a tap would have closed it by now, since the Alt
            // poll's timer runs far more often than one of this length.
            testhilfe::fristAbwarten(400ms);
            EXPECT_TRUE(lupeOffen());
            delegat->scanner()->stoppen();
        }
    }
}

TEST_F(AppX11Test, ACombinationAnotherClientGrabbedFirstIsReportedRefused) {
    auto* fremd = eingabe.verbindung();
    const auto maske = static_cast<std::uint16_t>(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4);
    std::free(xcb_request_check(fremd, xcb_grab_key_checked(fremd, 0, eingabe.wurzel(), maske, eingabe.tastencode(XK_l),
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
    eingabe.abgleichen();
    ::testing::internal::CaptureStdout();
    starten();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hotkey-Registrierung fehlgeschlagen: 10\n");
    EXPECT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[0], (scanner::Registrierung{true, 0}));
    EXPECT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[1], (scanner::Registrierung{false, 10}));
}

}  // namespace
}  // namespace app
