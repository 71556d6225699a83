// The whole road of a magnifier lookup on a real X server (Xvfb, the screen scripts/test gives): the overlay, the
// click through XTest, the capture, Tesseract, the parser, the real library and the result panel.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "basis/vorgaben.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_neustart.h"
#include "plattform/x11/x11_aufnahmeerlaubnis.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "plattform/x11/x11_eingaben.h"
#include "plattform/x11/x11_tastengriffe.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "plattform/xtest/zugestellt.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "scanner/views/scanner_overlay_window.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/x11_bildschirm.h"
#include "testhilfe/geduld.h"

namespace scanner {
namespace {

using namespace std::chrono_literals;
using testhilfe::warten;

// Whether another client may take Esc: not while we hold it.
bool escFrei(testhilfe::XTestEingabe& eingabe) {
    return !eingabe.vergeben(XK_Escape, 0);
}

class ScannerControllerX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(), testhilfe::x11Bildschirm));
        seite.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        seite.setStyleSheet("background: white; color: black;");
        QFont schrift("DejaVu Sans");
        schrift.setPixelSize(24);
        seite.setFont(schrift);
        seite.setText(QString::fromUtf8("Nach § 823 Abs. 1 BGB haftet, wer schuldhaft verletzt."));
        seite.setGeometry(60, 200, 900, 60);
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite, testhilfe::geduldMs));

        c.onStateChange = [this] { ++zustandswechsel; };
    }
    // A click in a window of another X client, away from ours.
    void fremdKlicken() {
        eingabe.fokusFenster();
        eingabe.zeigerBewegen(50, 50);
        eingabe.knopf(1, true);
        eingabe.knopf(1, false);
        angekommen();
    }
    // Once the server has handled the input, the query reads the presses that came before its
    // answer and hands them on; the program then handles what they posted.
    void angekommen() {
        eingabe.abgleichen();
        eingaben.abfragen();
        testhilfe::zugestellt(eingabe);
    }

    void TearDown() override {
        c.stoppen();
        c.panelVerbergen();
    }

    // The pointer on the line of text, left of the middle of "§ 823".
    QPoint zielpunkt() const { return seite.geometry().topLeft() + QPoint(130, 30); }

    testhilfe::XTestEingabe eingabe;
    QLabel seite;
    plattform::x11::X11Tastengriffe griffe;
    HotkeyTabelle tabelle{griffe};
    basis::SpeicherVorgaben vorgaben;
    plattform::x11::X11Aufnahmeerlaubnis erlaubnis;
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
    plattform::x11::X11Eingaben eingaben;
    ScannerController c{testhilfe::echteBibliothek(),
                        ScannerUmgebung{.hotkeys = tabelle,
                                        .vorgaben = vorgaben,
                                        .erlaubnis = erlaubnis,
                                        .neustart = neustart,
                                        .hinweise = hinweise,
                                        .aufnahme = std::make_shared<plattform::x11::X11Bildschirmaufnahme>(),
                                        .erkenner = std::make_shared<TesseractErkenner>(),
                                        .eingaben = &eingaben}};
    int zustandswechsel = 0;
};

TEST_F(ScannerControllerX11Test, AClickOnRenderedTextShowsTheNormBelowAndRightOfTheLens) {
    eingabe.zeigerBewegen(zielpunkt().x(), zielpunkt().y());
    eingabe.abgleichen();
    ASSERT_TRUE(escFrei(eingabe));

    c.starten();
    ASSERT_EQ(c.overlays.size(), QGuiApplication::screens().size());
    auto* overlay = c.overlays.front().data();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay, testhilfe::geduldMs));
    EXPECT_TRUE(overlay->cursorHidden());
    EXPECT_EQ(overlay->cursor().shape(), Qt::BlankCursor);
    EXPECT_FALSE(escFrei(eingabe));
    EXPECT_EQ(zustandswechsel, 1);

    // Wide enough for the whole citation under the lens.
    overlay->model().setSize({420, 40});
    eingabe.zeigerBewegen(zielpunkt().x() + 1, zielpunkt().y());
    ASSERT_TRUE(warten([&] { return overlay->model().center() == QPointF(zielpunkt() + QPoint(1, 0)); }));
    const QRectF linse = overlay->lensRect();
    eingabe.knopf(1, true);
    eingabe.knopf(1, false);
    ASSERT_TRUE(warten([&] { return !c.isScanning; }));
    EXPECT_EQ(zustandswechsel, 2);

    // The recognition engine starts and reads under the sanitizers, the slowest step of all on a
    // busy core.
    ASSERT_TRUE(warten([&] { return c.panel().isVisible() && !c.panel().contentModel().entries().empty(); }, 5min))
        << (c.panel().contentModel().message() ? *c.panel().contentModel().message() : std::string("(nichts)"));
    const auto& eintraege = c.panel().contentModel().entries();
    EXPECT_EQ(eintraege.front().label, "§ 823 BGB");
    EXPECT_EQ(eintraege.front().titel, "Schadensersatzpflicht");

    // In Qt's coordinates: the lens centre and lower edge of the y-up rectangle.
    const double mitteX = linse.center().x();
    const double unterkante = testhilfe::x11Bildschirm.height() - linse.top();
    EXPECT_EQ(c.panel().geometry().left(), qRound(mitteX + 140));
    EXPECT_EQ(c.panel().geometry().top(), qRound(unterkante + 90));
    QGuiApplication::sync();
    testhilfe::bildschirmSpeichern("lupe_nachschlagen.png");
    ASSERT_FALSE(c.gelesen.heuteGelesen.empty());
    EXPECT_EQ(c.gelesen.heuteGelesen.front().id(), "|BGB");
    EXPECT_FALSE(escFrei(eingabe)) << "held while the panel shows";
    EXPECT_EQ(zustandswechsel, 2);

    fremdKlicken();
    EXPECT_TRUE(warten([&] { return !c.panel().isVisible(); }));
    EXPECT_TRUE(warten([&] { return escFrei(eingabe); }));
}

TEST_F(ScannerControllerX11Test, APinnedPanelStaysThroughAClickElsewhere) {
    ASSERT_TRUE(eingaben.empfaengt());
    eingabe.zeigerBewegen(700, 600);
    eingabe.abgleichen();
    c.textNachschlagen("§ 823 Abs. 1 BGB", "keine");
    ASSERT_TRUE(warten([&] { return c.panel().isVisible(); }));
    c.panel().contentModel().setFestgehalten(true);
    fremdKlicken();
    EXPECT_TRUE(c.panel().isVisible());
    EXPECT_FALSE(escFrei(eingabe));

    // A click on the panel itself is no click elsewhere, pinned or not.
    c.panel().contentModel().setFestgehalten(false);
    const QPoint aufDemPanel = c.panel().geometry().topLeft() + QPoint(200, 40);
    eingabe.zeigerBewegen(aufDemPanel.x(), aufDemPanel.y());
    eingabe.knopf(1, true);
    eingabe.knopf(1, false);
    angekommen();
    EXPECT_TRUE(c.panel().isVisible());
}

}  // namespace
}  // namespace scanner
