// The narrow law browser's popover of recent laws on a desktop with a window manager and a
// compositor, light and dark, read back from the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include "app/app_delegate.h"
#include "app_x11_hilfe.h"
#include "browser/fenster/gesetz_kopf.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/seitenleiste.h"
#include "browser/fenster/verzeichnisblase.h"
#include "plattform/arbeitsplatz/arbeitsplatz.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/farbschema.h"
#include "testhilfe/geduld.h"

namespace app {
namespace {

using browser::fenster::Verzeichnisblase;
using testhilfe::warten;

using VerlaufsblaseX11 = GesehenesProgrammX11;

// How far the card's inner edge lies below the lowest text in it: the rows' ink stands out from
// the card by far more than its hairlines and the faint glass of the panel inside it.
int leeresBand(const QImage& bild, const QRect& karte) {
    const QColor grund = bild.pixelColor(karte.center().x(), karte.bottom() - 4);
    for (int y = karte.bottom() - 4; y > karte.top(); --y)
        for (int x = karte.left() + 24; x < karte.right() - 24; ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.lightness() - grund.lightness()) > 70) return karte.bottom() - y;
        }
    return karte.height();
}

// Whether the screen shows what the widget paints now, inside its edges: a window that the
// compositor has not drawn anew since it changed still shows what was there before.
bool aufDemSchirm(QWidget& w) {
    const QImage eigen = w.grab().toImage();
    const QRect r(w.mapToGlobal(QPoint()), w.size());
    const QImage schirm =
        QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    int anders = 0, alle = 0;
    for (int y = 16; y < r.height() - 16; y += 4)
        for (int x = 16; x < r.width() - 16; x += 4) {
            const QColor a = eigen.pixelColor(x, y), b = schirm.pixelColor(x, y);
            ++alle;
            if (std::max(
                    {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) > 24)
                ++anders;
        }
    return anders * 50 < alle;
}

// The popover ends below the last of a few recent laws instead of keeping an empty band.
TEST_F(VerlaufsblaseX11, ThePopoverOfRecentLawsEndsBelowItsLastRow) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        testhilfe::Compositor compositor(true);
        testhilfe::Farbschema schema(dunkel);
        delegat = std::make_unique<AppDelegate>(umgebung());
        delegat->starten();
        delegat->oeffneGesetze();
        auto* gesetze = delegat->fenster().gesetzesfenster();
        ASSERT_TRUE(warten([&] { return gesetze->isVisible() && gesetze->windowHandle()->isExposed(); }));
        auto* modell = delegat->fenster().gesetzesModel();
        for (const char* gesetz : {"ZPO", "StGB", "BGB"}) modell->oeffneGesetz(gesetz, "");
        gesetze->resize(760, 700);
        auto* ansicht = gesetze->ansicht();
        ASSERT_TRUE(warten([&] { return ansicht->schmal(); }));
        ansicht->kopf()->click();
        auto* blase = ansicht->verzeichnisblase();
        ASSERT_TRUE(warten([&] { return ansicht->verzeichnisOffen() && blase->isVisible(); }));

        ASSERT_TRUE(warten([&] { return aufDemSchirm(*blase); }));
        const QRect karte = QRect(blase->mapToGlobal(QPoint()), blase->size());
        const int band = leeresBand(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), karte);
        testhilfe::bildschirmSpeichern(dunkel ? "verlaufsblase_dunkel.png" : "verlaufsblase.png",
                                       gesetze->frameGeometry());
        EXPECT_LE(band, 60) << "an empty band below the last row";

        // Emptied while open, it fits what it says instead.
        auto* leiste = ansicht->seitenleiste();
        static_cast<QAbstractButton*>(leiste->kopfRechts())->click();
        ASSERT_TRUE(warten([&] { return leiste->verlaufLeer()->isVisible() && aufDemSchirm(*blase); }));
        const QRect leer(leiste->verlaufLeer()->mapTo(blase, QPoint()), leiste->verlaufLeer()->size());
        EXPECT_TRUE(blase->rect().adjusted(0, 0, 0, -Verzeichnisblase::rand).contains(leer));
        EXPECT_LE(leeresBand(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                             QRect(blase->mapToGlobal(QPoint()), blase->size())),
                  60);
        testhilfe::bildschirmSpeichern(dunkel ? "verlaufsblase_leer_dunkel.png" : "verlaufsblase_leer.png",
                                       gesetze->frameGeometry());
        delegat->scanner()->stoppen();
        delegat.reset();
    }
}

}  // namespace
}  // namespace app
