/*
 * Runs a whole AppDelegate on the fakes of FakeDesktop and checks what arrives there: key grabs,
 * tray, hints, links and the lines in `ablauf`. A test prepares the fakes, starts the delegate,
 * then acts through a fake, a menu entry or the delegate itself. Tests that compare several kinds
 * of start build a new desktop and delegate for each row, so that no settings carry over. The
 * fixture's own desktop has no mark that the guide was seen, so a plain start on it is a first
 * launch.
 */
#include "app/app_delegate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "app/aktualisierung.h"
#include "app_delegate_hilfe.h"
#include "palette/deckkraft.h"
#include "scanner/texterkenner.h"
#include "testhilfe/geduld.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// `d` is declared before `delegat`, so the delegate is destroyed first, while the fakes it was
// given still exist.
class AppDelegateTest : public ::testing::Test {
protected:
    // Whatever the start should find, such as arguments, settings and permission, must be set in
    // `d` before this call.
    void starten() {
        delegat = std::make_unique<AppDelegate>(d.umgebung());
        delegat->starten();
    }
    // Finds a tray row by tag instead of position. It needs a started delegate, and the reference
    // is good only as long as that delegate's menu.
    QAction& eintrag(int tag) {
        QAction* a = Programmmenues::eintragMitTag(*delegat->menues().statusmenue(), tag);
        EXPECT_NE(a, nullptr) << tag;
        return *a;
    }

    FakeDesktop d;
    std::unique_ptr<AppDelegate> delegat;
};

TEST_F(AppDelegateTest, AFirstLaunchShowsOnlyTheGuideAndBuildsEverythingElseAllTheSame) {
    // The permission is missing at every question, so it never changes to granted during the
    // launch, and no relaunch is offered.
    d.erlaubnis.wert = false;
    starten();
    EXPECT_TRUE(d.enthaelt("Kurzanleitung: das Fenster"));
    EXPECT_FALSE(d.enthaelt("Gesetzesfenster:"));
    EXPECT_FALSE(d.enthaelt("Neustart angeboten"));
    EXPECT_EQ(delegat->fenster().gesetzesModel(), nullptr);
    ASSERT_NE(delegat->scanner(), nullptr);
    // The two grabs are the global shortcuts. Esc is added only while the magnifier is open.
    EXPECT_EQ(d.griffe.gegriffen.size(), 2u);
    EXPECT_TRUE(delegat->tastenbefehle().optionKey()->laeuft());
    EXPECT_EQ(d.infobereich.menue.data(), delegat->menues().statusmenue());
    EXPECT_EQ(d.infobereich.hinweis, "Tessaluma");
    EXPECT_EQ(d.einzelinstanz.beansprucht.size(), 0u) << "the program claims the instance before the delegate";
}

TEST_F(AppDelegateTest, LaterLaunchesRefreshOfferTheRelaunchAndOpenTheBrowserOnlyWhenStartedOrdinarily) {
    // Each row is one start after the guide was seen. An unknown argument counts as an ordinary
    // start and opens the browser. Without a tray, the relaunch after the permission was granted
    // waits for one, while a start by the search does not: compare the fourth and the sixth row.
    const struct {
        std::vector<std::string> argumente;
        bool mitInfobereich;
        bool browser;
        bool wartet;
    } faelle[] = {
        {{}, true, true, false},
        {{"--anmeldeobjekt"}, true, false, false},
        {{"--nach-freigabe-neustart"}, true, false, false},
        {{"--nach-freigabe-neustart"}, false, false, true},
        // Started by the desktop's search, which reaches the program without a tray.
        {{"--desktopsuche"}, true, false, false},
        {{"--desktopsuche"}, false, false, false},
        {{"--unbekannt"}, true, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        FakeDesktop e;
        e.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
        // Switched off, a start by the search ends before anything else.
        e.vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, true);
        e.argumente = f.argumente;
        e.infobereich.da = f.mitInfobereich;
        // Missing when the settings and the permission state were made, granted when the launch
        // refreshes it.
        e.erlaubnis.zuerst = {false, false};
        // Once both queued answers are used up, erlaubt() returns `wert`, which is true by
        // default. The expected offer therefore depends on how often the permission is asked on
        // the way, so an added or removed question can change the result here.
        AppDelegate a(e.umgebung());
        a.starten();
        EXPECT_EQ(e.enthaelt("Neustart angeboten"), true);
        EXPECT_FALSE(e.enthaelt("Kurzanleitung: das Fenster"));
        EXPECT_EQ(e.enthaelt("Gesetzesfenster: öffnen"), f.browser);
        EXPECT_EQ(a.fenster().wartetAufInfobereich(), f.wartet);
        if (f.browser) {
            // A missing line has the position npos, which would pass as the larger side. The
            // comparison means something only together with the check above that the browser line
            // exists.
            EXPECT_LT(e.position("Neustart angeboten"), e.position("Gesetzesfenster: öffnen"));
            ASSERT_NE(a.fenster().gesetzesfenster(), nullptr);
            EXPECT_TRUE(a.fenster().gesetzesfenster()->isVisible());
            EXPECT_EQ(a.fenster().gesetzesfenster()->windowTitle(), "Gesetze");
            EXPECT_NE(a.fenster().gesetzesfenster()->menuBar(), nullptr);
        } else {
            EXPECT_EQ(a.fenster().gesetzesfenster(), nullptr);
        }
    }
}

// Counts the requests to warm up, and sees what the screen showed at the first.
class AnlaufErkenner : public scanner::Texterkenner {
public:
    bool verfuegbar() override { return true; }
    std::optional<std::vector<scanner::ErkannteZeile>> erkennen(const QImage&) override { return std::nullopt; }
    void aufwaermen() override {
        // Counts first, so the callback runs on the first call only. It must be set by then,
        // because calling an empty std::function throws.
        if (++aufgewaermt == 1) beimErstenMal();
    }
    int aufgewaermt = 0;
    std::function<void()> beimErstenMal;
};

TEST_F(AppDelegateTest, TheRecognitionEngineWarmsUpOnlyOnceTheFirstWindowIsOnTheScreen) {
    const struct {
        const char* name;
        bool einfuehrungGesehen;
        std::vector<std::string> argumente;
        bool fenster;
    } faelle[] = {
        {"Gesetze", true, {}, true},
        {"Kurzanleitung", false, {}, true},
        {"kein Fenster", true, {"--anmeldeobjekt"}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        FakeDesktop e;
        e.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, f.einfuehrungGesehen);
        e.argumente = f.argumente;
        auto erkenner = std::make_shared<AnlaufErkenner>();
        // umgebung() sets no recognizer, so the test adds its own to the copy before the delegate
        // takes it.
        AppUmgebung umgebung = e.umgebung();
        umgebung.erkenner = erkenner;
        AppDelegate a(std::move(umgebung));
        // Stays empty if the callback never runs. An empty optional equals neither true nor false,
        // so the comparison below also fails in that case.
        std::optional<bool> fensterZuSehen;
        // Set after `a` exists, because it looks at its windows, and before the start, so that the
        // first request cannot be missed.
        erkenner->beimErstenMal = [&] {
            const auto fenster = a.fenster().titelfenster();
            fensterZuSehen = !fenster.empty() && fenster.front()->windowHandle()->isExposed();
        };
        a.starten();
        // starten() must return before the warm-up begins; the request comes later, while
        // wartenBis waits. The row without a window shows that it comes even when there is nothing
        // to wait for on the screen.
        EXPECT_EQ(erkenner->aufgewaermt, 0) << "during the start";
        ASSERT_TRUE(testhilfe::wartenBis([&] { return erkenner->aufgewaermt > 0; }));
        EXPECT_EQ(fensterZuSehen, f.fenster);
        EXPECT_EQ(a.fenster().titelfenster().size(), f.fenster ? 1u : 0u);
    }
}

TEST_F(AppDelegateTest, TheTrayMenuHoldsItsTwelveRowsAndShowsTheShortcutsAsText) {
    starten();
    Befehlsmenue& m = *delegat->menues().statusmenue();
    std::vector<std::string> titel;
    for (QAction* a : m.actions()) titel.push_back(a->isSeparator() ? "—" : a->text().toStdString());
    // Separators are listed as dashes and count as rows, so the indices below include them: 6 is
    // "Einstellungen…" and 11 is "Tessaluma beenden". QMenu draws what follows a tab in the
    // shortcut column, which is how a row can show a key without having a QAction shortcut.
    EXPECT_EQ(titel, (std::vector<std::string>{"Tessaluma öffnen", "Lupe einrichten…", "Lupe einblenden\tAlt+3",
                                               "Aus Zwischenablage nachschlagen\tStrg+Super+L", "Zuletzt nachgeschlagen",
                                               "—", "Einstellungen…", "Hilfe", "Über Tessaluma", "Nach Updates suchen…",
                                               "—", "Tessaluma beenden"}));
    EXPECT_EQ(&eintrag(Programmmenues::tagFreigabe), m.actions()[1]);
    EXPECT_EQ(&eintrag(Programmmenues::tagLupe), m.actions()[2]);
    EXPECT_EQ(&eintrag(Programmmenues::tagZwischenablage), m.actions()[3]);
    EXPECT_EQ(&eintrag(Programmmenues::tagVerlauf), m.actions()[4]);
    // The global shortcuts are never bound to the items; the menu's own keys are.
    EXPECT_TRUE(m.actions()[2]->shortcut().isEmpty());
    EXPECT_TRUE(m.actions()[3]->shortcut().isEmpty());
    EXPECT_EQ(m.actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_EQ(m.actions()[6]->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_EQ(m.actions()[11]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // As the menu draws them, in the words of the global shortcuts.
    EXPECT_EQ(m.actions()[0]->shortcut().toString(QKeySequence::NativeText), "Strg+L");
    ASSERT_NE(m.actions()[7]->menu(), nullptr);
    EXPECT_EQ(m.actions()[7]->menu()->actions().size(), 2);
    EXPECT_EQ(m.globaleBefehle.size(), 2u);

    // popup() returns at once, unlike exec(), so the test can wait for the menu to appear and take
    // its picture.
    m.popup({40, 40});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m, testhilfe::geduldMs));
    m.grab().save(QCoreApplication::applicationDirPath() + "/statusmenue.png");
    m.close();
}

// Takes the channels as fractions from 0 to 1, the form in which Ton receives them.
double kontrast(const QColor& a, const QColor& b) {
    const auto ton = [](const QColor& c) { return palette::Marke::Ton{c.redF(), c.greenF(), c.blueF()}; };
    return palette::Marke::kontrastverhaeltnis(ton(a), ton(b));
}

TEST_F(AppDelegateTest, TheTrayIconReadsOnLightAndOnDarkPanelsAtOneAndTwoTimesScale) {
    // The light palette's black text colour says nothing about the panel the tray sits on.
    starten();
    for (const bool offen : {false, true}) {
        // Opening the magnifier may change the icon, so the symbol is read from the tray again in
        // each pass.
        if (offen) delegat->scanner()->starten();
        ASSERT_FALSE(d.infobereich.symbol.isNull());
        for (const qreal dichte : {1.0, 2.0}) {
            const QPixmap bild = d.infobereich.symbol.pixmap(QSize(22, 22), dichte);
            for (const QColor leiste : {QColor(0x22, 0x22, 0x22), QColor(0xf0, 0xf0, 0xf0)}) {
                SCOPED_TRACE(::testing::Message() << (offen ? "Lupe offen, " : "") << bild.width() << " px auf "
                                                  << leiste.name().toStdString());
                QImage zusammen(bild.size(), QImage::Format_RGB32);
                // Both images need the same ratio to lie pixel on pixel. At scale 2 a 44 px pixmap
                // would otherwise be drawn 22 px wide, and the loop below would compare ink with
                // the wrong places.
                zusammen.setDevicePixelRatio(bild.devicePixelRatio());
                zusammen.fill(leiste);
                QPainter maler(&zusammen);
                maler.drawPixmap(0, 0, bild);
                // The painter has to be finished before the image's pixels are read.
                maler.end();
                // The ink: the pixels the drawing covers fully.
                const QImage deckung = bild.toImage().convertToFormat(QImage::Format_ARGB32);
                int voll = 0;
                // Starts high so that the first inked pixel replaces it. With no such pixel it
                // would stay at 100 and pass, which is why `voll` is checked as well.
                double schwaechster = 100;
                for (int y = 0; y < deckung.height(); ++y)
                    for (int x = 0; x < deckung.width(); ++x) {
                        // Smoothed edges mix with the panel colour and have little contrast by
                        // nature. Only pixels with an alpha of at least 250 out of 255 count.
                        if (qAlpha(deckung.pixel(x, y)) < 250) continue;
                        ++voll;
                        schwaechster = std::min(schwaechster, kontrast(zusammen.pixelColor(x, y), leiste));
                    }
                EXPECT_GE(voll, 4);
                EXPECT_GE(schwaechster, 3.0);
            }
        }
        if (offen) delegat->scanner()->stoppen();
    }
}

TEST_F(AppDelegateTest, ThePermissionItemFollowsThePermissionEachTimeTheMenuOpens) {
    d.erlaubnis.wert = false;
    starten();
    QAction& freigabe = eintrag(Programmmenues::tagFreigabe);
    EXPECT_TRUE(freigabe.isVisible());
    EXPECT_EQ(freigabe.text(), "Lupe einrichten…");
    d.erlaubnis.wert = true;
    // Emitted by hand in place of opening the menu; the entry is brought up to date on this
    // signal. The permission came after the start, so the row stays and now asks for a relaunch.
    emit delegat->menues().statusmenue()->aboutToShow();
    EXPECT_TRUE(freigabe.isVisible());
    EXPECT_EQ(freigabe.text(), "Lupe einrichten – Neustart nötig…");

    // Here the permission is there from the beginning, so the row is hidden. This needs a second
    // desktop because the first one started without it.
    FakeDesktop e;
    AppDelegate erlaubt(e.umgebung());
    erlaubt.starten();
    EXPECT_FALSE(Programmmenues::eintragMitTag(*erlaubt.menues().statusmenue(), Programmmenues::tagFreigabe)->isVisible());
}

TEST_F(AppDelegateTest, RecentLookUpsAreReadAgainEachTimeTheMenuOpens) {
    starten();
    QAction& zuletzt = eintrag(Programmmenues::tagVerlauf);
    EXPECT_FALSE(zuletzt.isVisible());

    // A second history object over the same settings. What it saves reaches the tray only through
    // those settings, so the name must be the one the delegate reads.
    library::Verlauf verlauf(d.vorgaben, "TessalumaVerlauf", 10, 6);
    library::Verlauf::Eintrag bgb, gg;
    bgb.gesetz = "BGB";
    bgb.paragraph = "823";
    bgb.bezeichnung = "§ 823 BGB";
    bgb.titel = "Schadensersatzpflicht";
    bgb.zuletzt = std::chrono::system_clock::now();
    gg.gesetz = "GG";
    // One second later than the other, so that the order is certain: the newest entry comes first,
    // and GG is listed before BGB although it carries no paragraph.
    gg.zuletzt = bgb.zuletzt + 1s;
    verlauf.hinzufuegen(bgb);
    verlauf.hinzufuegen(gg);
    verlauf.speichern();
    emit delegat->menues().statusmenue()->aboutToShow();
    ASSERT_TRUE(zuletzt.isVisible());
    const auto eintraege = zuletzt.menu()->actions();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_EQ(eintraege[0]->text(), "GG");
    EXPECT_EQ(eintraege[1]->text(), "§ 823 BGB · Schadensersatzpflicht");
    EXPECT_EQ(eintraege[1]->toolTip(), "§ 823 BGB · Schadensersatzpflicht");

    eintraege[1]->trigger();
    // Both blanks between BGB and 823 belong to the expected text, since enthaelt() compares
    // character by character.
    EXPECT_TRUE(d.enthaelt("Gesetzesfenster: öffnen BGB  823"));
    ASSERT_NE(delegat->fenster().gesetzesModel(), nullptr);
    EXPECT_FALSE(delegat->fenster().gesetzesModel()->zeigtVerlauf());
}

TEST_F(AppDelegateTest, GlobalShortcutsReachTheLookupAndChangedOnesTakeEffectAtOnce) {
    starten();
    ASSERT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[0], (scanner::Registrierung{true, 0}));
    // Alt+3 opens the magnifier and closes it again; the tray shows which.
    d.griffe.druecken(20, scanner::Kurzbefehl::option);
    EXPECT_TRUE(delegat->scanner()->isScanning);
    EXPECT_EQ(d.infobereich.hinweis, "Tessaluma, Lupe offen");
    d.griffe.druecken(20, scanner::Kurzbefehl::option);
    EXPECT_FALSE(delegat->scanner()->isScanning);
    EXPECT_EQ(d.infobereich.hinweis, "Tessaluma");

    // Saving alone does not touch the grabs; einstellungenAnwenden() makes the delegate read the
    // settings. Afterwards the old combination with key 20 must do nothing and the new one with
    // key 46 must open the magnifier.
    scanner::Kurzbefehl::speichern(d.vorgaben, scanner::Kurzbefehl::Platz::lupe,
                                   {46, scanner::Kurzbefehl::control | scanner::Kurzbefehl::option, "⌃⌥M"});
    delegat->einstellungenAnwenden();
    d.griffe.druecken(20, scanner::Kurzbefehl::option);
    EXPECT_FALSE(delegat->scanner()->isScanning);
    d.griffe.druecken(46, scanner::Kurzbefehl::control | scanner::Kurzbefehl::option);
    EXPECT_TRUE(delegat->scanner()->isScanning);
    // The row shows the modifiers in the desktop's words, not the stored "⌃⌥M": `option` reads Alt
    // and `control` reads Super. The clipboard shortcut, `control` with `command`, accordingly
    // reads Strg+Super+L.
    EXPECT_EQ(eintrag(Programmmenues::tagLupe).text(), "Lupe einblenden\tAlt+Super+M");
    EXPECT_EQ(d.griffe.gegriffen.size(), 2u + 1u) << "the two shortcuts and Esc while the magnifier is open";
    delegat->toggleScanner();

    // A combination someone else holds is refused and reported; the other one still registers.
    d.griffe.verweigern[{37, scanner::Kurzbefehl::control | scanner::Kurzbefehl::command}] = 10;
    ::testing::internal::CaptureStdout();
    // Registers both shortcuts again. The refusal code 10 appears in the printed line and in the
    // status of the second place, while the first keeps {true, 0}.
    delegat->kurzbefehleRegistrieren();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hotkey-Registrierung fehlgeschlagen: 10\n");
    EXPECT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[0], (scanner::Registrierung{true, 0}));
    EXPECT_EQ(delegat->tastenbefehle().kurzbefehlStatus()[1], (scanner::Registrierung{false, 10}));
}

TEST_F(AppDelegateTest, AltThreeQuickerThanOneSampleOpensTheMagnifierAndTheReleaseLeavesItOpen) {
    starten();
    auto& wahltaste = *delegat->tastenbefehle().optionKey();
    // A first sample with nothing held, so that the Alt in the next one counts as newly pressed.
    d.eingabezustand.stand = {};
    wahltaste.tick();
    // Alt and 3 went down between two samples: the next one sees Alt alone and no key after it.
    d.eingabezustand.stand = {plattform::Eingabestand::alt, false};
    d.griffe.druecken(20, scanner::Kurzbefehl::option);
    ASSERT_TRUE(delegat->scanner()->isScanning);
    wahltaste.tick();
    // To the samples alone this looks like a tap on Alt, which would close the magnifier. The
    // grabbed shortcut in between has to keep it from counting as one.
    d.eingabezustand.stand = {};
    wahltaste.tick();
    EXPECT_TRUE(delegat->scanner()->isScanning);
    delegat->toggleScanner();
}

TEST_F(AppDelegateTest, AnAltTapClosesTheMagnifierAndOnlyAnUnpinnedPanel) {
    starten();
    auto& s = *delegat->scanner();
    // Replaces the clipboard, so the test does not depend on what the desktop holds. Text without
    // a citation still brings up the panel.
    s.pasteboardLesen = [] { return std::optional<std::string>("kein Zitat"); };
    for (const bool festgehalten : {false, true}) {
        SCOPED_TRACE(festgehalten);
        // Opening the magnifier hides the panel, so the panel comes second.
        delegat->toggleScanner();
        delegat->lookupClipboard();
        ASSERT_TRUE(s.isScanning);
        ASSERT_TRUE(s.panel().isVisible());
        s.panel().contentModel().setFestgehalten(festgehalten);
        // Calls the tap handler directly, leaving out the sampling that would detect a tap. The
        // magnifier closes in both passes; the panel stays only when pinned.
        delegat->tastenbefehle().optionKey()->onTap();
        EXPECT_FALSE(s.isScanning);
        EXPECT_EQ(s.panel().isVisible(), festgehalten);
        // The pinned pass leaves the panel open, so it is hidden here.
        s.panelVerbergen();
    }
}

TEST_F(AppDelegateTest, ADelegateMadeAfterAnotherOnTheSameDesktopIsTheOnlyOneItCalls) {
    {
        AppDelegate frueher(d.umgebung());
        frueher.starten();
        ASSERT_EQ(d.griffe.gegriffen.size(), 2u);
    }
    // Checked after the inner scope has ended: grabs or observers left behind would let the fakes
    // call a delegate that no longer exists.
    EXPECT_TRUE(d.griffe.gegriffen.empty()) << "the gone one gave its keys back";
    EXPECT_EQ(d.fenster.beobachter.anzahl(), 0u);

    starten();
    d.griffe.druecken(20, scanner::Kurzbefehl::option);
    EXPECT_TRUE(delegat->scanner()->isScanning);
    delegat->toggleScanner();
    // With no windows listed and the flag set to true by hand, closing one must turn it to false.
    // That shows the living delegate received the call. The address of `d` serves merely as an id.
    d.fenster.liste = {};
    d.fenster.istRegulaer = true;
    d.fenster.schliessen(plattform::FensterId(&d));
    EXPECT_FALSE(d.fenster.istRegulaer) << "the living one decides on the dock";
}

TEST_F(AppDelegateTest, ALaterStartRaisesTheTitledWindowsOrOpensTheBrowser) {
    starten();
    // The first start's guide is a titled window of its own; without it none is open.
    ASSERT_NE(delegat->fenster().einfuehrungsfenster(), nullptr);
    delegat->fenster().einfuehrungsfenster()->close();
    d.einzelinstanz.spaeterGestartet({"--anmeldeobjekt"});
    EXPECT_FALSE(d.enthaelt("Gesetzesfenster:"));
    // The second argument is a byte that is not valid UTF-8. It must not keep an otherwise
    // ordinary start from opening the browser.
    d.einzelinstanz.spaeterGestartet({"--unbekannt", "\xff"});
    EXPECT_TRUE(d.enthaelt("Gesetzesfenster: öffnen"));

    // Removes the browser line from the start above, which the next check would otherwise find.
    d.ablauf.clear();
    QWidget fenster;
    fenster.setWindowTitle("Gesetze");
    fenster.showMinimized();
    d.einzelinstanz.spaeterGestartet({});
    EXPECT_FALSE(d.enthaelt("Gesetzesfenster:"));
    EXPECT_FALSE(fenster.isMinimized());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(d.fenster.istRegulaer);
}

TEST_F(AppDelegateTest, AFirstRunTheDesktopSearchStartedShowsTheGuideAtTheUsersOwnStart) {
    d.argumente = {"--desktopsuche"};
    // The search must be switched on, or a start by it ends early and the missing guide would
    // prove nothing.
    d.vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, true);
    starten();
    EXPECT_FALSE(d.enthaelt("Kurzanleitung: das Fenster"));
    EXPECT_EQ(delegat->fenster().einfuehrungsfenster(), nullptr);
    // A second copy the bus started before we took its name.
    d.einzelinstanz.spaeterGestartet({"--desktopsuche"});
    EXPECT_FALSE(d.enthaelt("Kurzanleitung: das Fenster"));
    EXPECT_FALSE(d.enthaelt("Gesetzesfenster:"));
    // A start without arguments is the user's own. The guide is still unseen, so it comes up, and
    // the browser stays closed as on a first launch.
    d.einzelinstanz.spaeterGestartet({});
    EXPECT_TRUE(d.enthaelt("Kurzanleitung: das Fenster"));
    ASSERT_NE(delegat->fenster().einfuehrungsfenster(), nullptr);
    EXPECT_TRUE(delegat->fenster().einfuehrungsfenster()->isVisible());
    EXPECT_FALSE(d.enthaelt("Gesetzesfenster:"));
}

TEST_F(AppDelegateTest, TheUpdateItemNamesTheVersionAndOpensOnlyHttpsPages) {
    starten();
    // Stands for pressing the first button, which opens the project page. The support page is
    // opened afterwards, hence the order of the two links below.
    d.hinweise.antwort = true;
    delegat->nachUpdatesSuchen();
    ASSERT_EQ(d.hinweise.gezeigt.size(), 1u);
    EXPECT_EQ(d.hinweise.gezeigt[0].titel, versionsText());
    EXPECT_TRUE(versionsText().starts_with("Tessaluma 0.1.0 (")) << versionsText();
    EXPECT_EQ(d.hinweise.gezeigt[0].text,
              "Tessaluma lädt selbst nichts herunter; neue Versionen und Gesetzesstände stehen auf der Projektseite.");
    EXPECT_EQ(d.hinweise.gezeigt[0].ersterKnopf, "Projektseite öffnen");
    delegat->oeffneSupport();
    EXPECT_EQ(d.desktop.links, (std::vector<std::string>{projektSeite(), supportSeite()}));
    for (const auto& link : d.desktop.links) EXPECT_TRUE(link.starts_with("https://")) << link;
}

TEST_F(AppDelegateTest, EachTitledWindowGetsTheMainMenuWithoutHidingOthers) {
    starten();
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    QMenuBar* leiste = delegat->hauptmenueEinrichten(&fenster);
    layout->setMenuBar(leiste);
    std::vector<std::string> oben, programm;
    for (QAction* a : leiste->actions()) oben.push_back(a->text().toStdString());
    EXPECT_EQ(oben, (std::vector<std::string>{"Tessaluma", "Bearbeiten", "Gesetze", "Fenster", "Hilfe"}));
    for (QAction* a : leiste->actions()[0]->menu()->actions())
        if (!a->isSeparator())
            programm.push_back(a->text().toStdString() + "|" +
                               a->shortcut().toString(QKeySequence::NativeText).toStdString());
    // Nothing after the bar means the entry has no key.
    EXPECT_EQ(programm, (std::vector<std::string>{"Über Tessaluma|", "Nach Updates suchen…|", "Einstellungen…|Strg+,",
                                                  "Tessaluma ausblenden|Strg+H", "Tessaluma beenden|Strg+Q"}));
    auto* gesetze = dynamic_cast<Befehlsmenue*>(leiste->actions()[2]->menu());
    ASSERT_NE(gesetze, nullptr);
    EXPECT_EQ(gesetze->globaleBefehle.size(), 2u);
    EXPECT_EQ(Programmmenues::eintragMitTag(*gesetze, Programmmenues::tagZwischenablage)->text(),
              "Aus Zwischenablage nachschlagen\tStrg+Super+L");
    const auto bearbeiten = leiste->actions()[1]->menu()->actions();
    EXPECT_EQ(bearbeiten[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(bearbeiten[1]->shortcut().toString(QKeySequence::NativeText), "Strg+Umschalt+Z");
    // With a window's scope, equal keys in the menus of several windows do not compete; an
    // application-wide scope would make them ambiguous in Qt.
    for (QAction* a : bearbeiten) EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
}

}  // namespace
}  // namespace app
