/*
 * Sends synthetic key, mouse and wheel events to the overlay's view and checks what arrives in the
 * callbacks, then grabs the window into images to check what it paints. The overlay helper places
 * the lens at a chosen pointer position and wires the callbacks to an Aufzeichnung, which must
 * outlive the window because the lambdas hold a reference to it. Pointer positions go in as global
 * coordinates, the model's centre is relative to the screen, and a selected rectangle comes back
 * with y counted up from the bottom.
 */
#include "scanner/views/scanner_overlay_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include "testhilfe/bildschirmfoto.h"

using scanner::ScannerOverlayWindow;

namespace {

struct Aufzeichnung {
    std::vector<QRectF> auswahl;
    int abbruch = 0;
    std::vector<QSizeF> groessen;
};

// mausposition has to be replaced before followMouse, which takes the lens's centre from it; that
// keeps the tests independent of where the real pointer is. A null eingefroren means there is no
// still picture of the screen to paint.
std::unique_ptr<ScannerOverlayWindow> overlay(Aufzeichnung& a, QPoint maus, QImage eingefroren = {}) {
    auto fenster = std::make_unique<ScannerOverlayWindow>(QGuiApplication::primaryScreen(), std::move(eingefroren));
    fenster->mausposition = [maus] { return maus; };
    fenster->followMouse();
    fenster->onSelect = [&a](QRectF r) { a.auswahl.push_back(r); };
    fenster->onCancel = [&a] { ++a.abbruch; };
    fenster->onResize = [&a](QSizeF s) { a.groessen.push_back(s); };
    return fenster;
}

// sendEvent delivers synchronously, so the callbacks have run by the time this returns and the
// caller can check them at once. pixel is the precise delta, winkel the notch angle.
void rad(QWidget* ziel, QPoint pixel, QPoint winkel, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), pixel, winkel, Qt::NoButton, tasten, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ziel, &event);
}

// Input goes to this child, not to the window. findChild gives null if there is none, hence the
// ASSERT before its first use.
QWidget* ansicht(ScannerOverlayWindow& fenster) {
    return fenster.findChild<scanner::ScannerOverlayView*>();
}

}  // namespace

TEST(ScannerOverlayWindowTest, ClickCancelAndScrollReachTheCallbacks) {
    Aufzeichnung a;
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    const QPoint maus(bildschirm.x() + 400, bildschirm.y() + 300);
    auto fenster = overlay(a, maus);
    EXPECT_EQ(fenster->model().size(), QSizeF(260, 34));
    EXPECT_EQ(fenster->model().center(), QPointF(400, 300));
    // Hidden on purpose, so that the check after the click can show that selecting gives the
    // cursor back.
    fenster->hideCursor();

    QWidget* view = ansicht(*fenster);
    ASSERT_TRUE(view);
    // A key without a meaning here: the two cancels counted below come from Escape and the right
    // button alone.
    QTest::keyClick(view, Qt::Key_A);
    QTest::keyClick(view, Qt::Key_Escape);
    QTest::mouseClick(view, Qt::RightButton);
    EXPECT_EQ(a.abbruch, 2);
    EXPECT_TRUE(a.auswahl.empty());

    rad(view, {}, {0, 120});
    rad(view, {0, 10}, {0, 120});
    rad(view, {}, {0, 120}, Qt::ShiftModifier);
    // 260 + 4 = 264 for the notch, + 6 = 270 for the precise delta of 10, then Shift sends the
    // notch's 4 to the height: 34 + 4 = 38.
    EXPECT_EQ(a.groessen, (std::vector<QSizeF>{{264, 34}, {270, 34}, {270, 38}}));

    QTest::mouseClick(view, Qt::LeftButton);
    ASSERT_EQ(a.auswahl.size(), 1u);
    // y-up points: the primary screen's bottom is y 0.
    const double mausY = bildschirm.height() - 300;
    // The 270 × 38 lens reaches 135 to the left of the pointer and 19 below it.
    EXPECT_EQ(a.auswahl[0], QRectF(400 - 135, mausY - 19, 270, 38));
    EXPECT_TRUE(fenster->model().isCapturing());
    EXPECT_FALSE(fenster->cursorHidden());

    // At the width limit the size stays, and the callback still comes.
    fenster->model().resize(2000, 0);
    // Read after the direct resize, so it does not matter whether that call reported a size
    // itself.
    const auto vorher = a.groessen.size();
    rad(view, {}, {0, 120});
    ASSERT_EQ(a.groessen.size(), vorher + 1);
    EXPECT_EQ(a.groessen.back(), QSizeF(1200, 38));
}

TEST(ScannerOverlayWindowTest, Screenshot) {
    Aufzeichnung a;
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    // Without a compositor the overlay paints the screen as it was; a page of paper tone stands in.
    QImage seite(bildschirm.size(), QImage::Format_RGB32);
    seite.fill(QColor(236, 232, 222));
    {
        // The inner scope ends the painter before the image is handed on.
        QPainter maler(&seite);
        maler.setPen(Qt::black);
        QFont schrift("DejaVu Serif");
        schrift.setPixelSize(15);
        maler.setFont(schrift);
        for (int i = 0; i < 12; ++i) {
            maler.drawText(40, 200 + i * 30, "nach § 823 Abs. 1 BGB dem anderen zum Ersatz des daraus entstehenden");
        }
    }
    // 296 lies between the baseline at 290 and the next one at 320, so the pixel checked at the
    // lens's middle is bare paper, not ink.
    auto fenster = overlay(a, QPoint(bildschirm.x() + 300, bildschirm.y() + 296), seite);
    fenster->model().resizeWidth(80);  // two rows
    const QImage bild = fenster->grab().toImage();
    testhilfe::bildSpeichern(bild, "scanner_overlay.png");
    // Far corner: the screen's colour dimmed by 20 %, not black.
    const QColor ecke = bild.pixelColor(bild.width() - 2, bild.height() - 2);
    EXPECT_NEAR(ecke.red(), 236 * 0.8, 2);
    EXPECT_NEAR(ecke.green(), 232 * 0.8, 2);
    // The lens's middle is not dimmed.
    EXPECT_EQ(bild.pixelColor(300, 296), QColor(236, 232, 222));
}

TEST(ScannerOverlayWindowTest, TheRingLiesAroundWhatIsReadInThePalettesGlassLightAndDark) {
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    const QColor papier(236, 232, 222);
    QImage seite(bildschirm.size(), QImage::Format_RGB32);
    seite.fill(papier);
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        // The palette belongs to the whole application. It is set before the overlay is built and
        // put back at the end of the pass; the checks between are EXPECTs, because a failing
        // ASSERT would return early and leave the dark palette to later tests.
        const QPalette vorher = QGuiApplication::palette();
        if (dunkel) {
            QPalette p = vorher;
            p.setColor(QPalette::Window, QColor(33, 32, 30));
            p.setColor(QPalette::WindowText, QColor(236, 232, 225));
            QGuiApplication::setPalette(p);
        }
        Aufzeichnung a;
        const QPoint mitte(bildschirm.x() + 400, bildschirm.y() + 300);
        auto fenster = overlay(a, mitte, seite);
        const QImage bild = fenster->grab().toImage();
        testhilfe::bildSpeichern(bild, dunkel ? "scanner_ring_dunkel.png" : "scanner_ring_hell.png");
        const QSizeF groesse = fenster->model().size();
        const QPointF zentrum = fenster->model().center();
        const int links = qRound(zentrum.x() - groesse.width() / 2);
        const int rechts = qRound(zentrum.x() + groesse.width() / 2);
        const int y = qRound(zentrum.y());
        // Just inside both ends of the read area the page shows as it is.
        EXPECT_EQ(bild.pixelColor(links + 2, y), papier);
        // rechts is the first column outside, so - 3 on this side lies as deep as + 2 on the left:
        // with 270 and 530 these are columns 272 and 527.
        EXPECT_EQ(bild.pixelColor(rechts - 3, y), papier);
        // Just outside them lies the ring, in the appearance's card tone: never a bright capsule on dark.
        const double rim = scanner::ScannerLensModel::rim(groesse.height());
        // Half a rim out is the middle of the band: 7.48 / 2 rounds to 4, so column 266.
        const QColor ring = bild.pixelColor(links - qRound(rim / 2), y);
        EXPECT_NE(ring, papier);
        if (dunkel)
            EXPECT_LT(ring.lightnessF(), 0.45) << ring.name().toStdString();
        else
            EXPECT_GT(ring.lightnessF(), 0.7) << ring.name().toStdString();
        QGuiApplication::setPalette(vorher);
    }
}
