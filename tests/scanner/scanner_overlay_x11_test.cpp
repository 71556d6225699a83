// The magnifier overlay on a real X server (Xvfb, 1920 × 1080, no compositing manager), driven
// through XTest as a user would.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "plattform/x11/x11_compositor.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "scanner/views/scanner_overlay_window.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/geduld.h"

namespace {

QColor bildschirmpunkt(QPoint p) {
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

// A plain window of one colour over the whole screen, as another program's, once it shows.
std::unique_ptr<QWidget> hintergrund(QColor farbe) {
    auto fenster = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    fenster->setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, farbe);
    fenster->setPalette(palette);
    fenster->setGeometry(QGuiApplication::primaryScreen()->geometry());
    fenster->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get(), testhilfe::geduldMs));
    EXPECT_TRUE(testhilfe::warten([&] { return bildschirmpunkt(QPoint(5, 5)) == farbe; }));
    return fenster;
}

struct Aufzeichnung {
    std::vector<QRectF> auswahl;
    int abbruch = 0;
    std::vector<QSizeF> groessen;
};

}  // namespace

TEST(ScannerOverlayX11Test, WithoutCompositorTheFarCornerIsTheScreenDimmedNotBlack) {
    if (plattform::x11::compositorLaeuft()) GTEST_SKIP() << "a compositing manager runs";
    const auto anderes = hintergrund(QColor(200, 100, 50));
    testhilfe::XTestEingabe eingabe;
    eingabe.zeigerBewegen(100, 100);
    eingabe.abgleichen();

    plattform::x11::X11Bildschirmaufnahme aufnahme;
    scanner::ScannerOverlayWindow overlay(QGuiApplication::primaryScreen(), plattform::x11::compositorLaeuft(), &aufnahme);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, testhilfe::geduldMs));
    // Until the overlay has painted the far corner.
    const auto gedimmt = [](QColor c) {
        return std::abs(c.red() - 160) <= 3 && std::abs(c.green() - 80) <= 3 && std::abs(c.blue() - 40) <= 3;
    };
    EXPECT_TRUE(testhilfe::warten([&] { return gedimmt(bildschirmpunkt(QPoint(1270, 1014))); }));

    // To look at, beside the test program: the dimmed screen with the undimmed lens at the pointer.
    testhilfe::bildschirmSpeichern("scanner_overlay_x11.png");
    const QColor ecke = bildschirmpunkt(QPoint(1270, 1014));
    EXPECT_NEAR(ecke.red(), 160, 3);
    EXPECT_NEAR(ecke.green(), 80, 3);
    EXPECT_NEAR(ecke.blue(), 40, 3);
    // Under the lens the screen is not dimmed.
    EXPECT_EQ(bildschirmpunkt(QPoint(100, 100)), QColor(200, 100, 50));
}

TEST(ScannerOverlayX11Test, ClicksAndTheWheelOnTheRealOverlayReachTheCallbacks) {
    const auto anderes = hintergrund(QColor(240, 240, 240));
    testhilfe::XTestEingabe eingabe;
    eingabe.zeigerBewegen(500, 500);
    eingabe.abgleichen();

    Aufzeichnung a;
    plattform::x11::X11Bildschirmaufnahme aufnahme;
    scanner::ScannerOverlayWindow overlay(QGuiApplication::primaryScreen(), plattform::x11::compositorLaeuft(), &aufnahme);
    overlay.onSelect = [&a](QRectF r) { a.auswahl.push_back(r); };
    overlay.onCancel = [&a] { ++a.abbruch; };
    overlay.onResize = [&a](QSizeF s) { a.groessen.push_back(s); };
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, testhilfe::geduldMs));

    eingabe.zeigerBewegen(400, 300);
    eingabe.abgleichen();
    EXPECT_TRUE(testhilfe::warten([&] { return overlay.model().center() == QPointF(400, 300); }));

    // One notch of the wheel (button 4 on X11) widens the lens by 4 points.
    eingabe.knopf(4, true);
    eingabe.knopf(4, false);
    eingabe.abgleichen();
    EXPECT_TRUE(testhilfe::warten([&] { return !a.groessen.empty(); }));
    EXPECT_EQ(a.groessen, (std::vector<QSizeF>{{264, 34}}));

    eingabe.knopf(3, true);
    eingabe.knopf(3, false);
    eingabe.abgleichen();
    EXPECT_TRUE(testhilfe::warten([&] { return a.abbruch == 1; }));
    EXPECT_TRUE(a.auswahl.empty());

    eingabe.knopf(1, true);
    eingabe.knopf(1, false);
    eingabe.abgleichen();
    EXPECT_TRUE(testhilfe::warten([&] { return !a.auswahl.empty(); }));
    // Centred on the pointer, in y-up points: 1080 − 300 = 780.
    EXPECT_EQ(a.auswahl, (std::vector<QRectF>{QRectF(400 - 132, 780 - 17, 264, 34)}));
    EXPECT_EQ(a.abbruch, 1);
    EXPECT_TRUE(overlay.model().isCapturing());
}
