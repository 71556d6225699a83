#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/fenster/lesebereich.h"
#include "browser/fenster/verzeichnisblase.h"
#include "browser/fenster/werkzeugleiste.h"
#include "fenster_hilfe.h"
#include "palette/schatten.h"
#include "panel/fenster/norm_overlay_panel.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "plattform/xtest/zugestellt.h"
#include "testhilfe/geduld.h"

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));

    panel::NormOverlayPanel ergebnis;
    ergebnis.setInhalt(new QLabel(QStringLiteral("§ 823 BGB")));
    ergebnis.setGeometry(300, 200, 300, 300);
    ergebnis.show();
    ASSERT_TRUE(warten([&] { return ergebnis.isVisible() && ergebnis.geometry() == QRect(300, 200, 300, 300); }));

    fenster.ergebnisfensterAnordnen(ergebnis);
    const QRect gesetzt = ergebnis.geometry();
    // Once the server has the move and has reported it back.
    testhilfe::XTestEingabe eingabe;
    testhilfe::zugestellt(eingabe);
    EXPECT_FALSE(ergebnis.contentModel().festgehalten());
    EXPECT_LE((ergebnis.geometry().topLeft() - gesetzt.topLeft()).manhattanLength(), 2);
    EXPECT_TRUE(warten([&] { return !fenster.frameGeometry().intersects(ergebnis.geometry()); }));
}

// A panel that keeps a margin around its paper for its shadow is arranged by its paper: it keeps
// its size and stands clear of the window.
TEST_F(GesetzesfensterX11, DasPanelMitSchattenrandBehaeltSeineGroesse) {
    Gesetzesfenster fenster(*m, {});
    fenster.setGeometry(100, 100, 700, 500);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));

    panel::NormOverlayPanel ergebnis({}, true);
    ergebnis.setInhalt(new QLabel(QStringLiteral("§ 823 BGB")));
    ergebnis.setGeometry(300, 200, 532, 332);
    ergebnis.show();
    ASSERT_TRUE(warten([&] { return ergebnis.isVisible() && ergebnis.geometry() == QRect(300, 200, 532, 332); }));

    fenster.ergebnisfensterAnordnen(ergebnis);
    EXPECT_EQ(ergebnis.geometry().size(), QSize(532, 332));
    EXPECT_TRUE(warten([&] {
        const int rand = palette::schattenBreite;
        return !fenster.frameGeometry().intersects(ergebnis.geometry().adjusted(rand, rand, -rand, -rand));
    }));
}

// The narrow window's table of contents floats over it until a click elsewhere or Escape; clicks
// on it stay in it, and a click on its button closes it rather than opening it again.
TEST_F(GesetzesfensterX11, DieBlaseSchliesstBeiEinemKlickDanebenOderEscape) {
    m->setStartHinweis(false);
    Gesetzesfenster fenster(*m, {});
    fenster.setGeometry(100, 100, 760, 640);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));
    fenster.activateWindow();
    auto* ansicht = fenster.ansicht();
    ASSERT_TRUE(warten([&] { return ansicht->schmal() && !m->gesetz().empty(); }));
    testhilfe::XTestEingabe eingabe;
    const auto klicken = [&](const QWidget* w, QPoint punkt) {
        const QPoint global = w->mapToGlobal(punkt);
        eingabe.zeigerBewegen(global.x(), global.y());
        eingabe.knopf(1, true);
        eingabe.knopf(1, false);
        eingabe.abgleichen();
    };
    auto* knopf = ansicht->werkzeugleiste()->verzeichnisKnopf();
    const auto oeffnen = [&] {
        klicken(knopf, knopf->rect().center());
        return warten([&] { return ansicht->verzeichnisOffen() && ansicht->verzeichnisblase()->isVisible(); });
    };

    ASSERT_TRUE(oeffnen());
    QWidget* blase = ansicht->verzeichnisblase();
    klicken(blase, QPoint(blase->width() / 2, Verzeichnisblase::rand / 2));
    testhilfe::zugestellt(eingabe);
    EXPECT_TRUE(ansicht->verzeichnisOffen());
    testhilfe::bildschirmSpeichern("gesetzesfenster_x11_blase.png", fenster.frameGeometry());

    klicken(ansicht->dokument(), ansicht->dokument()->rect().bottomLeft() + QPoint(40, -40));
    EXPECT_TRUE(warten([&] { return !ansicht->verzeichnisOffen() && !blase->isVisible(); }));

    ASSERT_TRUE(oeffnen());
    klicken(knopf, knopf->rect().center());
    EXPECT_TRUE(warten([&] { return !ansicht->verzeichnisOffen(); }));
    testhilfe::zugestellt(eingabe);
    EXPECT_FALSE(ansicht->verzeichnisOffen());

    ASSERT_TRUE(oeffnen());
    eingabe.tippen({XK_Escape});
    eingabe.abgleichen();
    EXPECT_TRUE(warten([&] { return !ansicht->verzeichnisOffen(); }));
}

}  // namespace
}  // namespace browser::fenster::test
