/*
 * Checks how the screen recording permission moves a Bildschirmfreigabe between its states and
 * when it offers a restart. A test changes the fake permission and calls aktualisieren(), which
 * takes the change over, then neustartAnbieten(), which may show a dialog. The fakes record the
 * dialogs, the starts and the quits. A permission that arrives after construction leads to
 * neustartNoetig, while one present at construction counts at once.
 */
#include "scanner/bildschirmfreigabe.h"

#include <gtest/gtest.h>

#include "plattform/fake/fake_aufnahmeerlaubnis.h"
#include "plattform/fake/fake_hinweise.h"
#include "plattform/fake/fake_neustart.h"

namespace scanner {
namespace {

using Zustand = Bildschirmfreigabe::Zustand;
using Hinweis = plattform::FakeHinweise::Hinweis;

// The last two texts are the buttons. Where hinweise.antwort is not set to true, the fake answers
// as if "Später" had been chosen.
const Hinweis angebot{
    "Bildschirmaufnahme freigegeben",
    "Die Freigabe wird erst nach einem Neustart wirksam. Tessaluma beendet sich und öffnet sich gleich wieder.",
    "Jetzt neu starten", "Später"};
// The empty button texts mark a plain notice that asks nothing.
const Hinweis fehlschlag{"Neustart fehlgeschlagen", "Bitte Tessaluma von Hand beenden und neu öffnen.", "", ""};

class BildschirmfreigabeTest : public ::testing::Test {
protected:
    // Denied at first, so a test that wants the permission present at launch has to set it before
    // it constructs the Bildschirmfreigabe.
    plattform::FakeAufnahmeerlaubnis erlaubnis{false};
    plattform::FakeNeustart neustart;
    plattform::FakeHinweise hinweise;
};

TEST_F(BildschirmfreigabeTest, GrantedAtLaunchStaysGrantedAndNeverOffers) {
    erlaubnis.wert = true;
    Bildschirmfreigabe f(erlaubnis, neustart, hinweise);
    EXPECT_EQ(f.zustand(), Zustand::freigegeben);
    f.aktualisieren();
    f.neustartAnbieten();
    EXPECT_EQ(f.zustand(), Zustand::freigegeben);
    EXPECT_TRUE(hinweise.gezeigt.empty());
    // Revoked while running.
    erlaubnis.wert = false;
    f.aktualisieren();
    EXPECT_EQ(f.zustand(), Zustand::fehlt);
}

TEST_F(BildschirmfreigabeTest, GrantedWhileRunningNeedsARestartAndOffersItOnce) {
    Bildschirmfreigabe f(erlaubnis, neustart, hinweise);
    EXPECT_EQ(f.zustand(), Zustand::fehlt);
    // While the permission is missing a restart would not help, so nothing is offered.
    f.neustartAnbieten();
    EXPECT_TRUE(hinweise.gezeigt.empty());

    erlaubnis.wert = true;
    f.aktualisieren();
    EXPECT_EQ(f.zustand(), Zustand::neustartNoetig);
    f.neustartAnbieten();  // "Später"
    EXPECT_EQ(hinweise.gezeigt, std::vector<Hinweis>{angebot});
    EXPECT_TRUE(f.neustartVertagt());

    // Another update with the permission unchanged must not undo the postponement, or the dialog
    // would return at each update.
    f.aktualisieren();
    f.neustartAnbieten();
    EXPECT_EQ(hinweise.gezeigt.size(), 1u);
    EXPECT_EQ(f.zustand(), Zustand::neustartNoetig);

    // Revoked and granted again: the offer returns.
    erlaubnis.wert = false;
    // Losing the permission clears the postponement, so the next grant starts afresh and brings
    // the second dialog.
    f.aktualisieren();
    EXPECT_FALSE(f.neustartVertagt());
    erlaubnis.wert = true;
    f.aktualisieren();
    f.neustartAnbieten();
    EXPECT_EQ(hinweise.gezeigt.size(), 2u);
    EXPECT_TRUE(neustart.starts.empty());
}

TEST_F(BildschirmfreigabeTest, AnOfferWhileTheOfferShowsDoesNothing) {
    Bildschirmfreigabe f(erlaubnis, neustart, hinweise);
    erlaubnis.wert = true;
    f.aktualisieren();
    bool zeigteDialog = false;
    // Runs while the fake shows the dialog and asks again from inside it, as a nested event loop
    // could. The inner call must return without a second dialog, so the count stays at 1.
    hinweise.beimFragen = [&] {
        zeigteDialog = f.zeigtDialog();
        f.neustartAnbieten();
    };
    f.neustartAnbieten();
    EXPECT_TRUE(zeigteDialog);
    EXPECT_FALSE(f.zeigtDialog());
    EXPECT_EQ(hinweise.gezeigt.size(), 1u);
}

TEST_F(BildschirmfreigabeTest, RestartNowStartsANewInstanceWithTheArgumentAndEnds) {
    Bildschirmfreigabe f(erlaubnis, neustart, hinweise);
    erlaubnis.wert = true;
    f.aktualisieren();
    hinweise.antwort = true;
    f.neustartAnbieten();
    EXPECT_EQ(neustart.starts, std::vector<std::vector<std::string>>{{"--nach-freigabe-neustart"}});
    // Quitting follows only a start that succeeded; the failing start in the next test leaves this
    // at 0.
    EXPECT_EQ(neustart.beendet, 1);
    EXPECT_EQ(hinweise.gezeigt, std::vector<Hinweis>{angebot});
}

TEST_F(BildschirmfreigabeTest, AFailedStartSaysSoKeepsRunningAndOffersAgain) {
    Bildschirmfreigabe f(erlaubnis, neustart, hinweise);
    erlaubnis.wert = true;
    f.aktualisieren();
    hinweise.antwort = true;
    neustart.gelingt = false;
    f.neustartAnbieten();
    EXPECT_EQ(hinweise.gezeigt, (std::vector<Hinweis>{angebot, fehlschlag}));
    EXPECT_EQ(neustart.beendet, 0);
    EXPECT_EQ(f.zustand(), Zustand::neustartNoetig);
    EXPECT_FALSE(f.neustartVertagt());
    f.neustartAnbieten();
    // Each attempt shows the offer and then the failure notice, so two attempts make 2 + 2 = 4.
    // The user chose to restart, so the failure does not count as a postponement.
    EXPECT_EQ(hinweise.gezeigt.size(), 4u);
}

TEST_F(BildschirmfreigabeTest, WithoutOurExecutableThereIsNoOfferAndNoRestart) {
    neustart.vorhanden = false;
    Bildschirmfreigabe f(erlaubnis, neustart, hinweise);
    erlaubnis.wert = true;
    f.aktualisieren();
    f.neustartAnbieten();
    // The static way in needs no Bildschirmfreigabe and has to check for the executable itself.
    // Here it shows no failure notice either.
    Bildschirmfreigabe::neuStarten(neustart, hinweise);
    EXPECT_EQ(f.zustand(), Zustand::neustartNoetig);
    EXPECT_TRUE(hinweise.gezeigt.empty());
    EXPECT_TRUE(neustart.starts.empty());
}

}  // namespace
}  // namespace scanner
