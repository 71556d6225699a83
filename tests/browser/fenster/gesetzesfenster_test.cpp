/*
 * Checks the law window over a small library: its title and sizes, what opening it does to the
 * model's place and the Back history, where it lands on the screen, and which key presses count as
 * Back and Forward. The fixture builds the window without showing it; the tests then open or show
 * it and read the result from the window and from the model `m` they share. The arrangement tests
 * add a result panel and check when the two windows are moved apart and when they stay put. One
 * test uses no library and opens the window over a path that does not exist.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "browser/fenster/fensterpaar_rahmen.h"
#include "browser/fenster/gesetzesansicht.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/fenster/zitat_feld.h"
#include "fenster_hilfe.h"
#include "panel/fenster/norm_overlay_panel.h"
#include "plattform/bildschirmpunkte.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

class GesetzesfensterTest : public KleineBibliothek {
protected:
    void SetUp() override {
        KleineBibliothek::SetUp();
        // The callback reads `fenster` only when it is called. It must not run during
        // construction, because the pointer is still empty until this assignment is done.
        fenster = std::make_unique<Gesetzesfenster>(*m, Gesetzesfenster::Umgebung{.vorDemZeigen = [this] {
            ++gezeigt;
            minimiertBeimZeigen = fenster->isMinimized();
        }});
    }

    std::unique_ptr<Gesetzesfenster> fenster;
    int gezeigt = 0;
    bool minimiertBeimZeigen = false;
};

TEST_F(GesetzesfensterTest, EinFensterMitTitelGroesseUndOhneMinimierknopf) {
    EXPECT_EQ(fenster->windowTitle(), "Gesetze");
    EXPECT_EQ(fenster->size(), QSize(1000, 700));
    EXPECT_EQ(fenster->minimumSize(), QSize(640, 500));
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(fenster->windowFlags() & Qt::WindowCloseButtonHint);
    // `geometry()` leaves the window's decoration out, so it is the inner area that is centred on
    // the usable part of the screen, before the window has ever been shown.
    EXPECT_EQ(fenster->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

TEST_F(GesetzesfensterTest, WiederOeffnenZeigtDasselbeFensterAnSeinemOrtUndDerStelleDavor) {
    fenster->oeffnen(std::nullopt, "", std::nullopt, nullptr);
    // The window has to be on screen before the next law is opened: only a place it has shown is
    // kept for Back, and the step back to the BGB below depends on that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get(), testhilfe::geduldMs));
    // The start routine opened the BGB; opening at a law keeps that place for Back.
    ASSERT_EQ(m->gesetz(), "BGB");
    fenster->move(30, 40);
    fenster->close();
    EXPECT_FALSE(fenster->isVisible());

    fenster->oeffnen("ZPO", "", "12", nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->pos(), QPoint(30, 40));
    EXPECT_EQ(m->gesetz(), "ZPO");
    // Both openings so far found the window hidden, so the callback ran once for each.
    EXPECT_EQ(gezeigt, 2);
    m->zurueck();
    EXPECT_EQ(m->gesetz(), "BGB");

    // Without a law it only shows what was shown.
    fenster->oeffnen(std::nullopt, "", std::nullopt, nullptr);
    EXPECT_EQ(m->gesetz(), "BGB");
}

TEST_F(GesetzesfensterTest, ZurueckFuehrtNurAnStellenDieDasFensterGezeigtHat) {
    // The program starts the model, at the last law's top, before it first opens the window at a
    // norm: that top was never on screen, and Back has nowhere to go.
    m->starten();
    ASSERT_EQ(m->gesetz(), "BGB");
    fenster->oeffnen("BGB", "", "826", nullptr);
    EXPECT_TRUE(m->zurueckStellen().empty());

    // From there on the window has shown its place: the next law keeps it for Back.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get(), testhilfe::geduldMs));
    // This local hides the fixture's counter of the same name. It is an optional place, and the
    // comparison below dereferences it, so the model must have a current place here.
    const auto gezeigt = m->aktuelleStelle();
    fenster->oeffnen("ZPO", "", "12", nullptr);
    // Exactly one entry: the place at § 826. The top of the BGB, where the model started, must not
    // turn up beside it.
    EXPECT_EQ(m->zurueckStellen(), (std::vector<Lesestelle>{*gezeigt}));
}

TEST_F(GesetzesfensterTest, EinMinimiertesFensterKommtVorDemAktivierenZurueck) {
    fenster->showMinimized();
    ASSERT_TRUE(fenster->isMinimized());
    fenster->oeffnen(std::nullopt, "", std::nullopt, nullptr);
    // Qt counts a minimised window as visible, so the visibility check alone would not show that
    // the window came back.
    EXPECT_FALSE(fenster->isMinimized());
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(GesetzesfensterTest, EinOrtAusserhalbJedesBildschirmsKommtAufDenNaechsten) {
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    fenster->resize(640, 500);
    fenster->move(schirm.right() + 3000, schirm.top() + 50);
    fenster->oeffnen(std::nullopt, "", std::nullopt, nullptr);
    EXPECT_TRUE(schirm.intersects(fenster->frameGeometry())) << fenster->frameGeometry().x();
    // Only the direction in which the window was off the screen is corrected; its height on the
    // screen stays at the 50 it was given.
    EXPECT_EQ(fenster->frameGeometry().top(), schirm.top() + 50);
}

TEST_F(GesetzesfensterTest, ZurueckUndVorNachDerTasteNichtNachDemText) {
    // Lays out a history with one step back: the BGB is recorded, then the ZPO opened. Back
    // therefore leads to the BGB and Forward to the ZPO again.
    m->oeffneGesetz("BGB", "");
    m->merkeStelle();
    m->oeffneGesetz("ZPO", "");
    fenster->show();
    auto* feld = fenster->ansicht()->zitatFeld()->eingabe();
    feld->setFocus();
    struct Fall {
        const char* name;
        int taste;
        Qt::KeyboardModifiers modifikatoren;
        // The text differs from the key on purpose. With Ctrl held, "[" (0x5b) yields the control
        // character 0x1b and "]" (0x5d) yields 0x1d, so a handler that looked at the text would
        // miss them.
        QString text;
        const char* gesetzDanach;  // nullptr: not handled
    };
    // The order matters, since each case starts from the law the one before left. The first five
    // go back and forth between BGB and ZPO and end at the BGB; with the ZPO still ahead, a
    // wrongly handled Strg+Super+] would show as a change of law.
    const Fall faelle[] = {
        {"Strg+[ (text ESC)", Qt::Key_BracketLeft, Qt::ControlModifier, QString(QChar(0x1b)), "BGB"},
        {"Strg+]", Qt::Key_BracketRight, Qt::ControlModifier, QString(QChar(0x1d)), "ZPO"},
        {"Strg+Alt+[", Qt::Key_BracketLeft, Qt::ControlModifier | Qt::AltModifier, "[", "BGB"},
        {"Strg+AltGr+9 (])", Qt::Key_BracketRight, Qt::ControlModifier | Qt::GroupSwitchModifier, "]", "ZPO"},
        {"Strg+Umschalt+[", Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier, "[", "BGB"},
        {"Strg+Super+]", Qt::Key_BracketRight, Qt::ControlModifier | Qt::MetaModifier, "]", nullptr},
        {"a key producing {", Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier, "{", nullptr},
        {"[ alone", Qt::Key_BracketLeft, Qt::NoModifier, "[", nullptr},
    };
    for (const Fall& f : faelle) {
        const std::string vorher = m->gesetz();
        QKeyEvent taste(QEvent::KeyPress, f.taste, f.modifikatoren, f.text);
        // Delivery alone does not mean the key was used, so the accepted flag is checked as well.
        // Qt hands a key press the field ignores on to its parent widgets.
        const bool behandelt = QCoreApplication::sendEvent(feld, &taste) && taste.isAccepted();
        if (f.gesetzDanach) {
            EXPECT_TRUE(behandelt) << f.name;
            EXPECT_EQ(m->gesetz(), f.gesetzDanach) << f.name;
        } else {
            // The field may accept such a press as typing, so whether it was handled says nothing
            // here; only the law must stay the same.
            EXPECT_EQ(m->gesetz(), vorher) << f.name;
        }
    }
    // Keys that are not Back or Forward reach the field.
    EXPECT_TRUE(feld->text().endsWith("["));
}

// Adds a panel with some content and the usable area of the primary screen. The tests place both
// windows relative to that area, so they do not depend on where it begins.
class Anordnung : public GesetzesfensterTest {
protected:
    void SetUp() override {
        GesetzesfensterTest::SetUp();
        ergebnis = std::make_unique<panel::NormOverlayPanel>();
        ergebnis->setInhalt(new QWidget);
        schirm = QGuiApplication::primaryScreen()->availableGeometry();
    }

    std::unique_ptr<panel::NormOverlayPanel> ergebnis;
    QRect schirm;
};

TEST_F(Anordnung, VerborgenesPanelOderKeineUeberlappungBewegtNichts) {
    // The two rectangles overlap, the panel lying wholly inside the window, but neither is shown.
    // Only the missing visibility can keep them in place.
    fenster->setGeometry(schirm.left() + 10, schirm.top() + 10, 640, 500);
    ergebnis->setGeometry(schirm.left() + 100, schirm.top() + 100, 300, 200);
    fenster->ergebnisfensterAnordnen(*ergebnis);
    EXPECT_EQ(fenster->geometry(), QRect(schirm.left() + 10, schirm.top() + 10, 640, 500));
    EXPECT_EQ(ergebnis->geometry(), QRect(schirm.left() + 100, schirm.top() + 100, 300, 200));

    fenster->show();
    // Now both are visible, but the panel sits at the screen's right edge, clear of the 640 wide
    // window on the left.
    ergebnis->setGeometry(schirm.right() - 100, schirm.top() + 10, 100, 100);
    ergebnis->show();
    const QRect panelVorher = ergebnis->geometry();
    fenster->ergebnisfensterAnordnen(*ergebnis);
    EXPECT_EQ(fenster->geometry(), QRect(schirm.left() + 10, schirm.top() + 10, 640, 500));
    EXPECT_EQ(ergebnis->geometry(), panelVorher);
}

TEST_F(Anordnung, VollbildLaesstDasPanelStehenUndNimmtEsAufDieNormaleEbene) {
    fenster->showFullScreen();
    ergebnis->setGeometry(schirm.left() + 100, schirm.top() + 100, 300, 200);
    ergebnis->show();
    // Raised first, so that the missing flag below proves the arrangement took it away. The native
    // window handle exists only once the panel has been shown.
    ergebnis->setSchwebend(true);
    fenster->ergebnisfensterAnordnen(*ergebnis);
    EXPECT_EQ(ergebnis->geometry(), QRect(schirm.left() + 100, schirm.top() + 100, 300, 200));
    EXPECT_FALSE(ergebnis->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(ergebnis->isVisible());
}

TEST_F(Anordnung, UeberlappendeFensterKommenNebeneinander) {
    // The frames in points of the screen; the panel sits left in the window.
    const QRect primaer = QGuiApplication::primaryScreen()->geometry();
    fenster->setGeometry(schirm.left() + 20, schirm.top() + 30, 640, 500);
    fenster->show();
    ergebnis->setGeometry(schirm.left() + 40, schirm.top() + 60, 100, 300);
    ergebnis->show();
    // The expected frames must be worked out before the arrangement moves anything. The
    // calculation runs in screen points, so Qt's rectangles are converted on the way in and the
    // results converted back below.
    const auto soll = fensterpaarRahmen(plattform::nachPunkten(QRectF(fenster->frameGeometry()), primaer),
                                        plattform::nachPunkten(QRectF(ergebnis->frameGeometry()), primaer),
                                        plattform::nachPunkten(QRectF(schirm), primaer));
    ASSERT_TRUE(soll);
    fenster->ergebnisfensterAnordnen(*ergebnis);
    EXPECT_EQ(QRectF(ergebnis->geometry()), plattform::nachQt(soll->panel, primaer));
    // The frame includes the decoration; the window keeps its least inner size within it.
    const QRectF gesetzt = plattform::nachQt(soll->fenster, primaer);
    EXPECT_EQ(QPointF(fenster->frameGeometry().topLeft()), gesetzt.topLeft());
    EXPECT_GE(fenster->width(), 640);
    EXPECT_GE(fenster->height(), 500);
    EXPECT_FALSE(fenster->frameGeometry().intersects(ergebnis->geometry()));
    EXPECT_TRUE(ergebnis->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Being moved by the arrangement must not count as the user pinning the panel.
    EXPECT_FALSE(ergebnis->contentModel().festgehalten());
}

TEST(GesetzesfensterOhneBibliothek, OeffnetUndNenntDasFehlen) {
    ModellUmgebung u;
    auto m = u.modell("/nicht/vorhanden/normen.sqlite3");
    // An empty environment has no callback to run before showing; opening must work without one.
    Gesetzesfenster fenster(*m, {});
    fenster.oeffnen(std::nullopt, "", std::nullopt, nullptr);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(m->bestandFehler(), "Keine Datenbank vorhanden");
}

TEST_F(GesetzesfensterTest, BilderSchmalUndBreit) {
    fenster->oeffnen("BGB", "", std::nullopt, nullptr);
    fenster->resize(1000, 700);
    // Lets the resize reach the layout before the width class is read and the picture taken. The
    // widths 1000 and 700 lie on either side of the switch to the narrow form.
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenster->ansicht()->schmal());
    bildSchreiben(*fenster, "gesetzesfenster_breit");
    fenster->resize(700, 640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster->ansicht()->schmal());
    bildSchreiben(*fenster, "gesetzesfenster_schmal");
}

}  // namespace
}  // namespace browser::fenster::test
