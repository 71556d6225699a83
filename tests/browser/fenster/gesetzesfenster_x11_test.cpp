#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "browser/fenster/gesetzesfenster.h"
#include "fenster_hilfe.h"
#include "panel/fenster/norm_overlay_panel.h"
#include "plattform/xtest/xtest_eingabe.h"

namespace browser::fenster::test {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;

using GesetzesfensterX11 = KleineBibliothek;

// The X server reports the panel's move after the arrangement set it: that report is no move by the
// user, so the panel stays unpinned, where it was put, and no longer over the window.
TEST_F(GesetzesfensterX11, DasPanelBleibtNachDemAnordnenLose) {
    Gesetzesfenster fenster(*m, {});
    fenster.setGeometry(100, 100, 700, 500);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    panel::NormOverlayPanel ergebnis;
    ergebnis.setInhalt(new QLabel(QStringLiteral("§ 823 BGB")));
    ergebnis.setGeometry(300, 200, 300, 300);
    ergebnis.show();
    ASSERT_TRUE(warten([&] { return ergebnis.isVisible() && ergebnis.geometry() == QRect(300, 200, 300, 300); }));

    fenster.ergebnisfensterAnordnen(ergebnis);
    const QRect gesetzt = ergebnis.geometry();
    warten([] { return false; }, 500ms);
    EXPECT_FALSE(ergebnis.contentModel().festgehalten());
    EXPECT_LE((ergebnis.geometry().topLeft() - gesetzt.topLeft()).manhattanLength(), 2);
    EXPECT_TRUE(warten([&] { return !fenster.frameGeometry().intersects(ergebnis.geometry()); }));
}

}  // namespace
}  // namespace browser::fenster::test
