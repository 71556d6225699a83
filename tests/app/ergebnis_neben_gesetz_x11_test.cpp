// The result panel beside the law browser that its "Im Gesetz nachschlagen" opened, on a desktop
// with a window manager and a compositor that draws shadows of its own, light and dark.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/app_delegate.h"
#include "app_x11_hilfe.h"
#include "browser/fenster/gesetz_kopf.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/wortsuch_feld.h"
#include "palette/schatten.h"
#include "panel/views/kopf_knopf.h"
#include "plattform/arbeitsplatz/arbeitsplatz.h"
#include "plattform/xtest/zugestellt.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/geduld.h"
#include "testhilfe/x11_bildschirm.h"

namespace app {
namespace {

using testhilfe::warten;

using ErgebnisNebenGesetzX11 = GesehenesProgrammX11;

// The panel keeps its size: a window grown by its shadow's margin left the paper's shadow
// outlining an empty box beside and below the content.
TEST_F(ErgebnisNebenGesetzX11, OpeningTheLawKeepsThePanelsSizeAndLeavesNoBoxBesideIt) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor(true);
        testhilfe::Farbschema schema(dunkel);
        const QColor seitenfarbe = dunkel ? QColor(30, 30, 30) : QColor(Qt::white);
        QWidget seite;
        seite.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        seite.setStyleSheet(QString("background: %1").arg(seitenfarbe.name()));
        seite.setGeometry(QRect(QPoint(), testhilfe::x11Bildschirm));
        seite.show();
        seite.lower();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite, testhilfe::geduldMs));

        auto u = umgebung();
        u.compositor = true;
        delegat = std::make_unique<AppDelegate>(u);
        delegat->starten();
        // The law browser of an ordinary start stands away from where the panel opens.
        if (auto* gesetze = delegat->fenster().gesetzesfenster()) gesetze->hide();
        eingabe.zeigerBewegen(1000, 250);
        testhilfe::zugestellt(eingabe);
        QGuiApplication::clipboard()->setText(QStringLiteral("§ 823 Abs. 1 BGB"));
        delegat->lookupClipboard();
        auto& panel = delegat->scanner()->panel();
        ASSERT_TRUE(warten([&] { return panel.isVisible() && !panel.contentModel().entries().empty(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testhilfe::geduldMs));
        const QSize groesse = panel.size();

        // The button is clicked once the screen shows it, as a user sees it first.
        panel::views::KopfKnopf* nachschlagen = nullptr;
        ASSERT_TRUE(warten([&] {
            for (auto* k : panel.findChildren<panel::views::KopfKnopf*>())
                if (k->toolTip() == QStringLiteral("Das Gesetz mit dieser Norm in der App öffnen") && k->isVisible())
                    nachschlagen = k;
            if (!nachschlagen) return false;
            const QRect r(nachschlagen->mapToGlobal(QPoint()), nachschlagen->size());
            const QImage bild =
                QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
            int hellste = 0, dunkelste = 255;
            for (int x = 0; x < bild.width(); ++x) {
                const int g = qGreen(bild.pixel(x, bild.height() / 2));
                hellste = std::max(hellste, g);
                dunkelste = std::min(dunkelste, g);
            }
            return hellste - dunkelste > 80;
        }));
        const QPoint knopf = nachschlagen->mapToGlobal(nachschlagen->rect().center());
        eingabe.zeigerBewegen(knopf.x(), knopf.y());
        eingabe.knopf(1, true);
        eingabe.knopf(1, false);
        auto* gesetze = delegat->fenster().gesetzesfenster();
        ASSERT_TRUE(warten([&] { return gesetze && gesetze->isVisible() && gesetze->windowHandle()->isExposed(); }));
        ASSERT_TRUE(panel.contentModel().festgehalten());
        testhilfe::zugestellt(eingabe);
        EXPECT_EQ(panel.size(), groesse);

        // Beyond the paper's own faint shadow, right of and below the paper as it was shown, the
        // page keeps its colour.
        const int rand = palette::schattenBreite;
        const QRect papier(panel.geometry().topLeft() + QPoint(rand, rand), groesse - QSize(2 * rand, 2 * rand));
        const int seitenwert = seitenfarbe.green();
        int abweichung = 0;
        const bool frei = warten([&] {
            const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            abweichung = 0;
            for (int d = rand + 2; d <= 2 * rand + 12; d += 2) {
                for (const QPoint& p : {QPoint(papier.right() + d, papier.center().y()),
                                        QPoint(papier.center().x(), papier.bottom() + d)})
                    abweichung = std::max(abweichung, std::abs(qGreen(schirm.pixel(p)) - seitenwert));
            }
            return abweichung <= 3;
        });
        testhilfe::bildschirmSpeichern(dunkel ? "ergebnis_neben_gesetz_dunkel.png" : "ergebnis_neben_gesetz.png",
                                       panel.geometry().adjusted(-60, -60, 60, 60));
        testhilfe::bildschirmSpeichern(dunkel ? "ergebnis_neben_gesetz_schirm_dunkel.png"
                                              : "ergebnis_neben_gesetz_schirm.png");
        EXPECT_TRUE(frei) << "the page of " << seitenwert << " is off by " << abweichung << " beside the panel";
        delegat->scanner()->panelVerbergen();
        delegat.reset();
    }
}

// Esc in the law browser beside the panel is the browser's key first, wherever its focus lies: it
// closes the browser's popover of recent laws and leaves the panel, which takes Esc from other
// programs while it shows. The next Esc, which the browser leaves, closes the panel.
TEST_F(ErgebnisNebenGesetzX11, EscInTheLawBrowserClosesItsPopoverAndLeavesThePanel) {
    testhilfe::Compositor compositor(true);
    delegat = std::make_unique<AppDelegate>(umgebung());
    delegat->starten();
    delegat->oeffneGesetze();
    auto* gesetze = delegat->fenster().gesetzesfenster();
    ASSERT_TRUE(warten([&] { return gesetze->isVisible() && gesetze->windowHandle()->isExposed(); }));
    gesetze->resize(760, 640);
    auto* ansicht = gesetze->ansicht();
    ASSERT_TRUE(warten([&] { return ansicht->schmal(); }));

    eingabe.zeigerBewegen(1500, 300);
    testhilfe::zugestellt(eingabe);
    QGuiApplication::clipboard()->setText(QStringLiteral("§ 823 Abs. 1 BGB"));
    delegat->lookupClipboard();
    auto& panel = delegat->scanner()->panel();
    ASSERT_TRUE(warten([&] { return panel.isVisible() && panel.windowHandle()->isExposed(); }));

    const auto klicken = [&](const QWidget* w) {
        const QPoint global = w->mapToGlobal(w->rect().center());
        eingabe.zeigerBewegen(global.x(), global.y());
        eingabe.knopf(1, true);
        eingabe.knopf(1, false);
        testhilfe::zugestellt(eingabe);
    };
    auto* feld = ansicht->wortsuchFeld();
    for (const bool imFeld : {false, true}) {
        SCOPED_TRACE(imFeld ? "im Wortsuchfeld" : "auf dem Gesetzeskopf");
        klicken(feld);
        ASSERT_TRUE(warten([&] { return feld->hasFocus(); }));
        klicken(ansicht->kopf());
        ASSERT_TRUE(warten([&] { return ansicht->verzeichnisOffen(); }));
        // The field lies below the popover; the keys come back to it as the Tab key brings them.
        if (imFeld) feld->setFocus(Qt::TabFocusReason);
        testhilfe::bildschirmSpeichern(imFeld ? "gesetze_verlauf_offen_feld.png" : "gesetze_verlauf_offen.png",
                                       gesetze->frameGeometry());
        eingabe.tippen({XK_Escape});
        testhilfe::zugestellt(eingabe);
        EXPECT_TRUE(warten([&] { return !ansicht->verzeichnisOffen(); }));
        EXPECT_TRUE(panel.isVisible());
        ansicht->setVerzeichnisOffen(false);
    }
    eingabe.tippen({XK_Escape});
    EXPECT_TRUE(warten([&] { return !panel.isVisible(); }));
}

}  // namespace
}  // namespace app
