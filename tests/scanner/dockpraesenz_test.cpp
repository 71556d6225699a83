/*
 * Checks when a Dockpraesenz makes the application regular and when it takes that back. The fake
 * window list plays the desktop: a test fills it, reports a closing with schliessen() or calls
 * zeigen(), and reads istRegulaer and the number of policy changes. einrichten() has to run first,
 * since it registers the Dockpraesenz as an observer of the list.
 */
#include "scanner/dockpraesenz.h"

#include <gtest/gtest.h>

#include <memory>

#include "plattform/fake/fake_fensterliste.h"

namespace scanner {
namespace {

// Only the addresses matter: four separate variables give four distinct window ids.
int browser, einstellungen, panel, lupe;
const plattform::FensterId BROWSER = &browser, EINSTELLUNGEN = &einstellungen, PANEL = &panel, LUPE = &lupe;

// Visible and not minimised unless told otherwise. Passing false alone makes a hidden window,
// false and true a minimised one, and the cases below treat the two differently.
plattform::Fenster titelFenster(plattform::FensterId id, bool sichtbar = true, bool minimiert = false) {
    return {id, false, true, sichtbar, minimiert};
}
plattform::Fenster panelFenster(plattform::FensterId id) {
    return {id, true, false, true, false};
}

class DockpraesenzTest : public ::testing::Test {
protected:
    void SetUp() override { dock.einrichten(); }
    plattform::FakeFensterliste liste;
    // Declared after the list it refers to, so it is built later and destroyed earlier.
    Dockpraesenz dock{liste};
};

TEST_F(DockpraesenzTest, ClosingDecidesByTheRemainingTitledWindows) {
    struct Fall {
        const char* name;
        std::vector<plattform::Fenster> fenster;
        bool vorher;
        plattform::FensterId schliessend;
        bool nachher;
    };
    // The closing window is still in the list when its closing is reported, so it must not count
    // as remaining: in the second case the browser is the only titled window, and the result is
    // false. A minimised window counts although it is not visible, a hidden one does not, and
    // panels never keep the application regular.
    const std::vector<Fall> faelle = {
        {"browser closed, settings open", {titelFenster(BROWSER), titelFenster(EINSTELLUNGEN)}, true, BROWSER, true},
        {"last titled window closed", {panelFenster(PANEL), titelFenster(BROWSER)}, true, BROWSER, false},
        {"minimised window keeps it",
         {titelFenster(BROWSER, false, true), titelFenster(EINSTELLUNGEN)},
         true,
         EINSTELLUNGEN,
         true},
        {"hidden window does not",
         {titelFenster(BROWSER, false), titelFenster(EINSTELLUNGEN)},
         true,
         EINSTELLUNGEN,
         false},
        {"panel closed, nothing titled", {panelFenster(PANEL), panelFenster(LUPE)}, false, PANEL, false},
        {"overlay closed, browser open", {titelFenster(BROWSER), panelFenster(LUPE)}, true, LUPE, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        liste.liste = f.fenster;
        liste.istRegulaer = f.vorher;
        // Reset last, so that only the closing below is counted.
        liste.policyWechsel = 0;
        liste.schliessen(f.schliessend);
        EXPECT_EQ(liste.istRegulaer, f.nachher);
        // An unchanged result must not set the policy again: true to true expects 0 changes, true
        // to false expects 1.
        EXPECT_EQ(liste.policyWechsel, f.vorher == f.nachher ? 0 : 1);
    }
}

TEST_F(DockpraesenzTest, ACloseWithoutWindowChangesNothing) {
    liste.istRegulaer = true;
    // Without a window there is nothing to decide by, so the state stays as it was, although this
    // test lists no titled window.
    liste.schliessen(std::nullopt);
    EXPECT_TRUE(liste.istRegulaer);
    EXPECT_EQ(liste.policyWechsel, 0);
}

TEST_F(DockpraesenzTest, ShowingBecomesRegularAndComesForwardOnlyWhenActive) {
    dock.zeigen();
    EXPECT_TRUE(liste.istRegulaer);
    EXPECT_EQ(liste.nachVornGeholt, 0);

    liste.istRegulaer = false;
    // The first call made the application regular without bringing it forward because it was not
    // active. Starting again as an active one, the same call does both.
    liste.istAktiv = true;
    dock.zeigen();
    EXPECT_TRUE(liste.istRegulaer);
    EXPECT_EQ(liste.nachVornGeholt, 1);

    // Already regular: nothing is touched.
    liste.policyWechsel = 0;
    dock.zeigen();
    EXPECT_EQ(liste.policyWechsel, 0);
    EXPECT_EQ(liste.nachVornGeholt, 1);
}

TEST_F(DockpraesenzTest, OneThatIsGoneHearsOfNoMoreClosingsOnTheListItWatched) {
    // A second observer on the list the fixture's dock already watches. Its destructor has to
    // unregister it, or the list would go on calling a destroyed object.
    auto frueher = std::make_unique<Dockpraesenz>(liste);
    frueher->einrichten();
    frueher.reset();
    EXPECT_EQ(liste.beobachter.anzahl(), 1u) << "only the living one still watches";

    // The living one still decides; the gone one is never called.
    liste.liste = {panelFenster(PANEL), titelFenster(BROWSER)};
    liste.istRegulaer = true;
    liste.schliessen(BROWSER);
    EXPECT_FALSE(liste.istRegulaer);
    EXPECT_EQ(liste.policyWechsel, 1);
}

}  // namespace
}  // namespace scanner
