/*
 * Checks how an open tray menu treats key presses that belong to the global shortcuts. The menu
 * compares a press with its list of shortcuts; on a match it closes and passes the shortcut on
 * through a callback, and other presses stay with the menu. The last test installs the key-name
 * translator and holds Qt's text for a key sequence against the shortcut's own label, so that both
 * name the keys alike.
 */
#include "app/befehlsmenue.h"
#include "app/tastennamen.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include "testhilfe/geduld.h"

namespace app {
namespace {

using scanner::Kurzbefehl;

// The stored form: ⌃⌥M is Super+Alt+M here, ⌃⌘L Strg+Super+L.
const Kurzbefehl lupe{46, Kurzbefehl::control | Kurzbefehl::option, "⌃⌥M"};
const Kurzbefehl ablage{37, Kurzbefehl::control | Kurzbefehl::command, "⌃⌘L"};

// The symbol goes in as the native virtual key and nativ as the native modifier mask; the Caps
// Lock row sets 0x2 there and gives the capital's symbol.
QKeyEvent druck(int taste, Qt::KeyboardModifiers mods, std::uint32_t symbol, std::uint32_t nativ = 0) {
    return QKeyEvent(QEvent::KeyPress, taste, mods, 0, symbol, nativ);
}

// The modifiers must match exactly: one missing, as in Alt+M, or one too many, as in
// Super+Alt+Umschalt+M, keeps the press in the menu. Lock keys don't count.
TEST(Befehlsmenue, LetsTheGlobalShortcutsPassWhateverTheLocksAndKeepsItsOwnKeys) {
    Befehlsmenue menue;
    menue.globaleBefehle = {lupe, ablage};
    const struct {
        const char* was;
        QKeyEvent ereignis;
        bool durch;
    } faelle[] = {
        {"Super+Alt+M", druck(Qt::Key_M, Qt::MetaModifier | Qt::AltModifier, XK_m), true},
        {"Super+Alt+M with Caps Lock", druck(Qt::Key_M, Qt::MetaModifier | Qt::AltModifier, XK_M, 0x2), true},
        {"Strg+Super+L", druck(Qt::Key_L, Qt::ControlModifier | Qt::MetaModifier, XK_l), true},
        {"Alt+M", druck(Qt::Key_M, Qt::AltModifier, XK_m), false},
        {"Strg+L opens the law browser", druck(Qt::Key_L, Qt::ControlModifier, XK_l), false},
        {"Super+Alt+Umschalt+M", druck(Qt::Key_M, Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier, XK_M), false},
        {"M", druck(Qt::Key_M, Qt::NoModifier, XK_m), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(menue.laesstDurch(f.ereignis), f.durch);
    }
    menue.globaleBefehle.clear();
    // The very press that passed as the first row is now held back, so the list alone decides.
    EXPECT_FALSE(menue.laesstDurch(faelle[0].ereignis));
}

TEST(Befehlsmenue, APassedPressClosesTheMenuAndReachesTheShortcut) {
    Befehlsmenue menue;
    menue.addAction("Lupe einblenden");
    menue.globaleBefehle = {lupe, ablage};
    std::vector<Kurzbefehl> erhalten;
    menue.weitergeben = [&](const Kurzbefehl& k) { erhalten.push_back(k); };
    menue.popup({100, 100});
    ASSERT_TRUE(menue.isVisible());

    auto ereignis = druck(Qt::Key_L, Qt::ControlModifier | Qt::MetaModifier, XK_l);
    QCoreApplication::sendEvent(&menue, &ereignis);
    EXPECT_FALSE(menue.isVisible());
    // The menu is closed when sendEvent returns, but the callback may come later from the event
    // loop, hence the wait.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return !erhalten.empty(); }));
    // Exactly one call, so one press can't trigger the lookup twice.
    ASSERT_EQ(erhalten.size(), 1u);
    EXPECT_EQ(erhalten[0].keyCode, ablage.keyCode);
    EXPECT_EQ(erhalten[0].modifiers, ablage.modifiers);
}

TEST(Befehlsmenue, TheMenusOwnKeysAreNamedLikeTheGlobalShortcuts) {
    Tastennamen namen;
    // Qt asks installed translators for its key names, so the translator has to be in place before
    // toString runs.
    QCoreApplication::installTranslator(&namen);
    // Qt writes Super first, the shortcuts last; the menus' own keys take no Super.
    for (const Kurzbefehl& k : {Kurzbefehl{20, Kurzbefehl::option, "⌥3"},
                                Kurzbefehl{96, Kurzbefehl::command | Kurzbefehl::shift, "⇧⌘F5"},
                                Kurzbefehl{117, Kurzbefehl::command | Kurzbefehl::option, "⌥⌘⌦"},
                                Kurzbefehl{49, Kurzbefehl::command, "⌘Leertaste"}}) {
        SCOPED_TRACE(k.anzeige);
        EXPECT_EQ(k.tastenfolge().toString(QKeySequence::NativeText).toStdString(), k.beschriftung());
    }
    EXPECT_EQ(QKeySequence(QStringLiteral("Meta+M")).toString(QKeySequence::NativeText), "Super+M");
    // Taken out before namen goes out of scope; the check after it shows that Qt's own names are
    // back.
    QCoreApplication::removeTranslator(&namen);
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+L")).toString(QKeySequence::NativeText), "Ctrl+L");
}

}  // namespace
}  // namespace app
