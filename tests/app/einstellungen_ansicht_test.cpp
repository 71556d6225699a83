/*
 * Drives the settings view through its real widgets and compares what they show with what arrives
 * in the in-memory defaults and the fake platform services. AnsichtsAufbau holds one model and one
 * view: a test fills the store and the fakes, calls bauen(), then finds widgets by object name, so
 * those names and the German texts are part of what is checked. The tests with
 * EinstellungenDelegat go through a whole delegate, to show that an action in the window reaches
 * the hot key grabs and the Alt watcher. The last test renders the view to images and judges
 * legibility from their pixels.
 */
#include "app/einstellungen/einstellungen_ansicht.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/app_delegate.h"
#include "app/einstellungen/befehl_aufnehmer.h"
#include "app/einstellungen/einstellungen_fenster.h"
#include "palette/schalter.h"
#include "app_delegate_hilfe.h"
#include "einstellungen_hilfe.h"
#include "palette/deckkraft.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/eigener_stil.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace {

using app::einstellungen::EinstellungenAnsicht;
using app::einstellungen::EinstellungenModel;
using palette::Schalter;

// A settings view over stand-ins, built on demand so that a test can prepare the store first.
struct AnsichtsAufbau : app::EinstellungenUmfeld {
    // Members are destroyed in reverse order: the view first, then the model it was built on, then
    // the folder. The store and the fakes live in the base struct and so outlast all three.
    testhilfe::TemporaererOrdner ordner;
    std::unique_ptr<EinstellungenModel> model;
    std::unique_ptr<EinstellungenAnsicht> ansicht;

    AnsichtsAufbau() {
        // No such file is created, so the library row starts without a state. The report folder
        // does not exist yet either; the report test depends on its being made by the button.
        bibliothek = ordner.pfad() / "keine.sqlite3";
        berichtsordner = ordner.pfad() / "state" / "Berichte";
    }
    // Stored values, the library path and the fakes' starting state have to be set before this
    // call, since the model is made here. The empty Aufnahmegriffe leave a recording in this view
    // without a delegate behind it; the pausing of the grabs is tested through
    // EinstellungenDelegat.
    EinstellungenAnsicht& bauen() {
        model = neuesModel();
        ansicht = std::make_unique<EinstellungenAnsicht>(*model, EinstellungenAnsicht::Aufnahmegriffe{});
        return *ansicht;
    }
    // Searches the view at any depth, therefore usable only after bauen(). T narrows the search
    // too: a widget with the right name but another type is not found.
    template <typename T>
    T& teil(const char* name) {
        auto* t = ansicht->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    // The title and the explanation of the row holding the named widget.
    std::pair<std::string, std::string> texte(QWidget& zeile) {
        return {zeile.findChild<QLabel*>(QStringLiteral("titel"))->text().toStdString(),
                zeile.findChild<QLabel*>(QStringLiteral("erklaerung"))->text().toStdString()};
    }
    // Counts rows two levels down: section, then card, then row, leaving out the separators. It
    // asks isHidden() and not isVisible(), because in a view that was not shown isVisible() is
    // false for every child, while isHidden() still tells which rows were hidden on purpose.
    int zeilenIn(const QString& abschnitt) {
        auto* a = ansicht->findChild<QWidget*>(QStringLiteral("abschnitt:") + abschnitt);
        int n = 0;
        for (auto* karte : a->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            for (auto* z : karte->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!z->isHidden() && z->objectName() != QLatin1String("trenner")) ++n;
        return n;
    }
};

TEST(EinstellungenAnsicht, SixSectionsWithTheirHeadingsAndTheHoldRowFollowingTheGesture) {
    AnsichtsAufbau a;
    auto& ansicht = a.bauen();
    std::vector<std::string> kopf;
    for (auto* l : ansicht.findChildren<QLabel*>(QStringLiteral("ueberschrift")))
        kopf.push_back(l->text().toStdString());
    // Comparing the whole vector checks the order of the sections as well as their number and
    // wording.
    EXPECT_EQ(kopf, (std::vector<std::string>{"AUFRUFEN", "BERECHTIGUNG", "RECHT", "GESETZE", "START", "DIAGNOSE"}));
    EXPECT_EQ(a.zeilenIn(QStringLiteral("Aufrufen")), 4);
    int angewendet = 0;
    a.model->setAnwenden([&] { ++angewendet; });
    // The gesture is on by default, so one click turns it off: the hold row disappears (4 rows
    // become 3), false is stored and the action runs once.
    a.teil<Schalter>("wahltasteSchalter").click();
    EXPECT_EQ(a.zeilenIn(QStringLiteral("Aufrufen")), 3);
    EXPECT_EQ(a.vorgaben.wahrheitswert("OptionHoldEnabled"), false);
    EXPECT_EQ(angewendet, 1);
    EXPECT_EQ(ansicht.size(), QSize(680, 640));
}

TEST(EinstellungenAnsicht, TheSliderWritesEveryStepAndShowsItsValue) {
    AnsichtsAufbau a;
    a.bauen();
    std::vector<double> geschrieben;
    // Reads the store and not the slider, which proves that a step is written before the action
    // runs. With the order reversed, the first call would find no stored duration, as the test
    // starts with an empty store.
    a.model->setAnwenden([&] { geschrieben.push_back(*a.vorgaben.zahl("TSHaltedauer")); });
    auto& regler = a.teil<QSlider>("haltedauerRegler");
    auto& wert = a.teil<QLabel>("haltedauerWert");
    EXPECT_EQ(wert.text(), QStringLiteral("0,50 s"));
    // Set like the row's other texts, not in a typewriter face.
    const auto* titel = a.teil<QWidget>("haltedauerZeile").findChild<QLabel*>(QStringLiteral("titel"));
    ASSERT_NE(titel, nullptr);
    EXPECT_FALSE(QFontInfo(wert.font()).fixedPitch());
    EXPECT_EQ(QFontInfo(wert.font()).family(), QFontInfo(titel->font()).family());
    // Each action moves the slider by one single step, as an arrow key would: 0.50 becomes 0.55,
    // 0.60, 0.65. The vector comparison below is exact, so rounding drift from repeatedly adding
    // 0.05 would fail it.
    for (int i = 0; i < 3; ++i) regler.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(geschrieben, (std::vector<double>{0.55, 0.60, 0.65}));
    // The store was empty at the start, so a value here shows that moving the slider writes the
    // switch's key along with the duration.
    EXPECT_EQ(a.vorgaben.wahrheitswert("OptionHoldEnabled"), true);
    EXPECT_EQ(wert.text(), QStringLiteral("0,65 s"));
    // The two ends of the slider are the limits the duration is kept in, 0.25 and 1.20 seconds.
    // The text uses a decimal comma and two places.
    regler.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(wert.text(), QStringLiteral("0,25 s"));
    regler.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(wert.text(), QStringLiteral("1,20 s"));
    EXPECT_DOUBLE_EQ(*a.vorgaben.zahl("TSHaltedauer"), 1.2);
}

TEST(EinstellungenAnsicht, APermissionGrantedWhileOpenShowsWithinTheInterval) {
    AnsichtsAufbau a;
    auto& ansicht = a.bauen();
    ansicht.show();
    // Looks the label up anew on each call, so the wait below reads the text shown at that moment.
    const auto freigabe = [&] {
        return ansicht.findChild<QWidget*>(QStringLiteral("abschnitt:Berechtigung"))
            ->findChild<QLabel*>(QStringLiteral("erklaerung"))
            ->text()
            .toStdString();
    };
    EXPECT_EQ(freigabe(), "Fehlt. Ohne sie bleibt die Lupe leer.");
    // X11 has no page to grant it on, so there is no button leading there.
    EXPECT_EQ(ansicht.findChild<QPushButton*>(QStringLiteral("freigabeKnopf")), nullptr);
    // Only the fake's value changes and nothing tells the view about it. The new text can appear
    // only because the view asks again by itself while it is shown.
    a.erlaubnis.wert = true;
    EXPECT_TRUE(testhilfe::wartenBis([&] { return freigabe() == "Erteilt – die Lupe kann den Ausschnitt lesen"; }));
    ansicht.hide();
    // The asking is tied to visibility: hiding the view has to end it.
    EXPECT_FALSE(ansicht.beobachtetFreigabe());
}

TEST(EinstellungenAnsicht, ADesktopWithAPermissionPageGetsTheButton) {
    AnsichtsAufbau a;
    // Set before bauen(), so that the view is built for a desktop that has such a page.
    a.erlaubnis.einstellungsseite = true;
    a.bauen();
    auto& knopf = a.teil<QPushButton>("freigabeKnopf");
    EXPECT_EQ(knopf.text(), QStringLiteral("Freigeben"));
    knopf.click();
    EXPECT_EQ(a.erlaubnis.seiteGeoeffnet, 1);
    a.erlaubnis.wert = true;
    // The view is not shown in this test, so the permission is read again directly instead of
    // waiting for the interval. The same button then changes its text.
    a.model->freigabePruefen();
    EXPECT_EQ(knopf.text(), QStringLiteral("Ändern"));
}

TEST(EinstellungenAnsicht, RememberedChoicesAndTheHomeLandPicker) {
    AnsichtsAufbau a;
    // The row's text counts the entries of this map: three abbreviations give "3 Kürzel".
    a.vorgaben.setzen("TSRechtskreisWahl", basis::Textkarte{{"PolG", "lbw"}, {"BauO", "lby"}, {"KAG", "lnw"}});
    a.bauen();
    auto& zeile = a.teil<QWidget>("gemerkteZeile");
    EXPECT_FALSE(zeile.isHidden());
    EXPECT_EQ(a.texte(zeile).second, "3 Kürzel, bei denen du im Ergebnisfenster ein anderes Land gewählt hast");
    a.teil<QPushButton>("verwerfenKnopf").click();
    EXPECT_TRUE(zeile.isHidden());
    // Discarding removes the key itself; an empty map left in the store would still be a value and
    // fail here.
    EXPECT_FALSE(a.vorgaben.wert("TSRechtskreisWahl"));

    auto& auswahl = a.teil<QComboBox>("heimatAuswahl");
    EXPECT_EQ(auswahl.currentText(), QStringLiteral("Kein Land"));
    const int bayern = auswahl.findText(QStringLiteral("Bayern"));
    auswahl.setCurrentIndex(bayern);
    // Qt emits activated() for a choice made by the user, not for setCurrentIndex(). The test
    // therefore sets the index first and then emits the signal itself, so that a handler finds the
    // new entry already current.
    emit auswahl.activated(bayern);
    EXPECT_EQ(a.vorgaben.text("TSHeimatland"), "lby");
    // The entry at index 0 is "Kein Land". Choosing it removes the key, while a land is stored by
    // its code, "lby" for Bayern, and not by its displayed name.
    auswahl.setCurrentIndex(0);
    emit auswahl.activated(0);
    EXPECT_FALSE(a.vorgaben.wert("TSHeimatland"));
}

TEST(EinstellungenAnsicht, TheLibraryRowNamesTheStateOrSaysItIsNotGiven) {
    AnsichtsAufbau ohne;
    ohne.bauen();
    EXPECT_EQ(ohne.texte(ohne.teil<QWidget>("gesetzeZeile")),
              (std::pair<std::string, std::string>{"Gesetzesstand", "Nicht angegeben"}));
    AnsichtsAufbau mit;
    // Replaces the path set by the constructor, which has to happen before bauen().
    mit.bibliothek = testhilfe::echteBibliothekMitStand();
    mit.bauen();
    const auto [titel, text] = mit.texte(mit.teil<QWidget>("gesetzeZeile"));
    EXPECT_EQ(titel, "Stand März 2026");
    EXPECT_EQ(text, "Bund · neue Stände kommen als App-Aktualisierung, die App lädt nichts nach");
}

TEST(EinstellungenAnsicht, AFailedLoginChangeShowsItsMessageUntilTheNextSuccess) {
    AnsichtsAufbau a;
    auto& ansicht = a.bauen();
    auto& schalter = a.teil<Schalter>("anmeldenSchalter");
    auto* zeile = ansicht.findChild<QWidget*>(QStringLiteral("abschnitt:Start"));
    const auto erklaerung = [&] {
        return zeile->findChild<QLabel*>(QStringLiteral("erklaerung"))->text().toStdString();
    };
    EXPECT_EQ(erklaerung(), "Tessaluma liegt dann gleich im Infobereich");
    a.autostart.fehler = "Read-only file system";
    // The click asks for the entry, the fake refuses with the error set above, and the switch goes
    // back to off although the click had turned it on.
    schalter.click();
    EXPECT_FALSE(schalter.isChecked());
    EXPECT_EQ(erklaerung(), "Der Autostart-Eintrag konnte nicht geschrieben werden: Read-only file system");
    // Returning to off is no change of the user's: nothing more is tried, the message stays.
    EXPECT_EQ(a.autostart.aufrufe, std::vector<bool>{true});
    // With the error gone the same click succeeds, and the row shows its ordinary explanation
    // again in place of the message.
    a.autostart.fehler.reset();
    schalter.click();
    EXPECT_TRUE(schalter.isChecked());
    EXPECT_TRUE(a.autostart.an);
    EXPECT_EQ(erklaerung(), "Tessaluma liegt dann gleich im Infobereich");
}

TEST(EinstellungenAnsicht, TheReportButtonCreatesThePrivateFolderAndHandsItOver) {
    AnsichtsAufbau a;
    a.bauen();
    a.teil<QPushButton>("berichteKnopf").click();
    const auto ordner = a.ordner.pfad() / "state" / "Berichte";
    // The mask leaves out bits beyond the ordinary permissions, such as setgid. What remains has
    // to be exactly the owner's read, write and search rights.
    EXPECT_EQ(std::filesystem::status(ordner).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(a.desktop.geoeffneteOrdner, std::vector<std::filesystem::path>{ordner});
}

// The delegate started as by the session's autostart, which opens no window by itself.
struct EinstellungenDelegat {
    EinstellungenDelegat() {
        // The stored flag and the argument are put in place before the environment is handed over
        // and the delegate is started, so both are there when starten() runs.
        d.vorgaben.setzen(app::AppDelegate::einfuehrungGesehenSchluessel, true);
        d.argumente = {"--anmeldeobjekt"};
        delegat = std::make_unique<app::AppDelegate>(d.umgebung());
        delegat->starten();
    }
    // Declared before delegat, so that the fakes are destroyed after the delegate that was given
    // them.
    app::FakeDesktop d;
    std::unique_ptr<app::AppDelegate> delegat;
};

TEST(EinstellungenAnsicht, OpeningTwiceGivesOneDecoratedFixedWindowWithTheMainMenu) {
    EinstellungenDelegat e;
    auto& delegat = *e.delegat;
    delegat.oeffneEinstellungen();
    auto* fenster = delegat.fenster().einstellungenFenster();
    ASSERT_NE(fenster, nullptr);
    delegat.oeffneEinstellungen();
    EXPECT_EQ(delegat.fenster().einstellungenFenster(), fenster);
    int anzahl = 0;
    // The pointer comparison above covers the window the delegate knows of. Counting the visible
    // top-level windows would also find a second one it had lost track of.
    for (auto* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->windowTitle() == QStringLiteral("Einstellungen") && w->isVisible())
            ++anzahl;
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(fenster->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(fenster->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(fenster->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_NE(fenster->menuBar(), nullptr);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize());
    EXPECT_EQ(fenster->ansicht().size(), QSize(680, 640));
    // The model's action reaches the delegate: the Alt gesture switched off stops the watcher.
    delegat.einstellungen().setWahltasteAn(false);
    // Setting and saving are separate steps of the model; the saving step writes the keys and runs
    // the action the delegate installed.
    delegat.einstellungen().wahltasteSichern();
    EXPECT_FALSE(delegat.tastenbefehle().optionKey()->laeuft());
    fenster->close();
    // fenster is used after close(), so closing has to leave the window object alive and merely
    // hide it. The permission must no longer be asked for then.
    EXPECT_FALSE(fenster->ansicht().beobachtetFreigabe());
}

TEST(EinstellungenAnsicht, ARecordingPausesTheHotKeysAndTheAltGestureUntilItEnds) {
    EinstellungenDelegat e;
    auto& delegat = *e.delegat;
    auto& d = e.d;
    delegat.oeffneEinstellungen();
    auto* lupe = delegat.fenster().einstellungenFenster()->findChild<app::einstellungen::BefehlAufnehmer*>(
        QStringLiteral("lupeAufnehmer"));
    // Two grabs and a running Alt watcher are the starting point. Without these checks, the empty
    // state during the recording would prove nothing.
    ASSERT_EQ(d.griffe.gegriffen.size(), 2u);
    ASSERT_TRUE(delegat.tastenbefehle().optionKey()->laeuft());
    // The first click starts a recording. Held grabs would take the key presses away from the
    // recorder, so both are given up and the Alt watcher stops. The second click ends the
    // recording without a new shortcut, and the two grabs and the watcher return.
    lupe->knopf()->click();
    EXPECT_TRUE(d.griffe.gegriffen.empty());
    EXPECT_FALSE(delegat.tastenbefehle().optionKey()->laeuft());
    lupe->knopf()->click();
    EXPECT_EQ(d.griffe.gegriffen.size(), 2u);
    EXPECT_TRUE(delegat.tastenbefehle().optionKey()->laeuft());
}

TEST(EinstellungenAnsicht, EachRecorderRefusesTheOtherCommandsShortcutAndStoresNothing) {
    // Each case names the recorder, a key combination, the command that already owns it and the
    // picture's file. Alt+3 is the default of the magnifier and is pressed in the clipboard's
    // recorder; Ctrl+Meta+L is the clipboard's default and is pressed in the magnifier's.
    const struct {
        const char* zeile;
        int taste;
        Qt::KeyboardModifiers mods;
        std::uint32_t symbol;
        std::string anderer;
        const char* bild;
    } faelle[] = {
        {"ablageAufnehmer", Qt::Key_3, Qt::AltModifier, XK_3, "Lupe ein- und ausblenden",
         "einstellungen_vergeben_ablage.png"},
        {"lupeAufnehmer", Qt::Key_L, Qt::ControlModifier | Qt::MetaModifier, XK_l, "Zwischenablage nachschlagen",
         "einstellungen_vergeben_lupe.png"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // A fresh fixture for each case, so that the unchanged defaults checked below cannot come
        // from the case before.
        AnsichtsAufbau a;
        auto& ansicht = a.bauen();
        ansicht.resize(EinstellungenAnsicht::breite, EinstellungenAnsicht::hoehe);
        ansicht.show();
        int angewendet = 0;
        a.model->setAnwenden([&] { ++angewendet; });
        auto& zeile = a.teil<app::einstellungen::BefehlAufnehmer>(f.zeile);
        zeile.knopf()->click();
        // Qt takes the X11 keysym as the native virtual key, between the scan code and the native
        // modifiers, which are both left at 0 here.
        QKeyEvent druck(QEvent::KeyPress, f.taste, f.mods, 0, f.symbol, 0, QString());
        // Sent straight to the recorder and not to its button, so the test does not depend on
        // which widget has the keyboard focus.
        QApplication::sendEvent(&zeile, &druck);
        EXPECT_EQ(a.model->scanner(), scanner::Kurzbefehl::standard(scanner::Kurzbefehl::Platz::lupe));
        EXPECT_EQ(a.model->zwischenablage(), scanner::Kurzbefehl::standard(scanner::Kurzbefehl::Platz::zwischenablage));
        // The model checks above would also pass if the defaults had been written to the store.
        // The missing keys show that nothing was stored.
        EXPECT_FALSE(a.vorgaben.wert("TSKurzbefehlScanner"));
        EXPECT_FALSE(a.vorgaben.wert("TSKurzbefehlZwischenablage"));
        EXPECT_EQ(angewendet, 0);
        EXPECT_EQ(zeile.hinweisZeile()->text().toStdString(),
                  "Schon für „" + f.anderer + "“ vergeben – bitte ein anderes Kürzel wählen");
        // Lets the layout make room for the hint line before the picture is taken.
        QCoreApplication::processEvents();
        testhilfe::bildSpeichern(ansicht, QString::fromLatin1(f.bild));
        zeile.knopf()->click();
    }
}

// What a picture of the view shows, read from its pixels.
namespace bild {

palette::Marke::Ton ton(const QColor& c) {
    return {c.redF(), c.greenF(), c.blueF()};
}

// The average colour of a region: the background where nothing is drawn on it.
palette::Marke::Ton grund(const QImage& bild, const QRect& bereich) {
    // The average equals the background only if the region is blank, so callers pass a corner or a
    // strip beside the text. The region has to lie within the image, since copy() fills whatever
    // is outside with transparent pixels.
    return *palette::Marke::mittlereFarbe(bild.copy(bereich));
}

// The strongest contrast any pixel of the region has against the background: a text drawn there
// in a readable colour reaches the contrast its colour has.
double schrift(const QImage& bild, const QRect& bereich, const palette::Marke::Ton& hinter) {
    // 1 is the lowest contrast ratio there is, that of a colour against itself. The maximum is
    // taken because the smoothed edges of letters are paler than their strokes and would pull an
    // average down. QRect's bottom() and right() are the last row and column inside, hence the <=
    // in the loops.
    double staerkste = 1;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            staerkste = std::max(staerkste, palette::Marke::kontrastverhaeltnis(ton(bild.pixelColor(x, y)), hinter));
    return staerkste;
}

// Pixels of the region in the accent's red, light or dark.
int rot(const QImage& bild, const QRect& bereich) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Red has to lead both other channels by more than 60. A paper tone such as (242, 237,
            // 231) leads by 5 and 11 and is not counted; (200, 60, 50) leads by 140 and 150 and
            // is.
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++n;
        }
    return n;
}

// Gives the place of teil in the coordinates of ganzes, which must be one of its parents for
// mapTo(). The result fits a picture of ganzes that has one pixel per unit of widget size.
QRect in(const QWidget& teil, const QWidget& ganzes) {
    return QRect(teil.mapTo(&ganzes, QPoint(0, 0)), teil.size());
}

}  // namespace bild

// The settings in the light and the dark appearance, with the real library's state and a
// remembered choice: the window as it opens and the whole column, also below the fold.
TEST(EinstellungenAnsicht, ScreenshotsShowEveryRowReadablyInBothAppearances) {
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        // The palette belongs to the whole application, so the old one is kept and put back at the
        // end of each round; otherwise the dark colours would carry over into later tests.
        const QPalette vorher = QApplication::palette();
        if (dunkel) {
            QPalette p = vorher;
            p.setColor(QPalette::Window, QColor(33, 32, 30));
            p.setColor(QPalette::WindowText, QColor(236, 232, 225));
            p.setColor(QPalette::Base, QColor(45, 43, 40));
            p.setColor(QPalette::Text, QColor(236, 232, 225));
            p.setColor(QPalette::Button, QColor(60, 58, 55));
            p.setColor(QPalette::ButtonText, QColor(236, 232, 225));
            QApplication::setPalette(p);
        }
        AnsichtsAufbau a;
        a.bibliothek = testhilfe::echteBibliothekMitStand();
        // One remembered choice is needed for the row "Gemerkte Auswahl" to be shown, and the
        // library with a state gives the title "Stand März 2026". Both are looked for further
        // down.
        a.vorgaben.setzen("TSRechtskreisWahl", basis::Textkarte{{"PolG", "lbw"}});
        auto& ansicht = a.bauen();
        ansicht.show();
        const QImage fenster = ansicht.grab().toImage();
        testhilfe::bildSpeichern(
            fenster, dunkel ? QStringLiteral("einstellungen_dunkel.png") : QStringLiteral("einstellungen_hell.png"));
        // The stage behind everything, in the appearance's paper.
        const auto buehne = bild::grund(fenster, QRect(4, 4, 24, 24));
        const double hell = palette::Marke::relativeLuminanz(buehne);
        // The limits lie far apart on purpose of the two papers: the dark window colour (33, 32,
        // 30) has a relative luminance of about 0.015, the light (242, 237, 231) one of about
        // 0.85.
        EXPECT_TRUE(dunkel ? hell < 0.05 : hell > 0.6) << hell;
        QLabel* titel = nullptr;
        for (auto* l : ansicht.findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Einstellungen")) titel = l;
        ASSERT_NE(titel, nullptr);
        EXPECT_GT(bild::schrift(fenster, bild::in(*titel, ansicht), buehne), 7);

        // The whole column, also what lies below the fold.
        auto* spalte = ansicht.findChild<QWidget*>(QStringLiteral("spalte"));
        QImage ganz(spalte->size(), QImage::Format_ARGB32_Premultiplied);
        const QColor grundfarbe = dunkel ? QColor(33, 32, 30) : QColor(242, 237, 231);
        ganz.fill(grundfarbe);
        // DrawChildren alone leaves out the column's own background, so the image is filled with
        // the paper colour first. Rendering the column directly also draws the parts the scroll
        // area cuts off in the window.
        spalte->render(&ganz, {}, {}, QWidget::DrawChildren);
        testhilfe::bildSpeichern(ganz, dunkel ? QStringLiteral("einstellungen_dunkel_ganz.png")
                                              : QStringLiteral("einstellungen_hell_ganz.png"));
        // Scroll bar, slider and buttons in the palette's own look, not in Qt's.
        EXPECT_EQ(testhilfe::fremderStil(ansicht), std::vector<std::string>{}) << (dunkel ? "dunkel" : "hell");
        EXPECT_EQ(testhilfe::fremderStil(*spalte), std::vector<std::string>{}) << (dunkel ? "dunkel" : "hell");
        // The column has to be taller than the view, or the second picture would show nothing
        // beyond the first.
        EXPECT_GT(ganz.height(), ansicht.height());
        // Each section's heading in the accent, each row's title readable on its card, down to the
        // program's version at the foot.
        const auto ueberschriften = spalte->findChildren<QLabel*>(QStringLiteral("ueberschrift"));
        ASSERT_EQ(ueberschriften.size(), 6);
        for (const auto* kopf : ueberschriften) {
            SCOPED_TRACE(kopf->text().toStdString());
            const QRect r = bild::in(*kopf, *spalte);
            // The pixel helpers read every position of the rectangle, so it has to lie within the
            // image.
            ASSERT_TRUE(ganz.rect().contains(r));
            EXPECT_GT(bild::rot(ganz, r), 10);
        }
        for (const char* zeile :
             {"Lupe ein- und ausblenden", "Zwischenablage nachschlagen", "Alt-Taste gedrückt halten", "Haltedauer",
              "Bildschirmaufnahme", "Landesrecht bevorzugen", "Gemerkte Auswahl", "Stand März 2026",
              "In der Desktop-Suche", "Beim Anmelden starten", "Fehlerberichte"}) {
            SCOPED_TRACE(zeile);
            const QLabel* titel = nullptr;
            for (const auto* l : spalte->findChildren<QLabel*>())
                if (l->text() == QString::fromUtf8(zeile) && l->isVisibleTo(spalte)) titel = l;
            ASSERT_NE(titel, nullptr);
            const QRect r = bild::in(*titel, *spalte);
            ASSERT_TRUE(ganz.rect().contains(r));
            // A strip 6 pixels wide that ends 6 pixels before the title: for a title at x = 40 it
            // covers 28 to 33. It contains the card and no text, so each title is measured against
            // the card it stands on.
            const auto karte = bild::grund(ganz, QRect(r.left() - 12, r.top(), 6, r.height()));
            EXPECT_GT(bild::schrift(ganz, r, karte), 7);
        }
        const auto* version = spalte->findChild<QLabel*>(QStringLiteral("version"));
        ASSERT_NE(version, nullptr);
        const QRect fuss = bild::in(*version, *spalte);
        ASSERT_TRUE(ganz.rect().contains(fuss));
        // The version stands below the cards on the paper itself, so it is compared with the fill
        // colour.
        EXPECT_GT(bild::schrift(ganz, fuss, bild::ton(grundfarbe)), 7);
        ansicht.hide();
        QApplication::setPalette(vorher);
    }
}

}  // namespace
