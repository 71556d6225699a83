/*
 * Types key combinations through XTest into a focused Qt widget and checks which Kurzbefehl comes
 * out of each resulting key event. The widget appends one entry per press of a key that is no
 * modifier, nullopt included, so the position in its list ties a press to its expected value. The
 * waits for the list to grow keep the checks behind the delivery of the events.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "plattform/xtest/xtest_eingabe.h"
#include "scanner/kurzbefehl.h"

namespace scanner {
namespace {

using testhilfe::warten;

// Records what the shortcut recorder would make of each press it receives from the X server.
class Aufnehmer : public QWidget {
public:
    std::vector<std::optional<Kurzbefehl>> gedrueckt;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Modifiers leave no entry; otherwise Ctrl+Shift+F5 would add three and the test's index
        // would no longer match its case.
        switch (e->key()) {
            case Qt::Key_Control:
            case Qt::Key_Shift:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_Super_L:
            case Qt::Key_CapsLock:
                return;
            default:
                gedrueckt.push_back(Kurzbefehl::ausEreignis(*e));
        }
    }
};

TEST(KurzbefehlX11, TypedShortcutsAreRecordedAsStored) {
    testhilfe::XTestEingabe eingabe;
    Aufnehmer aufnehmer;
    aufnehmer.setGeometry(100, 100, 200, 100);
    aufnehmer.show();
    ASSERT_TRUE(warten([&] { return aufnehmer.isVisible(); }));
    eingabe.zeigerBewegen(200, 150);
    // Key events go to the window with the X focus, so it is set before the first key is sent.
    xcb_set_input_focus(eingabe.verbindung(), XCB_INPUT_FOCUS_POINTER_ROOT,
                        static_cast<xcb_window_t>(aufnehmer.winId()), XCB_CURRENT_TIME);
    eingabe.abgleichen();

    struct Fall {
        std::vector<std::uint32_t> tasten;
        std::optional<Kurzbefehl> erwartet;
    };
    // Ctrl is stored as 0x100, Shift as 0x200, Alt as 0x800 and Super as 0x1000, so Ctrl+Super+L
    // gives 0x1100.
    const std::vector<Fall> faelle{
        {{XK_Control_L, XK_Shift_L, XK_F5}, Kurzbefehl{96, 0x300, "⇧⌘F5"}},
        {{XK_Alt_L, XK_3}, Kurzbefehl{20, 0x800, "⌥3"}},
        {{XK_Control_L, XK_Super_L, XK_l}, Kurzbefehl{37, 0x1100, "⌃⌘L"}},
        {{XK_Super_L, XK_Alt_L, XK_space}, Kurzbefehl{49, 0x1800, "⌃⌥Leertaste"}},
        {{XK_Control_L, XK_Shift_L, XK_l}, Kurzbefehl{37, 0x300, "⇧⌘L"}},
        {{XK_l}, std::nullopt},
        {{XK_Shift_L, XK_l}, std::nullopt},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        for (auto t : faelle[i].tasten) eingabe.halten(t, true);
        for (auto t = faelle[i].tasten.rbegin(); t != faelle[i].tasten.rend(); ++t) eingabe.halten(*t, false);
        ASSERT_TRUE(warten([&] { return aufnehmer.gedrueckt.size() > i; }));
        EXPECT_EQ(aufnehmer.gedrueckt[i], faelle[i].erwartet);
    }
    // Caps Lock on: L alone is still no shortcut, and with Ctrl it is the L key.
    eingabe.tippen({XK_Caps_Lock});
    eingabe.tippen({XK_l});
    eingabe.tippen({XK_Control_L, XK_l});
    // The lock is state of the X server and would outlive this test if left on.
    eingabe.tippen({XK_Caps_Lock});
    // Seven cases plus two typed letters: nine entries, none of them from a Caps Lock press.
    ASSERT_TRUE(warten([&] { return aufnehmer.gedrueckt.size() == faelle.size() + 2; }));
    EXPECT_EQ(aufnehmer.gedrueckt[faelle.size()], std::nullopt);
    EXPECT_EQ(aufnehmer.gedrueckt[faelle.size() + 1], (Kurzbefehl{37, 0x100, "⌘L"}));
}

}  // namespace
}  // namespace scanner
