// The guide's state: where it resumes, what its permission button does, and which test results count.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <fstream>

#include "app/einfuehrung/einfuehrung_model.h"
#include "einfuehrung_hilfe.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/geduld.h"

namespace einfuehrung {
namespace {

using Schritt = EinfuehrungModel::Schritt;
using Probe = EinfuehrungModel::Probe;
using Aktion = EinfuehrungModel::Freigabeaktion;

using Modellbuehne = Einfuehrungsbuehne;

// The first half runs on empty settings, so the stored step 0 and the stored false come from
// building the model alone. The second half fills the settings before c.model(), because every
// expectation is checked straight after construction.
TEST(EinfuehrungModel, AFirstConstructionStoresTheStartAndAStoredStepResumes) {
    Modellbuehne b;
    auto m = b.model();
    EXPECT_EQ(m->schritt(), Schritt::was);
    EXPECT_EQ(b.vorgaben.ganzzahl(EinfuehrungModel::schrittSchluessel), 0);
    EXPECT_EQ(b.vorgaben.wahrheitswert(EinfuehrungModel::ohneLupeSchluessel), false);
    EXPECT_TRUE(m->beimAnmelden()) << "a first run proposes starting at login";

    // An empty ohneLupe means the key is missing. The flag then follows the permission: step 3
    // without permission expects true, step 3 with it expects false. In the last row a stored true
    // wins although the permission is granted.
    const struct {
        basis::Vorgabewert gespeichert;
        std::optional<bool> ohneLupe;
        bool erlaubt;
        Schritt schritt;
        bool erwartetOhneLupe;
    } faelle[] = {
        {1LL, std::nullopt, true, Schritt::freigabe, false},
        {3LL, std::nullopt, false, Schritt::recht, true},
        {3LL, std::nullopt, true, Schritt::recht, false},
        {2LL, true, true, Schritt::ausprobieren, true},
    };
    for (const auto& f : faelle) {
        Modellbuehne c;
        c.erlaubt = f.erlaubt;
        c.vorgaben.setzen(EinfuehrungModel::schrittSchluessel, f.gespeichert);
        if (f.ohneLupe) c.vorgaben.setzen(EinfuehrungModel::ohneLupeSchluessel, *f.ohneLupe);
        auto n = c.model();
        EXPECT_EQ(n->schritt(), f.schritt);
        EXPECT_EQ(n->ohneLupe(), f.erwartetOhneLupe);
        // The derived flag has to land in the settings too, not just in the model.
        EXPECT_EQ(c.vorgaben.wahrheitswert(EinfuehrungModel::ohneLupeSchluessel), f.erwartetOhneLupe);
    }
}

TEST(EinfuehrungModel, AStoredStepOutOfRangeOrOfAnotherTypeStartsAtTheBeginningTouchingNothing) {
    // The steps run from 0 to 3, so 7 and -1 miss on either side. The string "2" and the value
    // true would pass for steps 2 and 1 if the model converted types, and the test rules that out.
    for (const basis::Vorgabewert& wert : {basis::Vorgabewert(7LL), basis::Vorgabewert(-1LL),
                                           basis::Vorgabewert(std::string("2")), basis::Vorgabewert(true)}) {
        Modellbuehne b;
        b.vorgaben.setzen(EinfuehrungModel::schrittSchluessel, wert);
        auto m = b.model();
        EXPECT_EQ(m->schritt(), Schritt::was);
        // The unusable value stays as it was, and no flag is added beside it, unlike on a first
        // run, which writes both keys.
        EXPECT_EQ(b.vorgaben.wert(EinfuehrungModel::schrittSchluessel), wert);
        EXPECT_FALSE(b.vorgaben.wert(EinfuehrungModel::ohneLupeSchluessel).has_value());
    }
}

TEST(EinfuehrungModel, AFinishedGuideReadsAndWritesNoProgressAndAsksForTheLoginEntry) {
    Modellbuehne b;
    b.eingetragen = false;
    b.vorgaben.setzen(EinfuehrungModel::gesehenSchluessel, true);
    // Step 2 is a valid step, so landing on `was` below shows that the seen mark outranks stored
    // progress.
    b.vorgaben.setzen(EinfuehrungModel::schrittSchluessel, 2LL);
    b.vorgaben.setzen(EinfuehrungModel::heimatSchluessel, std::string("lby"));
    auto m = b.model();
    EXPECT_EQ(m->schritt(), Schritt::was);
    EXPECT_FALSE(m->beimAnmelden());
    ASSERT_TRUE(m->heimat());
    EXPECT_EQ(m->heimat()->code(), "lby");
    // The setters may still change the running model, but the settings must keep the old 2 and
    // gain no flag.
    m->setSchritt(Schritt::recht);
    m->setOhneLupe(true);
    EXPECT_EQ(b.vorgaben.ganzzahl(EinfuehrungModel::schrittSchluessel), 2);
    EXPECT_FALSE(b.vorgaben.wert(EinfuehrungModel::ohneLupeSchluessel).has_value());

    Modellbuehne c;
    // The opposite answer to the first half: beimAnmelden has to come from the login entry, not
    // from a fixed value for finished guides.
    c.eingetragen = true;
    c.vorgaben.setzen(EinfuehrungModel::gesehenSchluessel, true);
    c.vorgaben.setzen(EinfuehrungModel::heimatSchluessel, std::string("xyz"));
    auto n = c.model();
    EXPECT_TRUE(n->beimAnmelden());
    EXPECT_FALSE(n->heimat()) << "an unknown stored Land reads as none";
}

// Both models share one stage, and with it one permission and one queue of open captures. That is
// why the queue must be empty after the relaunch case: the next answer is meant for m.
TEST(EinfuehrungModel, ThePermissionButtonFollowsThePermissionTheTestAndThePendingAdvance) {
    Modellbuehne b;
    b.erlaubt = false;
    auto m = b.model();
    m->setSchritt(Schritt::freigabe);
    EXPECT_EQ(m->freigabeaktion(), Aktion::freigeben);

    // Granted after the start: only a relaunch makes it work.
    b.erlaubt = true;
    auto neustart = b.model(false);
    neustart->setSchritt(Schritt::freigabe);
    EXPECT_EQ(neustart->probe(), Probe::neustartNoetig);
    EXPECT_EQ(neustart->freigabeaktion(), Aktion::neuStarten);
    EXPECT_TRUE(b.offen.empty()) << "a permission that does not work yet runs no capture";
    int neustarts = 0;
    // No neuStarten handler is set yet, so this press must pass without effect. Only the second
    // press, after the assignment, accounts for the count of 1.
    neustart->aktionAusfuehren();
    neustart->neuStarten = [&] { ++neustarts; };
    neustart->aktionAusfuehren();
    EXPECT_EQ(neustarts, 1);

    // m was built while the permission was missing. This call makes it read the permission again,
    // and the test capture starts without a press of the button.
    m->freigabeAktualisieren();
    EXPECT_EQ(m->probe(), Probe::laeuft);
    EXPECT_EQ(m->freigabeaktion(), Aktion::warten);
    m->aktionAusfuehren();
    EXPECT_EQ(m->probe(), Probe::laeuft) << "pressing while a test runs does nothing";
    b.antworten(false);
    EXPECT_EQ(m->probe(), Probe::fehlgeschlagen);
    EXPECT_EQ(m->freigabeaktion(), Aktion::pruefen);
    // The retry has to queue a new capture, since the failed one has left the queue. Without it
    // the next antworten would throw.
    m->aktionAusfuehren();
    EXPECT_EQ(m->probe(), Probe::laeuft);
    b.antworten(true);
    EXPECT_EQ(m->probe(), Probe::gelungen);
    EXPECT_TRUE(m->gehtGleichWeiter());
    EXPECT_EQ(m->freigabeaktion(), Aktion::warten);
    m->aktionAusfuehren();
    EXPECT_EQ(m->schritt(), Schritt::freigabe) << "pressing during the advance does nothing";
}

TEST(EinfuehrungModel, ASuccessfulTestMovesOnAfterItsDelayAndLeavingInTimeCancelsIt) {
    Modellbuehne b;
    auto m = b.model();
    m->setSchritt(Schritt::freigabe);
    // The stage grants the permission by default, so entering the step has already started a
    // capture that can be answered here.
    b.antworten(true);
    ASSERT_TRUE(m->weiterGeplant());
    EXPECT_TRUE(testhilfe::wartenBis([&] { return m->schritt() == Schritt::ausprobieren; }));
    EXPECT_FALSE(m->gehtGleichWeiter());
    EXPECT_EQ(b.vorgaben.ganzzahl(EinfuehrungModel::schrittSchluessel), 2);

    // Leaving within the delay cancels; coming back shows "Weiter" without a new test.
    auto n = b.model();
    n->setSchritt(Schritt::freigabe);
    b.antworten(true);
    n->setSchritt(Schritt::was);
    EXPECT_FALSE(n->weiterGeplant());
    EXPECT_FALSE(n->gehtGleichWeiter());
    n->setSchritt(Schritt::freigabe);
    // The earlier success survives leaving the step. An empty queue proves that coming back
    // started no second capture.
    EXPECT_TRUE(b.offen.empty());
    EXPECT_EQ(n->freigabeaktion(), Aktion::weiter);
    // Waiting 200 ms beyond the delay is what proves the cancellation. A check made at once would
    // pass even with the advance still pending.
    QTest::qWait(EinfuehrungModel::bestaetigungsdauerMs + 200);
    EXPECT_EQ(n->schritt(), Schritt::freigabe);
    n->aktionAusfuehren();
    EXPECT_EQ(n->schritt(), Schritt::ausprobieren);
}

TEST(EinfuehrungModel, StaleTestResultsAreDropped) {
    Modellbuehne b;
    auto m = b.model();
    m->setSchritt(Schritt::freigabe);
    // The window closes during the test: the result goes nowhere, the test is open again.
    m->fensterGeschlossen();
    EXPECT_EQ(m->probe(), Probe::offen);
    EXPECT_FALSE(m->probeLaeuftNoch());
    // Closing the window does not take the callback out of the queue, so the late answer does
    // arrive and the model itself has to ignore it.
    b.antworten(true);
    EXPECT_EQ(m->probe(), Probe::offen);

    // An earlier run's answer after a new run started.
    m->setSchritt(Schritt::was);
    m->setSchritt(Schritt::freigabe);
    ASSERT_EQ(b.offen.size(), 1u);
    // Leaving and entering again without an answer leaves two captures waiting. antworten takes
    // the oldest first, so the true below belongs to the abandoned run and the false to the
    // current one.
    m->setSchritt(Schritt::was);
    m->setSchritt(Schritt::freigabe);
    ASSERT_EQ(b.offen.size(), 2u);
    b.antworten(true);
    EXPECT_EQ(m->probe(), Probe::laeuft);
    b.antworten(false);
    EXPECT_EQ(m->probe(), Probe::fehlgeschlagen);

    // The model is gone before the capture answers.
    m->probeWiederholen();
    // The queued callback outlives the model. There is no value left to check; the answer must
    // simply not reach into the destroyed object.
    m.reset();
    b.antworten(true);
}

TEST(EinfuehrungModel, ARevokedPermissionResetsTheTestAndTheSecondRequestOpensTheSettings) {
    Modellbuehne b;
    auto m = b.model();
    m->setSchritt(Schritt::freigabe);
    b.antworten(true);
    // The permission goes while the advance is still pending, so refreshing has to undo both the
    // successful test and the planned move.
    b.erlaubt = false;
    m->freigabeAktualisieren();
    EXPECT_FALSE(m->freigegeben());
    EXPECT_EQ(m->probe(), Probe::offen);
    EXPECT_FALSE(m->weiterGeplant());
    EXPECT_EQ(m->freigabeaktion(), Aktion::freigeben);
    EXPECT_FALSE(m->sollBegleiten());
    m->aktionAusfuehren();
    EXPECT_EQ(b.anfragen, 1);
    EXPECT_TRUE(m->sollBegleiten());
    // The system is asked once. These two presses open the settings instead, which gives one
    // request and two openings.
    m->aktionAusfuehren();
    m->aktionAusfuehren();
    EXPECT_EQ(b.anfragen, 1);
    EXPECT_EQ(b.einstellungen, 2);
    m->setSchritt(Schritt::recht);
    EXPECT_FALSE(m->sollBegleiten());
}

TEST(EinfuehrungModel, BackFromTheLastStepAfterSkippingReturnsToThePermission) {
    Modellbuehne b;
    auto m = b.model();
    m->zurueck();
    EXPECT_EQ(m->schritt(), Schritt::was);
    // With the flag set, going back from `recht` passes over the try-out step and clears the flag.
    // The second way back therefore ends at `ausprobieren`.
    m->setOhneLupe(true);
    m->setSchritt(Schritt::recht);
    m->zurueck();
    EXPECT_EQ(m->schritt(), Schritt::freigabe);
    EXPECT_FALSE(m->ohneLupe());
    EXPECT_EQ(b.vorgaben.wahrheitswert(EinfuehrungModel::ohneLupeSchluessel), false);
    m->setSchritt(Schritt::recht);
    m->zurueck();
    EXPECT_EQ(m->schritt(), Schritt::ausprobieren);
}

TEST(EinfuehrungModel, FinishingMarksTheGuideSeenAndDropsTheProgress) {
    Modellbuehne b;
    auto m = b.model();
    m->setSchritt(Schritt::recht);
    // The second round finds the progress keys already gone and must leave the same result.
    for (int i = 0; i < 2; ++i) {
        m->abschliessen();
        EXPECT_EQ(b.vorgaben.wahrheitswert(EinfuehrungModel::gesehenSchluessel), true);
        EXPECT_FALSE(b.vorgaben.wert(EinfuehrungModel::schrittSchluessel).has_value());
        EXPECT_FALSE(b.vorgaben.wert(EinfuehrungModel::ohneLupeSchluessel).has_value());
    }
    // Only the stored progress is dropped; the running model stays on its step.
    EXPECT_EQ(m->schritt(), Schritt::recht);
}

TEST(EinfuehrungModel, ThePracticeSheetIsFoundOnlyWhereItIs) {
    testhilfe::TemporaererOrdner ordner;
    EXPECT_FALSE(uebungsblattURL(ordner.pfad()));
    std::filesystem::create_directories(ordner.pfad() / uebungsblattName);
    EXPECT_FALSE(uebungsblattURL(ordner.pfad())) << "a folder of that name is no sheet";
    // The folder has to go first, or the file of the same name could not be created.
    std::filesystem::remove(ordner.pfad() / uebungsblattName);
    { std::ofstream(ordner.pfad() / uebungsblattName) << "%PDF-1.4\n"; }
    EXPECT_EQ(uebungsblattURL(ordner.pfad()), ordner.pfad() / uebungsblattName);
}

}  // namespace
}  // namespace einfuehrung
