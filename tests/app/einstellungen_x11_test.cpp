// The shortcut recorder of the settings window against the real key grabs of an X server.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include "app/app_delegate.h"
#include "app_x11_hilfe.h"
#include "plattform/xtest/zugestellt.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using einstellungen::BefehlAufnehmer;
using testhilfe::warten;

// Each test drives the real delegate through typed X key events and reads the outcome from the
// stored settings and the registration status. `delegat` stays null until starten() runs, so a
// test can first prepare the X server, for example with a grab of its own.
class BefehlAufnehmerX11 : public ::testing::Test, protected X11Schreibtisch {
protected:
    void SetUp() override { vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true); }
    void starten() {
        delegat = std::make_unique<AppDelegate>(umgebung({"--anmeldeobjekt"}));
        delegat->starten();
        delegat->oeffneEinstellungen();
        auto* f = delegat->fenster().einstellungenFenster();
        ASSERT_TRUE(warten([&] { return f->isVisible(); }));
        // The focus is set directly at the X server, so no window manager is needed for it. The
        // server refuses the focus to a window that is not viewable, hence the wait for visibility
        // before.
        xcb_set_input_focus(eingabe.verbindung(), XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(f->winId()),
                            XCB_CURRENT_TIME);
        eingabe.abgleichen();
        // Qt learns of the new focus only through an event, so the active window has to be awaited
        // too; keys typed earlier could miss the recorder.
        ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == f; }));
    }
    void TearDown() override {
        // A test that ends before starten() has no delegate to stop.
        if (!delegat) return;
        delegat->scanner()->stoppen();
        delegat->scanner()->panelVerbergen();
    }
    BefehlAufnehmer& aufnehmer(const char* name) {
        // `name` must be the object name of an existing recorder: findChild gives null for an
        // unknown one, and the result is dereferenced.
        return *delegat->fenster().einstellungenFenster()->findChild<BefehlAufnehmer*>(QString::fromLatin1(name));
    }
};

TEST_F(BefehlAufnehmerX11, RecordingTheCurrentCombinationStoresItWithoutOpeningTheMagnifier) {
    starten();
    auto& lupe = aufnehmer("lupeAufnehmer");
    lupe.knopf()->click();
    ASSERT_TRUE(lupe.nimmtAuf());
    eingabe.tippen({XK_Alt_L, XK_3});
    ASSERT_TRUE(warten([&] { return !lupe.nimmtAuf(); }));
    // Alt+3 typed at the X server is stored as key code 20 with modifier value 0x800 and the label
    // "⌥3".
    EXPECT_EQ(scanner::Kurzbefehl::laden(vorgaben, scanner::Kurzbefehl::Platz::lupe),
              (scanner::Kurzbefehl{20, 0x800, "⌥3"}));
    testhilfe::zugestellt(eingabe);
    EXPECT_FALSE(delegat->scanner()->isScanning);
    // Afterwards the combination is grabbed again and works.
    EXPECT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[0], (scanner::Registrierung{true, 0}));
    eingabe.tippen({XK_Alt_L, XK_3});
    EXPECT_TRUE(warten([&] { return delegat->scanner()->isScanning; }));
}

TEST_F(BefehlAufnehmerX11, CtrlQIsRecordedNotObeyedAndClosingTheWindowEndsARecording) {
    starten();
    QAction* beenden = nullptr;
    for (auto* a : delegat->fenster().einstellungenFenster()->menuBar()->findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+Q"))) beenden = a;
    // The spy needs an existing action; without one, the count of 0 below would prove nothing.
    ASSERT_NE(beenden, nullptr);
    QSignalSpy ausgeloest(beenden, &QAction::triggered);

    auto& ablage = aufnehmer("ablageAufnehmer");
    ablage.knopf()->click();
    eingabe.tippen({XK_Control_L, XK_q});
    ASSERT_TRUE(warten([&] { return !ablage.nimmtAuf(); }));
    EXPECT_EQ(ausgeloest.count(), 0);
    // The typed Ctrl arrives in the stored combination as 0x100 and is labelled "⌘".
    EXPECT_EQ(scanner::Kurzbefehl::laden(vorgaben, scanner::Kurzbefehl::Platz::zwischenablage),
              (scanner::Kurzbefehl{12, 0x100, "⌘Q"}));

    auto& lupe = aufnehmer("lupeAufnehmer");
    lupe.knopf()->click();
    delegat->fenster().einstellungenFenster()->close();
    EXPECT_FALSE(lupe.nimmtAuf());
    eingabe.tippen({XK_Alt_L, XK_3});
    EXPECT_TRUE(warten([&] { return delegat->scanner()->isScanning; }));
}

TEST_F(BefehlAufnehmerX11, ACombinationAnotherClientGrabbedFirstGetsTheOccupiedWarning) {
    auto* fremd = eingabe.verbindung();
    const auto maske = static_cast<std::uint16_t>(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_4);
    // The checked request waits for the server's answer, so the grab is in place before the
    // program starts. The check returns null on success or an error the caller must free; freeing
    // null does nothing.
    std::free(xcb_request_check(fremd, xcb_grab_key_checked(fremd, 0, eingabe.wurzel(), maske, eingabe.tastencode(XK_k),
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
    eingabe.abgleichen();
    starten();
    auto& ablage = aufnehmer("ablageAufnehmer");
    ablage.knopf()->click();
    // The other client's grab takes a typed combination before any window: deliver it as the
    // server would have.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier | Qt::MetaModifier, 0, XK_k, 0, {});
    ::testing::internal::CaptureStdout();
    // sendEvent returns only after the event was handled, so the checks below need no waiting.
    QApplication::sendEvent(delegat->fenster().einstellungenFenster(), &druck);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ablage.nimmtAuf());
    // The combination is stored although its registration fails, which the status entry after it
    // shows.
    EXPECT_EQ(scanner::Kurzbefehl::laden(vorgaben, scanner::Kurzbefehl::Platz::zwischenablage).keyCode, 40u);
    EXPECT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[1], (scanner::Registrierung{false, 10}));
    EXPECT_EQ(ablage.hinweisZeile()->text().toStdString(),
              "Von einem anderen Programm belegt – bitte ein anderes Kürzel wählen");
}

}  // namespace
}  // namespace app
