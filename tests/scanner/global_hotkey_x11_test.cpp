#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>
#include <memory>

#include "plattform/x11/x11_tastengriffe.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "plattform/xtest/zugestellt.h"
#include "scanner/global_hotkey.h"
#include "testhilfe/geduld.h"

namespace scanner {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;

constexpr std::uint32_t taste3 = 20, tasteL = 37, esc = 53, option = 0x800, ctrlCmd = 0x1100;

class GlobalHotkeyX11Test : public ::testing::Test {
protected:
    // Counts the handler's runs and whether each ran on the main thread.
    std::function<void()> zaehler(int& n) {
        return [&n, this] {
            ++n;
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++fremdeThreads;
        };
    }
    // Presses the keys and lets the queued handlers run; true when `n` reached `soll` and stayed there.
    bool druecken(std::initializer_list<std::uint32_t> tasten, int& n, int soll) {
        eingabe.tippen(tasten);
        const bool erreicht = warten([&] { return n >= soll; });
        // A second run would have come with the events the program has by now.
        testhilfe::zugestellt(eingabe);
        return erreicht && n == soll;
    }

    testhilfe::XTestEingabe eingabe;
    plattform::x11::X11Tastengriffe griffe;
    HotkeyTabelle tabelle{griffe};
    GlobalHotkey anwendung{tabelle};
    GlobalHotkey suche{tabelle};
    int fremdeThreads = 0;
};

TEST_F(GlobalHotkeyX11Test, AltThreeRunsItsHandlerOnceOnTheMainThreadWhateverTheLocks) {
    int n = 0;
    anwendung.registrieren(taste3, option, zaehler(n));
    ASSERT_EQ(anwendung.eigeneIDs().size(), 1u);
    EXPECT_TRUE(druecken({XK_Alt_L, XK_3}, n, 1));
    // Without Alt the key is not ours.
    EXPECT_TRUE(druecken({XK_3}, n, 1));
    for (std::uint32_t sperre : {XK_Num_Lock, XK_Caps_Lock}) {
        SCOPED_TRACE(sperre);
        eingabe.tippen({sperre});
        const int vorher = n;
        EXPECT_TRUE(druecken({XK_Alt_L, XK_3}, n, vorher + 1));
        eingabe.tippen({sperre});
    }
    EXPECT_EQ(fremdeThreads, 0);
}

TEST_F(GlobalHotkeyX11Test, ASecondRegistrationOfAHeldKeyIsRefusedAndTheFirstKeepsWorking) {
    int erster = 0, zweiter = 0;
    anwendung.registrieren(taste3, option, zaehler(erster));
    ::testing::internal::CaptureStdout();
    suche.registrieren(taste3, option, zaehler(zweiter));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hotkey-Registrierung fehlgeschlagen: 10\n");
    EXPECT_TRUE(suche.eigeneIDs().empty());
    EXPECT_TRUE(druecken({XK_Alt_L, XK_3}, erster, 1));
    EXPECT_EQ(zweiter, 0);
}

TEST_F(GlobalHotkeyX11Test, AKeyAnotherClientGrabbedFirstIsRefusedAndUsesUpItsIdentifier) {
    auto* fremd = eingabe.verbindung();
    const auto l = eingabe.tastencode(XK_l);
    const auto maske = static_cast<std::uint16_t>(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4);
    std::free(xcb_request_check(
        fremd, xcb_grab_key_checked(fremd, 0, eingabe.wurzel(), maske, l, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

    const auto fehlgeschlagen = tabelle.naechsteKennung;
    ::testing::internal::CaptureStdout();
    anwendung.registrieren(tasteL, ctrlCmd, [] {});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hotkey-Registrierung fehlgeschlagen: 10\n");
    EXPECT_TRUE(anwendung.eigeneIDs().empty());
    EXPECT_TRUE(tabelle.handler.empty());

    int n = 0;
    anwendung.registrieren(taste3, option, zaehler(n));
    EXPECT_EQ(anwendung.eigeneIDs(), std::vector<std::uint32_t>{fehlgeschlagen + 1});
    // The refused grab left none of its lock combinations behind: the other client can let go
    // and grab them all again.
    xcb_ungrab_key(fremd, l, eingabe.wurzel(), maske);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> fehler(
        xcb_request_check(fremd, xcb_grab_key_checked(fremd, 0, eingabe.wurzel(), maske | XCB_MOD_MASK_LOCK, l,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
        &std::free);
    EXPECT_EQ(fehler, nullptr);
    EXPECT_TRUE(druecken({XK_Alt_L, XK_3}, n, 1));
}

TEST_F(GlobalHotkeyX11Test, AKeyOutsideTheTableIsRefusedWithTwo) {
    ::testing::internal::CaptureStdout();
    anwendung.registrieren(10, 0, [] {});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hotkey-Registrierung fehlgeschlagen: 2\n");
}

TEST_F(GlobalHotkeyX11Test, UnregisteringEscLeavesAltThreeAndGivesEscBackToTheFocusedClient) {
    eingabe.fokusFenster();
    int drei = 0, escs = 0;
    anwendung.registrieren(taste3, option, zaehler(drei));
    suche.registrieren(esc, 0, zaehler(escs));
    EXPECT_TRUE(druecken({XK_Escape}, escs, 1));
    EXPECT_FALSE(eingabe.tasteEmpfangen(XK_Escape, 50ms));

    suche.alleAbmelden();
    // The server has let go of the key before the next one is typed.
    QGuiApplication::sync();
    eingabe.tippen({XK_Escape});
    EXPECT_TRUE(eingabe.tasteEmpfangen(XK_Escape, std::chrono::milliseconds(testhilfe::geduldMs)));
    EXPECT_EQ(escs, 1);
    EXPECT_TRUE(druecken({XK_Alt_L, XK_3}, drei, 1));

    // The same instance takes Esc again right after letting it go.
    suche.registrieren(esc, 0, zaehler(escs));
    EXPECT_TRUE(druecken({XK_Escape}, escs, 2));
}

}  // namespace
}  // namespace scanner
