// The four pages: their texts and buttons in each state, and what their buttons do.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "app/einfuehrung/einfuehrung_ansicht.h"
#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "einfuehrung_hilfe.h"
#include "library/rechtskreis.h"
#include "palette/schalter.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using Schritt = EinfuehrungModel::Schritt;

// Members are destroyed from the bottom up: first the view, then the model it refers to, then the
// stage whose settings and callbacks the model uses. Tests that rebuild by hand have to keep the
// same order.
class Einfuehrungsseiten : public ::testing::Test {
public:
    void bauen(bool infobereich = true, bool wirkt = true) {
        // The old view refers to the old model, so it must go before the next line replaces that
        // model.
        ansicht.reset();
        model = b->model(wirkt);
        ansicht = std::make_unique<EinfuehrungAnsicht>(
            *model, EinfuehrungAnsicht::Umgebung{.eingaben = b->eingaben, .infobereich = infobereich},
            EinfuehrungAnsicht::Aktionen{.schliessen =
                                             [this] {
                                                 // Takes the place of the real window: it logs the
                                                 // call and then tells the model that the window has
                                                 // closed.
                                                 ablauf.push_back("schliessen");
                                                 model->fensterGeschlossen();
                                             },
                                         .begleiten = [](bool) {}});
        model->anmeldungSetzen = [this](bool an) { ablauf.push_back(an ? "anmelden" : "abmelden"); };
        // The entry records whether the guide was already marked as seen at the moment of the
        // call, which lets a test check the order from the log alone. A missing key counts as not
        // finished.
        model->manuellNachschlagen = [this] {
            ablauf.push_back(b->vorgaben.wahrheitswert(EinfuehrungModel::gesehenSchluessel).value_or(false)
                                 ? "nachschlagen nach dem Abschluss"
                                 : "nachschlagen");
        };
        ansicht->show();
    }
    template <typename Seite>
    Seite& seite() {
        // A wrong page throws, so the test fails with a message instead of using a null pointer.
        // The reference is good only while the view keeps that page.
        auto* s = dynamic_cast<Seite*>(ansicht->seite());
        if (!s) throw std::logic_error("eine andere Seite");
        return *s;
    }

    std::unique_ptr<Einfuehrungsbuehne> b = std::make_unique<Einfuehrungsbuehne>();
    std::unique_ptr<EinfuehrungModel> model;
    std::unique_ptr<EinfuehrungAnsicht> ansicht;
    std::vector<std::string> ablauf;
};

TEST_F(Einfuehrungsseiten, TheIntroductionLeadsOnToThePermissionWithItsOneButton) {
    bauen();
    auto& s = seite<WasSeite>();
    EXPECT_EQ(s.findChildren<QAbstractButton*>().size(), 1);
    QTest::mouseClick(s.einrichten(), Qt::LeftButton);
    EXPECT_EQ(model->schritt(), Schritt::freigabe);
    // The label counts from 1, while the stored steps count from 0: the permission is stored as 1
    // and shown as 2.
    EXPECT_EQ(ansicht->punkteBeschriftung(), "Schritt 2 von 4");
}

TEST_F(Einfuehrungsseiten, ThePermissionPageFollowsThePermissionAndTheTest) {
    const QString frei = QStringLiteral("Die App liest ausschließlich den kleinen Bereich unter der Lupe, sobald du sie "
                                        "aufrufst – keinen Ton und nichts im Hintergrund.");
    // `wirkt` is needed when the model is built, whereas `herstellen` runs after the permission
    // step is entered and pushes the page into the wanted state.
    struct Fall {
        const char* name;
        bool erlaubt;
        std::function<void(Einfuehrungsseiten&)> herstellen;
        bool wirkt;
        QString ueberschrift;
        QString textAnfang;
        QString knopf;
        bool beschaeftigt;
    };
    // "laeuft" needs no extra action, because entering the step with a working permission starts a
    // capture that nobody answers. "abgelehnt" answers that capture with false, and "offen" closes
    // the window while it is running.
    const Fall faelle[] = {
        {"fehlt", false, [](auto&) {}, true, "Tessaluma muss den Bildschirm lesen dürfen", frei,
         "Freigeben", false},
        {"laeuft", true, [](auto&) {}, true, "Noch eine Rückfrage des Systems", "Bestätige mit „Erlauben“.",
         "Wird geprüft …", true},
        {"neustart", true, [](auto&) {}, false, "Einmal neu starten", "Der Schalter ist eingeschaltet. Das System gibt",
         "Neu starten", false},
        {"abgelehnt", true, [](auto& t) { t.b->antworten(false); }, true, "Nicht bestätigt",
         "Die Rückfrage wurde abgebrochen", "Erneut prüfen", false},
        {"offen", true, [](auto& t) { t.model->fensterGeschlossen(); }, true, "Freigabe prüfen",
         "Tessaluma prüft kurz", "Freigabe prüfen", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // View, model and stage go in this order, since each one uses the next. Replacing the
        // stage first would leave the model with dangling references.
        ansicht.reset();
        model.reset();
        b = std::make_unique<Einfuehrungsbuehne>();
        // Set before bauen, so the model already sees this permission when it is built.
        b->erlaubt = f.erlaubt;
        bauen(true, f.wirkt);
        model->setSchritt(Schritt::freigabe);
        f.herstellen(*this);
        auto& s = seite<FreigabeSeite>();
        EXPECT_EQ(s.ueberschrift(), f.ueberschrift);
        EXPECT_TRUE(s.text().startsWith(f.textAnfang)) << s.text().toStdString();
        EXPECT_TRUE(s.aktion()->isVisible());
        EXPECT_EQ(s.aktion()->text(), f.knopf);
        EXPECT_EQ(s.aktion()->beschaeftigt(), f.beschaeftigt);
        // While the test runs the button stays visible but cannot be pressed.
        EXPECT_EQ(s.aktion()->isEnabled(), !f.beschaeftigt);
        EXPECT_TRUE(s.spaeter()->isVisible());
        EXPECT_FALSE(s.weiterKnopf()->isVisible());
    }
}

TEST_F(Einfuehrungsseiten, AfterASuccessfulTestNoButtonShowsUntilTheAdvanceIsCancelled) {
    bauen();
    model->setIstOffen(true);
    model->setSchritt(Schritt::freigabe);
    b->antworten(true);
    auto& s = seite<FreigabeSeite>();
    EXPECT_TRUE(s.erfolgGezeigt());
    EXPECT_EQ(s.ueberschrift(), "Die Lupe ist bereit");
    // X11 shows no prompt that could come back.
    EXPECT_TRUE(s.text().startsWith("Unter X11 fragt das System nicht nach")) << s.text().toStdString();
    // The advance is pending at this point, so a button would offer a move that is about to happen
    // anyway.
    EXPECT_FALSE(s.aktion()->isVisible());
    EXPECT_FALSE(s.weiterKnopf()->isVisible());
    // Closing cancels the advance but keeps the success. The step has not changed, so `s` is still
    // the page on show and now offers the button to go on.
    model->fensterGeschlossen();
    EXPECT_TRUE(s.weiterKnopf()->isVisible());
    QTest::mouseClick(s.weiterKnopf(), Qt::LeftButton);
    EXPECT_EQ(model->schritt(), Schritt::ausprobieren);
}

TEST_F(Einfuehrungsseiten, LaterSkipsToTheFinishWithoutTheMagnifier) {
    b->erlaubt = false;
    bauen();
    model->setSchritt(Schritt::freigabe);
    // One click does two things: it jumps over the try-out step and sets the flag that the finish
    // page reads for its texts.
    QTest::mouseClick(seite<FreigabeSeite>().spaeter(), Qt::LeftButton);
    EXPECT_EQ(model->schritt(), Schritt::recht);
    EXPECT_TRUE(model->ohneLupe());
    EXPECT_EQ(b->vorgaben.wahrheitswert(EinfuehrungModel::ohneLupeSchluessel), true);
    auto& r = seite<RechtSeite>();
    EXPECT_EQ(r.ueberschrift(), "Tessaluma ist bereit – auch manuell");
    EXPECT_TRUE(r.lupenabzeichen());
    EXPECT_EQ(r.fertigKnopf()->text(), "Manuell nachschlagen");
    EXPECT_TRUE(r.text().startsWith("Tippe Fundstellen wie „1 LHO“ direkt ein."));

    // Going back clears the flag, so entering the last step again shows the ordinary finish. The
    // page is fetched anew because `r` belongs to the earlier visit.
    model->zurueck();
    model->setSchritt(Schritt::recht);
    auto& normal = seite<RechtSeite>();
    EXPECT_EQ(normal.ueberschrift(), "Tessaluma ist bereit");
    EXPECT_FALSE(normal.lupenabzeichen());
    EXPECT_EQ(normal.fertigKnopf()->text(), "Los geht’s");
    EXPECT_EQ(normal.text(), "Wähle bei Bedarf ein Heimatland für mehrdeutige Landeszitate.");
}

TEST_F(Einfuehrungsseiten, TheTryOutPageMirrorsAltAndALookupAndOffersTheSheet) {
    bauen();
    int blaetter = 0;
    model->uebungsblattOeffnen = [&] { ++blaetter; };
    model->setIstOffen(true);
    model->setSchritt(Schritt::ausprobieren);
    auto& s = seite<AusprobierenSeite>();
    EXPECT_EQ(s.ueberschrift(), "Alt-Taste halten, auf ein Zitat klicken");
    EXPECT_TRUE(s.ueberspringen()->isVisible());
    EXPECT_FALSE(s.weiterKnopf()->isVisible());
    // Only the fake key state changes here and nothing notifies the view, so the headline follows
    // once the watcher has polled it. Hence the wait.
    b->eingaben.stand.modifikatoren = plattform::Eingabestand::alt;
    EXPECT_TRUE(testhilfe::wartenBis([&] { return s.ueberschrift() == "Jetzt aufs Zitat klicken"; }));
    QTest::mouseClick(s.uebungsblatt(), Qt::LeftButton);
    EXPECT_EQ(blaetter, 1);
    model->setUebungsblattHinweis(QStringLiteral("Kein Programm zum Öffnen gefunden: /tmp/blatt.pdf"));
    // isVisibleTo asks whether the hint would show within its page, whatever the state of the
    // windows above it.
    EXPECT_TRUE(s.uebungsblattHinweis()->isVisibleTo(&s));

    // The lookup worked all the same: the sheet's failure no longer stands under the success.
    model->setHatNachgeschlagen(true);
    EXPECT_TRUE(s.erfolgGezeigt());
    EXPECT_FALSE(s.uebungsblattHinweis()->isVisibleTo(&s));
    EXPECT_EQ(s.ueberschrift(), "Geschafft");
    EXPECT_FALSE(s.ueberspringen()->isVisible());
    ASSERT_TRUE(s.weiterKnopf()->isVisible());
    QTest::mouseClick(s.weiterKnopf(), Qt::LeftButton);
    EXPECT_EQ(model->schritt(), Schritt::recht);

    // A lookup made before the step counts at once; skipping leads to the same step.
    model->setSchritt(Schritt::ausprobieren);
    // The model still holds the lookup from before, so the fresh page starts in its success state
    // without a new one.
    EXPECT_TRUE(seite<AusprobierenSeite>().erfolgGezeigt());
    // Taking the lookup back brings out the skip button, which the success state hides.
    model->setHatNachgeschlagen(false);
    QTest::mouseClick(seite<AusprobierenSeite>().ueberspringen(), Qt::LeftButton);
    EXPECT_EQ(model->schritt(), Schritt::recht);
}

TEST_F(Einfuehrungsseiten, TheHomeLandIsStoredTheMomentItIsPicked) {
    bauen();
    model->setSchritt(Schritt::recht);
    QComboBox& wahl = *seite<RechtSeite>().heimatwahl();
    const auto& laender = library::Rechtskreis::laender();
    // The two extra rows are "Kein Land" at index 0 and the separator at index 1, so the first
    // Land sits at index 2.
    ASSERT_EQ(wahl.count(), 2 + static_cast<int>(laender.size()));
    EXPECT_EQ(wahl.itemText(0), "Kein Land");
    // Qt marks a separator row in a combo box with this accessible description.
    EXPECT_TRUE(wahl.itemData(1, Qt::AccessibleDescriptionRole).toString() == "separator");
    for (std::size_t i = 0; i < laender.size(); ++i) {
        EXPECT_EQ(wahl.itemText(2 + static_cast<int>(i)).toStdString(), laender[i].name());
        EXPECT_EQ(wahl.itemData(2 + static_cast<int>(i)).toString().toStdString(), laender[i].code());
    }
    const int bayern = wahl.findText("Bayern");
    wahl.setCurrentIndex(bayern);
    // setCurrentIndex does not send `activated`, which Qt reserves for a choice by the user, so
    // the test has to send it itself.
    emit wahl.activated(bayern);
    EXPECT_EQ(b->vorgaben.text(EinfuehrungModel::heimatSchluessel), "lby");
    ASSERT_TRUE(model->heimat());
    EXPECT_EQ(model->heimat()->code(), "lby");
    wahl.setCurrentIndex(0);
    emit wahl.activated(0);
    // Choosing no Land removes the key; an empty text is not stored.
    EXPECT_FALSE(b->vorgaben.wert(EinfuehrungModel::heimatSchluessel).has_value());
    EXPECT_FALSE(model->heimat());
}

TEST_F(Einfuehrungsseiten, TheFinalButtonClosesFinishesAppliesTheLoginChoiceAndOpensTheBrowser) {
    for (const bool an : {true, false}) {
        ablauf.clear();
        ansicht.reset();
        model.reset();
        // Each round needs fresh settings: the first one marks the guide as seen, and a model
        // built on those would no longer propose starting at login.
        b = std::make_unique<Einfuehrungsbuehne>();
        bauen();
        model->setSchritt(Schritt::recht);
        auto& s = seite<RechtSeite>();
        EXPECT_TRUE(s.anmeldeschalter()->isChecked()) << "a first run proposes starting at login";
        // The same switch as in the settings, not a check box.
        QWidget* schalter = s.anmeldeschalter();
        EXPECT_NE(dynamic_cast<palette::Schalter*>(schalter), nullptr);
        // Toggling alone changes nothing on the desktop.
        s.anmeldeschalter()->setChecked(!an);
        // The switch starts out on. With `an` true it goes off and on again; with `an` false the
        // first call changes nothing and this one turns it off. Either way the model follows while
        // the log stays empty.
        s.anmeldeschalter()->setChecked(an);
        EXPECT_TRUE(ablauf.empty());
        EXPECT_EQ(model->beimAnmelden(), an);
        QTest::mouseClick(s.fertigKnopf(), Qt::LeftButton);
        // The order matters: the window closes first, then the login choice is applied, and the
        // lookup opens last, when the guide is already marked as seen.
        EXPECT_EQ(ablauf, (std::vector<std::string>{"schliessen", an ? "anmelden" : "abmelden",
                                                    "nachschlagen nach dem Abschluss"}));
        EXPECT_EQ(b->vorgaben.wahrheitswert(EinfuehrungModel::gesehenSchluessel), true);
        EXPECT_FALSE(b->vorgaben.wert(EinfuehrungModel::schrittSchluessel).has_value());
    }
}

TEST_F(Einfuehrungsseiten, TheTrayHintNamesTheTrayOnlyWhereThereIsOne) {
    for (const bool infobereich : {true, false}) {
        ansicht.reset();
        // The tray setting is handed over when the view is built, so each case needs a new view.
        // Both rounds share one stage, and setSchritt puts each of them on the last page.
        bauen(infobereich);
        model->setSchritt(Schritt::recht);
        EXPECT_EQ(seite<RechtSeite>().hinweis(), infobereich ? "Tessaluma bleibt im Infobereich bereit."
                                                             : "Tessaluma läuft im Hintergrund weiter.");
    }
}

}  // namespace
}  // namespace einfuehrung
