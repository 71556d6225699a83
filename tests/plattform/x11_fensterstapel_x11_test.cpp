/*
 * Checks the window stack read from the X server: shown windows come front first, with process,
 * bounds and layer. The test shows an ordinary window, one that stays on top and a tool tip, keeps
 * a fourth hidden, and then looks them up in a single snapshot of the list.
 */
#include "plattform/x11/x11_fensterstapel.h"
#include "testhilfe/geduld.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace plattform::x11 {
namespace {

TEST(X11Fensterstapel, ListsShownWindowsFrontFirstWithTheirProcessBoundsAndLayer) {
    X11Fensterstapel stapel;
    EXPECT_FALSE(stapel.einstellungsprogrammVorn());

    // Frameless, so the bounds reported can equal the geometry set here, without decoration added.
    QWidget hinten(nullptr, Qt::Window | Qt::FramelessWindowHint);
    hinten.setGeometry(100, 120, 300, 200);
    QWidget oben(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    oben.setGeometry(150, 160, 240, 90);
    QWidget tipp(nullptr, Qt::ToolTip);
    tipp.setGeometry(400, 400, 80, 20);
    QWidget versteckt(nullptr, Qt::Window | Qt::FramelessWindowHint);
    versteckt.setGeometry(10, 10, 50, 50);
    hinten.show();
    // Each window must be exposed before the next is shown, and all of them before the list is
    // taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hinten, testhilfe::geduldMs));
    oben.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&oben, testhilfe::geduldMs));
    tipp.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tipp, testhilfe::geduldMs));

    const auto liste = stapel.fenster();
    ASSERT_TRUE(liste);
    // Yields the index in the list, where a smaller one is nearer the front, or nothing if the
    // window is missing.
    const auto stelle = [&](const QWidget& w) {
        for (std::size_t i = 0; i < liste->size(); ++i)
            if ((*liste)[i].nummer == w.winId()) return std::optional(i);
        return std::optional<std::size_t>();
    };
    const auto h = stelle(hinten);
    const auto o = stelle(oben);
    // Qt hands a tool tip a native window of its own; it is found where it was put.
    const auto t = [&] {
        for (std::size_t i = 0; i < liste->size(); ++i)
            if ((*liste)[i].rahmen == QRect(400, 400, 80, 20)) return std::optional(i);
        return std::optional<std::size_t>();
    }();
    ASSERT_TRUE(h && o && t);
    // winId would create a native window for a widget that has none, so internalWinId is asked
    // first.
    EXPECT_FALSE(versteckt.internalWinId() && stelle(versteckt));
    EXPECT_LT(*o, *h);
    const auto& hf = (*liste)[*h];
    const auto& of = (*liste)[*o];
    EXPECT_EQ(hf.prozess, QCoreApplication::applicationPid());
    EXPECT_EQ(hf.rahmen, QRect(100, 120, 300, 200));
    EXPECT_EQ(hf.ebene, 0);
    EXPECT_EQ(of.rahmen, QRect(150, 160, 240, 90));
    EXPECT_EQ(of.ebene, 3);
    // A tool tip bypasses the window manager: above every layer that could cover a window.
    EXPECT_GT((*liste)[*t].ebene, 19);
}

}  // namespace
}  // namespace plattform::x11
