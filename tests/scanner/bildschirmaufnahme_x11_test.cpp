// Capture on a real X server (Xvfb, the screen scripts/test gives).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "scanner/screen_text_reader.h"
#include "scanner/views/scanner_overlay_window.h"
#include "testhilfe/x11_bildschirm.h"

namespace {

class MerkendeAufnahme : public plattform::x11::X11Bildschirmaufnahme {
public:
    plattform::Aufnahme aufnehmen(const plattform::Bildschirm& b, const QRectF& ausschnitt, QSize pixel) override {
        ausschnitte.push_back(ausschnitt);
        return X11Bildschirmaufnahme::aufnehmen(b, ausschnitt, pixel);
    }
    std::vector<QRectF> ausschnitte;
};

void setzen() {
    QCoreApplication::processEvents();
    QTest::qWait(100);
}

}  // namespace

TEST(BildschirmaufnahmeX11Test, TheLensRectangleIsReadFromTheScreenAndNoOverlayPixelIsInIt) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
    QWidget fenster(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    fenster.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 40, 40));
    fenster.setPalette(palette);
    fenster.setGeometry(50, 100, 400, 200);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    plattform::x11::X11Bildschirmaufnahme standbild;
    scanner::ScannerOverlayWindow overlay(QGuiApplication::primaryScreen(), false, &standbild);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    setzen();
    overlay.hide();
    setzen();

    MerkendeAufnahme aufnahme;
    const auto ergebnis = scanner::ScreenTextReader::aufnehmen(QRectF(100, 824, 260, 34), aufnahme);
    // Points count upwards from the screen's bottom edge.
    ASSERT_EQ(aufnahme.ausschnitte,
              (std::vector<QRectF>{QRectF(100, testhilfe::x11Bildschirm.height() - 824 - 34, 260, 34)}));
    ASSERT_TRUE(std::holds_alternative<QImage>(ergebnis));
    const QImage& bild = std::get<QImage>(ergebnis);
    EXPECT_EQ(bild.size(), QSize(520, 68));
    for (const QPoint p : {QPoint(0, 0), QPoint(519, 67), QPoint(260, 34)}) {
        EXPECT_EQ(bild.pixelColor(p), QColor(200, 40, 40)) << p.x() << "," << p.y();
    }
}
