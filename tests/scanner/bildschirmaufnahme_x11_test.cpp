// Capture on a real X server (Xvfb, the screen scripts/test gives).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "scanner/views/scanner_overlay_window.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "testhilfe/x11_bildschirm.h"
#include "testhilfe/geduld.h"

namespace {

class MerkendeAufnahme : public plattform::x11::X11Bildschirmaufnahme {
public:
    plattform::Aufnahme aufnehmen(const plattform::Bildschirm& b, const QRectF& ausschnitt, QSize pixel) override {
        ausschnitte.push_back(ausschnitt);
        return X11Bildschirmaufnahme::aufnehmen(b, ausschnitt, pixel);
    }
    std::vector<QRectF> ausschnitte;
};

// Whether the X server shows the colour at the point; the windows paint what an exposure asks for
// in their own time.
bool zeigt(QPoint p, QColor farbe) {
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0) == farbe;
}

}  // namespace

TEST(BildschirmaufnahmeX11Test, TheLensRectangleIsReadFromTheScreenAndNoOverlayPixelIsInIt) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
    QWidget fenster(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    fenster.setAutoFillBackground(true);
    QPalette palette;
    const QColor rot(200, 40, 40);
    palette.setColor(QPalette::Window, rot);
    fenster.setPalette(palette);
    fenster.setGeometry(50, 100, 400, 200);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::geduldMs));

    plattform::x11::X11Bildschirmaufnahme standbild;
    scanner::ScannerOverlayWindow overlay(QGuiApplication::primaryScreen(), false, &standbild);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, testhilfe::geduldMs));
    QGuiApplication::sync();
    overlay.hide();
    // Painted again where the overlay lay; what the capture reads is then the window's alone.
    ASSERT_TRUE(testhilfe::warten([&] { return zeigt(QPoint(230, 183), rot); }));

    MerkendeAufnahme aufnahme;
    // In y-up points from the screen's lower edge: the strip at Qt's y 166.
    const double unten = testhilfe::x11Bildschirm.height() - 166 - 34;
    const auto ergebnis = scanner::ScreenTextReader::aufnehmen(QRectF(100, unten, 260, 34), aufnahme);
    ASSERT_EQ(aufnahme.ausschnitte, (std::vector<QRectF>{QRectF(100, 166, 260, 34)}));
    ASSERT_TRUE(std::holds_alternative<QImage>(ergebnis));
    const QImage& bild = std::get<QImage>(ergebnis);
    EXPECT_EQ(bild.size(), QSize(520, 68));
    for (const QPoint p : {QPoint(0, 0), QPoint(519, 67), QPoint(260, 34)}) {
        EXPECT_EQ(bild.pixelColor(p), rot) << p.x() << "," << p.y();
    }
}
