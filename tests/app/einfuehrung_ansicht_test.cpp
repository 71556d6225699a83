// The guide's frame: dots, back link, the permission re-check, the Alt poll, the step change and
// the main button's busy state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/einfuehrung/einfuehrung_ansicht.h"
#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "einfuehrung_hilfe.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using Schritt = EinfuehrungModel::Schritt;

// Qt's UI effects stand for the desktop's motion setting; each test sets it and leaves it as found.
class Bewegung {
public:
    // The previous setting is read in the initializer, before the body overwrites it; the
    // destructor puts it back even when a failed ASSERT leaves the test early.
    explicit Bewegung(bool an) : vorher_(QApplication::isEffectEnabled(Qt::UI_General)) {
        QApplication::setEffectEnabled(Qt::UI_General, an);
    }
    ~Bewegung() { QApplication::setEffectEnabled(Qt::UI_General, vorher_); }

private:
    bool vorher_;
};

// Builds the guide's view over a model from the test stage and logs its two callbacks. A test sets
// up the stage b first and then calls bauen, which may run again for a fresh view.
struct AnsichtsStand {
    void bauen() {
        // The old view goes first, since it holds a reference to the model that the next line
        // replaces.
        ansicht.reset();
        model = b.model();
        ansicht = std::make_unique<EinfuehrungAnsicht>(
            *model, EinfuehrungAnsicht::Umgebung{.eingaben = b.eingaben, .infobereich = true},
            EinfuehrungAnsicht::Aktionen{.schliessen = [this] { ++geschlossen; },
                                         .begleiten = [this](bool an) { begleitet.push_back(an); }});
    }

    Einfuehrungsbuehne b;
    std::unique_ptr<EinfuehrungModel> model;
    // Declared after the model, so it is destroyed before the model it refers to.
    std::unique_ptr<EinfuehrungAnsicht> ansicht;
    int geschlossen = 0;
    std::vector<bool> begleitet;
};

TEST(EinfuehrungAnsicht, TheDotsNameTheStepAndTheBackLinkShowsOnAllButTheFirst) {
    AnsichtsStand s;
    s.bauen();
    s.ansicht->show();
    const struct {
        Schritt schritt;
        const char* punkte;
        bool zurueck;
    } faelle[] = {
        {Schritt::was, "Schritt 1 von 4", false},
        {Schritt::freigabe, "Schritt 2 von 4", true},
        {Schritt::ausprobieren, "Schritt 3 von 4", true},
        {Schritt::recht, "Schritt 4 von 4", true},
    };
    for (const auto& f : faelle) {
        s.model->setSchritt(f.schritt);
        EXPECT_EQ(s.ansicht->punkteBeschriftung(), f.punkte);
        // isVisible is true only if the parents are visible too, which is why the view was shown
        // before the loop.
        EXPECT_EQ(s.ansicht->zurueckKnopf()->isVisible(), f.zurueck) << f.punkte;
    }
    EXPECT_EQ(s.ansicht->size(), QSize(640, 600));
    // The loop left the view on the last step, so one click on the back link must lead to the
    // third.
    QTest::mouseClick(s.ansicht->zurueckKnopf(), Qt::LeftButton);
    EXPECT_EQ(s.model->schritt(), Schritt::ausprobieren);
}

// Two conditions must hold for the repeated check to run: the window is open and the permission
// step is current. The test takes each away in turn and expects the check to stop at once.
TEST(EinfuehrungAnsicht, ThePermissionIsRecheckedOnlyOnItsStepWhileTheWindowIsOpen) {
    AnsichtsStand s;
    s.bauen();
    s.ansicht->show();
    s.model->setSchritt(Schritt::freigabe);
    EXPECT_FALSE(s.ansicht->pruefungLaeuft()) << "a closed window checks nothing";
    // Taken as a baseline because building the view and changing the step may already have asked
    // for the permission.
    const int vorher = s.b.abfragen;
    s.model->setIstOffen(true);
    EXPECT_TRUE(s.ansicht->pruefungLaeuft());
    EXPECT_EQ(s.b.abfragen, vorher + 1) << "the first check runs at once";
    // The second query can only come from the repeating timer, so it proves that the check goes on
    // after the first one.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return s.b.abfragen >= vorher + 2; }));
    EXPECT_EQ(s.b.abfragen, vorher + 2);
    s.model->setSchritt(Schritt::ausprobieren);
    EXPECT_FALSE(s.ansicht->pruefungLaeuft());
    s.model->setSchritt(Schritt::freigabe);
    EXPECT_TRUE(s.ansicht->pruefungLaeuft());
    s.model->fensterGeschlossen();
    EXPECT_FALSE(s.ansicht->pruefungLaeuft());
}

// The poll reads the modifier state from the faked input and counts Alt only if no other modifier
// is down. It starts on entering the try-out step and ends on leaving it.
TEST(EinfuehrungAnsicht, TheAltPollRunsOnlyOnTheTryOutStepAndCountsAltAlone) {
    AnsichtsStand s;
    s.bauen();
    s.ansicht->show();
    s.model->setIstOffen(true);
    // Alt is down before the step is reached, so the checks that follow show that the poll alone,
    // not the key state, makes the view react.
    s.b.eingaben.stand.modifikatoren = plattform::Eingabestand::alt;
    EXPECT_FALSE(s.ansicht->wahltasteLaeuft());
    EXPECT_FALSE(s.ansicht->optionGehalten());
    s.model->setSchritt(Schritt::ausprobieren);
    EXPECT_TRUE(s.ansicht->wahltasteLaeuft());
    // No event loop runs between the step change and this line, so the first reading must happen
    // on entering the step.
    EXPECT_TRUE(s.ansicht->optionGehalten());

    using E = plattform::Eingabestand;
    // Each combination follows Alt alone, so that the poll is seen to let go for it.
    const std::uint16_t nichtAltAllein[] = {E::alt | E::umschalt, E::alt | E::strg, E::alt | E::super, E::altGr, 0};
    for (const std::uint16_t modifikatoren : nichtAltAllein) {
        s.b.eingaben.stand.modifikatoren = E::alt;
        ASSERT_TRUE(testhilfe::wartenBis([&] { return s.ansicht->optionGehalten(); }));
        s.b.eingaben.stand.modifikatoren = modifikatoren;
        EXPECT_TRUE(testhilfe::wartenBis([&] { return !s.ansicht->optionGehalten(); })) << modifikatoren;
    }
    // Alt is held again so that the release checked below can only come from leaving the step.
    s.b.eingaben.stand.modifikatoren = E::alt;
    ASSERT_TRUE(testhilfe::wartenBis([&] { return s.ansicht->optionGehalten(); }));
    s.model->setSchritt(Schritt::recht);
    EXPECT_FALSE(s.ansicht->wahltasteLaeuft());
    EXPECT_FALSE(s.ansicht->optionGehalten()) << "leaving the step lets go";
}

TEST(EinfuehrungAnsicht, TheHintPanelFollowsTheOpenWindowOnTheRequestedButMissingPermission) {
    AnsichtsStand s;
    // Set before bauen, so the model starts out without the permission.
    s.b.erlaubt = false;
    s.bauen();
    s.ansicht->show();
    EXPECT_EQ(s.begleitet, std::vector<bool>{false}) << "the first value counts as a change";
    s.model->setIstOffen(true);
    s.model->setSchritt(Schritt::freigabe);
    // Requests the permission. Opening the window and reaching the step added no entry to the
    // list, as the next check shows: the callback runs only when its value changes.
    s.model->aktionAusfuehren();
    EXPECT_EQ(s.begleitet, (std::vector<bool>{false, true}));
    s.b.erlaubt = true;
    // The re-read notices the grant, and the panel is told to stop.
    s.model->freigabeAktualisieren();
    EXPECT_EQ(s.begleitet, (std::vector<bool>{false, true, false}));
}

// With effects on, the animation must be running right after the step change; with effects off it
// must already stand still. Both runs have to end in the same resting state.
TEST(EinfuehrungAnsicht, AStepChangeEasesOutUnlessMotionIsReduced) {
    AnsichtsStand s;
    for (const bool bewegt : {true, false}) {
        // Set before the view is built and restored at the end of each pass.
        Bewegung bewegung(bewegt);
        s.bauen();
        s.ansicht->show();
        // An exposed window is needed before the step change, so that the page is really on screen
        // when the animation starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.ansicht.get(), testhilfe::geduldMs));
        s.model->setSchritt(Schritt::freigabe);
        const auto& animation = s.ansicht->schrittAnimation();
        EXPECT_EQ(animation.state() == QAbstractAnimation::Running, bewegt);
        EXPECT_EQ(animation.duration(), EinfuehrungAnsicht::schrittwechselMs);
        EXPECT_EQ(animation.easingCurve().type(), QEasingCurve::OutCubic);
        EXPECT_TRUE(testhilfe::wartenBis([&] { return animation.state() == QAbstractAnimation::Stopped; }));
        // A graphics effect left behind would keep drawing the page through it, so it has to be
        // gone once the change is over.
        EXPECT_EQ(s.ansicht->seite()->graphicsEffect(), nullptr) << "the page ends fully shown";
        // The page must rest at the top of its container, with no offset left from the movement.
        EXPECT_EQ(s.ansicht->seite()->y(), s.ansicht->seite()->parentWidget()->contentsRect().y());
    }
}

TEST(Hauptknopf, ABusyButtonShowsItsSpinnerDimsItsCapsuleAndTakesNoClick) {
    Hauptknopf knopf(QStringLiteral("Weiter"));
    QSignalSpy klicks(&knopf, &QAbstractButton::clicked);
    // Measured while idle, to show below that the busy state asks for more room.
    const int breite = knopf.sizeHint().width();
    EXPECT_EQ(knopf.fuelldeckkraft(), 1.0);
    knopf.setBeschaeftigt(true);
    EXPECT_EQ(knopf.fuelldeckkraft(), 0.72);
    EXPECT_GT(knopf.sizeHint().width(), breite) << "the spinner stands before the title";
    knopf.resize(knopf.sizeHint());
    knopf.show();
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_EQ(klicks.count(), 0);
    knopf.setBeschaeftigt(false);
    // The same click now counts, so it was the busy state that swallowed the first one.
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(Primaerstil::deckkraft(true), 0.85);
}

}  // namespace
}  // namespace einfuehrung
