// The guide's window: what showing and closing tell the model and the hint panel, its frame, and
// pictures of its four pages.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "app/aktualisierung.h"
#include "app/einfuehrung/einfuehrung_fenster.h"
#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app_delegate_hilfe.h"
#include "einfuehrung_hilfe.h"
#include "plattform/fake/fake_fensterstapel.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using Schritt = EinfuehrungModel::Schritt;
using Probe = EinfuehrungModel::Probe;

// Puts the guide's window over a model from the test stage and a fake window stack. The stage's
// permission has to be set before bauen if a test wants the model to start without it.
struct FensterStand {
    void bauen() {
        model = b.model();
        fenster = std::make_unique<EinfuehrungFenster>(
            *model, EinfuehrungFenster::Umgebung{.eingaben = b.eingaben, .infobereich = true, .fensterstapel = stapel});
    }

    Einfuehrungsbuehne b;
    std::unique_ptr<EinfuehrungModel> model;
    // Destroyed before the model, whose reference it was given.
    std::unique_ptr<EinfuehrungFenster> fenster;
    std::shared_ptr<plattform::FakeFensterstapel> stapel = std::make_shared<plattform::FakeFensterstapel>();
};

TEST(EinfuehrungFenster, ATitledFixedWindowWithOnlyItsCloseButton) {
    FensterStand s;
    s.bauen();
    s.fenster->zeigen();
    EXPECT_EQ(s.fenster->windowTitle(), "Tessaluma");
    const auto flaggen = s.fenster->windowFlags();
    EXPECT_TRUE(flaggen.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flaggen.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flaggen.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(s.fenster->ansicht().size(), QSize(640, 600));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(s.fenster->minimumSize(), s.fenster->maximumSize());
}

// Opening re-reads the permission and starts the capture test; closing resets the test's state to
// open. An answer that arrives after closing must not change that state.
TEST(EinfuehrungFenster, ShowingRereadsThePermissionAndClosingDropsTheRunningTest) {
    FensterStand s;
    s.b.erlaubt = false;
    s.bauen();
    s.model->setSchritt(Schritt::freigabe);
    EXPECT_FALSE(s.model->freigegeben());
    // Granted while the window was away: the showing sees it at once and tests.
    s.b.erlaubt = true;
    s.fenster->zeigen();
    EXPECT_TRUE(s.model->istOffen());
    EXPECT_TRUE(s.model->freigegeben());
    EXPECT_EQ(s.model->probe(), Probe::laeuft);
    s.fenster->close();
    EXPECT_FALSE(s.model->istOffen());
    EXPECT_EQ(s.model->probe(), Probe::offen);
    EXPECT_FALSE(s.model->probeLaeuftNoch());
    // Answers the test that closing dropped. If it still got through, the state would no longer be
    // open.
    s.b.antworten(true);
    EXPECT_EQ(s.model->probe(), Probe::offen) << "the dropped test's answer goes nowhere";
    // The same window again, testing anew.
    QWidget* ansicht = &s.fenster->ansicht();
    s.fenster->zeigen();
    EXPECT_EQ(&s.fenster->ansicht(), ansicht);
    EXPECT_EQ(s.model->probe(), Probe::laeuft);
}

TEST(EinfuehrungFenster, TheHintPanelStartsWhenTheRequestedPermissionIsStillMissingAndStopsOnClosing) {
    FensterStand s;
    s.b.erlaubt = false;
    s.bauen();
    s.model->setSchritt(Schritt::freigabe);
    // Marks the permission as requested. The panel needs both, a request and a permission that is
    // still missing.
    s.model->freigeben();
    s.fenster->zeigen();
    ASSERT_NE(s.fenster->helfer(), nullptr);
    EXPECT_TRUE(s.fenster->helfer()->laeuft());
    // Granted meanwhile: the re-read takes the panel away again.
    s.b.erlaubt = true;
    s.model->freigabeAktualisieren();
    EXPECT_FALSE(s.fenster->helfer()->laeuft());
    s.b.erlaubt = false;
    // The permission is withdrawn again while the request still stands, so the panel must come
    // back without another click.
    s.model->freigabeAktualisieren();
    EXPECT_TRUE(s.fenster->helfer()->laeuft());
    s.fenster->close();
    // The permission is still missing here, so closing alone is what stops the panel.
    EXPECT_FALSE(s.fenster->helfer()->laeuft());
}

// Saves one picture per step and checks the line breaks of the visible headings along the way.
TEST(EinfuehrungFenster, PicturesOfTheFourPages) {
    FensterStand s;
    const bool vorher = QApplication::isEffectEnabled(Qt::UI_General);
    // Without effects the step change doesn't animate, so each picture shows a page at rest
    // instead of one halfway in.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    s.bauen();
    s.fenster->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.fenster.get(), testhilfe::geduldMs));
    const struct {
        Schritt schritt;
        const char* datei;
    } seiten[] = {
        {Schritt::was, "einfuehrung_was.png"},
        {Schritt::freigabe, "einfuehrung_freigabe.png"},
        {Schritt::ausprobieren, "einfuehrung_ausprobieren.png"},
        {Schritt::recht, "einfuehrung_recht.png"},
    };
    for (const auto& seite : seiten) {
        s.model->setSchritt(seite.schritt);
        // Gives the capture test a negative answer first, so the picture doesn't depend on a test
        // still in progress.
        if (seite.schritt == Schritt::freigabe) s.b.antworten(false);
        // Lets the event loop run briefly, so that layout and painting catch up with the step
        // change.
        QTest::qWait(30);
        testhilfe::bildSpeichern(*s.fenster, seite.datei);
        // A heading that needs a second line leaves no word alone on its last one.
        for (const auto* kopf : s.fenster->findChildren<Ueberschrift*>()) {
            // Headings that are hidden or empty have no lines worth judging.
            if (!kopf->isVisibleTo(s.fenster.get()) || kopf->text().isEmpty()) continue;
            const QStringList zeilen = kopf->zeilen();
            SCOPED_TRACE(kopf->text().toStdString());
            EXPECT_GE(zeilen.size(), 1);
            // A space in the last line means at least two words there: "a b|c" fails, "a b|c d"
            // passes.
            if (zeilen.size() > 1) {
                EXPECT_TRUE(zeilen.back().contains(QLatin1Char(' '))) << zeilen.join('|').toStdString();
            }
        }
    }
    QApplication::setEffectEnabled(Qt::UI_General, vorher);
}

}  // namespace
}  // namespace einfuehrung

namespace app {
namespace {

using einfuehrung::EinfuehrungModel;

// Runs the whole delegate on a fake desktop. The window must survive closing and be reused, while
// each menu entry brings the guide to its own step and clears what an earlier visit left.
TEST(EinfuehrungFenster, AFirstStartOpensTheGuideAndTheMenusReopenItAtTheirSteps) {
    FakeDesktop d;
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    auto* fenster = delegat.fenster().einfuehrungsfenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(delegat.einfuehrung().istOffen());
    EXPECT_NE(fenster->menuBar(), nullptr);
    EXPECT_TRUE(delegat.einfuehrung().freigabeWirkt()) << "granted on X11 from the start";
    fenster->close();

    // Both values are set to what the menu entry must undo: it has to lead back to the permission
    // step and drop the choice to go without the magnifier.
    delegat.einfuehrung().setOhneLupe(true);
    delegat.einfuehrung().setSchritt(EinfuehrungModel::Schritt::recht);
    delegat.richteLupeEin();
    EXPECT_EQ(delegat.fenster().einfuehrungsfenster(), fenster) << "the window is kept";
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(delegat.einfuehrung().schritt(), EinfuehrungModel::Schritt::freigabe);
    EXPECT_FALSE(delegat.einfuehrung().ohneLupe());
    fenster->close();

    delegat.oeffneEinfuehrung();
    EXPECT_EQ(delegat.fenster().einfuehrungsfenster(), fenster);
    EXPECT_EQ(delegat.einfuehrung().schritt(), EinfuehrungModel::Schritt::was);
    EXPECT_FALSE(delegat.einfuehrung().ohneLupe());
    fenster->close();

    // A lookup made before the menu reopened the guide is no success of its try-out step: that
    // step asks for a lookup again, from either menu.
    for (const auto oeffnen : {&AppDelegate::richteLupeEin, &AppDelegate::oeffneEinfuehrung}) {
        // Stands for a finished lookup; the ASSERT after it makes sure there is something for the
        // reopening to forget.
        delegat.scanner()->onAnzeige();
        ASSERT_TRUE(delegat.einfuehrung().hatNachgeschlagen());
        (delegat.*oeffnen)();
        delegat.einfuehrung().setSchritt(EinfuehrungModel::Schritt::ausprobieren);
        // The page is fetched after the step change, because the cast gives null if the current
        // page is of another type.
        auto* seite = dynamic_cast<einfuehrung::AusprobierenSeite*>(fenster->ansicht().seite());
        ASSERT_NE(seite, nullptr);
        EXPECT_FALSE(seite->erfolgGezeigt());
        EXPECT_EQ(seite->ueberschrift(), "Alt-Taste halten, auf ein Zitat klicken");
        // A lookup while the guide is open is its success.
        delegat.scanner()->onAnzeige();
        // The page object fetched before the lookup shows the success, so it updates in place
        // without being built again.
        EXPECT_TRUE(seite->erfolgGezeigt());
        fenster->close();
    }
}

// Follows the connections between delegate and guide: a lookup reaches the model, and the guide's
// actions reach the desktop and the law browser.
TEST(EinfuehrungFenster, TheDelegateTellsTheGuideOfALookupAndOpensTheBrowserAndThePracticeSheet) {
    FakeDesktop d;
    // With the guide marked as seen and the login argument given, the start must not open it,
    // which the check for a null window confirms.
    d.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
    d.argumente = {"--anmeldeobjekt"};
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    EXPECT_EQ(delegat.fenster().einfuehrungsfenster(), nullptr);
    auto& m = delegat.einfuehrung();
    EXPECT_FALSE(m.hatNachgeschlagen());
    delegat.scanner()->onAnzeige();
    EXPECT_TRUE(m.hatNachgeschlagen());

    m.uebungsblattOeffnen();
    // Without the file nothing is handed to the desktop; the log line is the only trace.
    EXPECT_TRUE(d.desktop.geoeffneteDateien.empty());
    EXPECT_TRUE(d.enthaelt("Kurzanleitung: kein Übungsblatt"));
    const auto blatt = d.ordner.pfad() / "share" / einfuehrung::uebungsblattName;
    // The folder has to exist first, since an output stream creates a file but no directories. The
    // braces after it close the stream, so the content is on disk before the sheet is opened.
    std::filesystem::create_directories(blatt.parent_path());
    { std::ofstream(blatt) << "%PDF-1.4\n"; }
    m.uebungsblattOeffnen();
    EXPECT_EQ(d.desktop.geoeffneteDateien, std::vector<std::filesystem::path>{blatt});

    // Calling an empty std::function throws, so the test stops here if the delegate didn't connect
    // it.
    ASSERT_TRUE(m.manuellNachschlagen);
    m.manuellNachschlagen();
    ASSERT_NE(delegat.fenster().gesetzesfenster(), nullptr);
    EXPECT_TRUE(delegat.fenster().gesetzesfenster()->isVisible());
    delegat.fenster().gesetzesfenster()->close();
}

TEST(EinfuehrungFenster, TheFinalButtonWritesOrRemovesTheLoginEntryAndSaysWhenThatFailed) {
    FakeDesktop d;
    // The login entry exists before the start, and the model must take its first value from there.
    d.autostart.an = true;
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    auto& m = delegat.einfuehrung();
    EXPECT_TRUE(m.beimAnmelden());
    m.setSchritt(EinfuehrungModel::Schritt::recht);
    m.setBeimAnmelden(false);
    delegat.fenster().einfuehrungsfenster()->ansicht().fertig();
    // A single entry: moving the switch writes nothing by itself, only the final button does.
    EXPECT_EQ(d.autostart.aufrufe, std::vector<bool>{false});
    EXPECT_FALSE(d.autostart.an);
    EXPECT_FALSE(delegat.fenster().einfuehrungsfenster()->isVisible());

    // From here on the fake refuses to write. The attempt is still recorded, and the reason must
    // turn up in the message shown.
    d.autostart.fehler = "Ordner nicht beschreibbar";
    m.setBeimAnmelden(true);
    delegat.fenster().einfuehrungsfenster()->ansicht().fertig();
    EXPECT_EQ(d.autostart.aufrufe, (std::vector<bool>{false, true}));
    ASSERT_EQ(d.hinweise.gezeigt.size(), 1u);
    EXPECT_NE(d.hinweise.gezeigt[0].text.find("Ordner nicht beschreibbar"), std::string::npos);
    EXPECT_FALSE(m.beimAnmelden()) << "the switch goes back to what is there";
    // The browser window may not exist, so it is closed only if there is one.
    if (auto* browser = delegat.fenster().gesetzesfenster()) browser->close();
}

// A failure is reported where the click was made: on the page for the practice sheet, in a message
// for a menu entry whose menu has already closed.
TEST(EinfuehrungFenster, WhatTheDesktopCannotOpenIsSaidWhereTheUserClickedWithItsFileOrAddress) {
    FakeDesktop d;
    d.desktop.keinProgramm = true;
    AppDelegate delegat(d.umgebung());
    delegat.starten();
    auto& m = delegat.einfuehrung();
    m.setSchritt(EinfuehrungModel::Schritt::ausprobieren);
    auto* seite = dynamic_cast<einfuehrung::AusprobierenSeite*>(delegat.fenster().einfuehrungsfenster()->ansicht().seite());
    ASSERT_NE(seite, nullptr);
    // isVisibleTo asks whether the hint would show if the page did, so the result doesn't depend
    // on the window around it.
    EXPECT_FALSE(seite->uebungsblattHinweis()->isVisibleTo(seite));

    // No sheet shipped, then a sheet but no viewer for it.
    const auto blatt = d.ordner.pfad() / "share" / einfuehrung::uebungsblattName;
    seite->uebungsblatt()->click();
    EXPECT_TRUE(seite->uebungsblattHinweis()->isVisibleTo(seite));
    EXPECT_EQ(seite->uebungsblattHinweis()->text().toStdString(), "Das Übungsblatt fehlt: " + blatt.string());
    std::filesystem::create_directories(blatt.parent_path());
    { std::ofstream(blatt) << "%PDF-1.4\n"; }
    seite->uebungsblatt()->click();
    EXPECT_EQ(seite->uebungsblattHinweis()->text().toStdString(), "Kein Programm zum Öffnen gefunden: " + blatt.string());
    d.desktop.keinProgramm = false;
    seite->uebungsblatt()->click();
    // A successful opening must also clear the earlier message, or the page would go on reporting
    // a failure that is over.
    EXPECT_FALSE(seite->uebungsblattHinweis()->isVisibleTo(seite));

    // A web page from the menu: the menu is gone, a message names the address.
    d.desktop.keinProgramm = true;
    delegat.oeffneSupport();
    ASSERT_FALSE(d.hinweise.gezeigt.empty());
    EXPECT_EQ(d.hinweise.gezeigt.back().text, "Kein Browser hat " + supportSeite() + " geöffnet.");
    delegat.fenster().einfuehrungsfenster()->close();
}

// Goes through both directions: the guide writes the login entry, and the settings opened
// afterwards must show that state and not the one from the start.
TEST(EinfuehrungFenster, TheSettingsShowTheLoginEntryTheGuideLeft) {
    for (const bool an : {true, false}) {
        SCOPED_TRACE(an ? "eingetragen" : "entfernt");
        FakeDesktop d;
        // Starts from the opposite state, so the final value can only come from the guide's
        // button.
        d.autostart.an = !an;
        AppDelegate delegat(d.umgebung());
        delegat.starten();
        auto& m = delegat.einfuehrung();
        m.setSchritt(EinfuehrungModel::Schritt::recht);
        m.setBeimAnmelden(an);
        delegat.fenster().einfuehrungsfenster()->ansicht().fertig();
        // Stops early if the guide wrote nothing; the check of the settings would then say nothing
        // about them.
        ASSERT_EQ(d.autostart.an, an);
        delegat.oeffneEinstellungen();
        EXPECT_EQ(delegat.einstellungen().beimAnmelden(), an);
        delegat.fenster().einstellungenFenster()->close();
        if (auto* browser = delegat.fenster().gesetzesfenster()) browser->close();
    }
}

}  // namespace
}  // namespace app
