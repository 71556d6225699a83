// A start by the desktop's search: the program answers it without an icon or keys of its own and
// ends after a quiet spell, unless the user takes it up; with the search switched off it ends at
// once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app_delegate_hilfe.h"
#include "plattform/fake/fake_suchanbieter.h"
#include "testhilfe/geduld.h"

namespace app {
namespace {

using namespace std::chrono_literals;

class Suchstart : public ::testing::Test {
protected:
    Suchstart() {
        d.argumente = {"--desktopsuche"};
        d.vorgaben.setzen(AppDelegate::einfuehrungGesehenSchluessel, true);
        d.vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, true);
    }
    void starten(std::chrono::milliseconds suchstille = 1h) {
        auto umgebung = d.umgebung();
        umgebung.suchanbieter = &anbieter;
        umgebung.suchindex = d.ordner.pfad() / "suchindex.sqlite3";
        umgebung.suchstille = suchstille;
        delegat = std::make_unique<AppDelegate>(umgebung);
        delegat->starten();
    }
    bool nurFuerDieSuche() const {
        return !d.infobereich.menue && d.griffe.gegriffen.empty() && !delegat->tastenbefehle().optionKey() &&
               delegat->suchstille().isActive();
    }
    bool wieGewohnt() const {
        return d.infobereich.menue && d.infobereich.menue == delegat->menues().statusmenue() &&
               d.griffe.gegriffen.size() == 2 && delegat->tastenbefehle().optionKey() &&
               delegat->tastenbefehle().optionKey()->laeuft() && !delegat->suchstille().isActive();
    }
    static constexpr int nichtBeendet = 125;
    // The event loop as the program runs it, until the program ends it; its exit status.
    static int bisZumEnde() {
        QTimer notbremse;
        notbremse.callOnTimeout([] { QCoreApplication::exit(nichtBeendet); });
        notbremse.start(testhilfe::geduldMs);
        return QApplication::exec();
    }

    FakeDesktop d;
    plattform::FakeSuchanbieter anbieter;
    std::unique_ptr<AppDelegate> delegat;
};

TEST_F(Suchstart, AnswersWithoutIconOrKeysAndEachQuestionBeginsTheQuietSpellAnew) {
    starten();
    ASSERT_TRUE(anbieter.angeboten);
    EXPECT_TRUE(nurFuerDieSuche());
    EXPECT_EQ(delegat->fenster().gesetzesfenster(), nullptr);
    const struct {
        const char* frage;
        std::function<void()> stellen;
    } fragen[] = {
        {"suchen", [&] { anbieter.antworten.suchen({"823", "bgb"}); }},
        {"beschreiben", [&] { anbieter.antworten.beschreiben({"norm||BGB|823"}); }},
    };
    for (const auto& f : fragen) {
        SCOPED_TRACE(f.frage);
        // A timer of a minute keeps its time to the second.
        ASSERT_TRUE(testhilfe::fristAbwarten(2500ms));
        const int vorher = delegat->suchstille().remainingTime();
        f.stellen();
        EXPECT_GT(delegat->suchstille().remainingTime(), vorher);
        EXPECT_TRUE(nurFuerDieSuche());
    }
}

TEST_F(Suchstart, EndsAfterTheQuietSpell) {
    starten(50ms);
    EXPECT_EQ(bisZumEnde(), 0);
    EXPECT_TRUE(d.enthaelt("Desktopsuche: keine Frage mehr"));
    EXPECT_EQ(d.einzelinstanz.freigegeben, 1);
    EXPECT_FALSE(d.infobereich.menue);
}

TEST_F(Suchstart, WithTheSearchSwitchedOffAnswersNothingAndEndsAtOnce) {
    d.vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, false);
    starten();
    EXPECT_FALSE(anbieter.angeboten);
    EXPECT_FALSE(d.infobereich.menue);
    EXPECT_TRUE(d.griffe.gegriffen.empty());
    EXPECT_EQ(delegat->scanner(), nullptr);
    EXPECT_EQ(bisZumEnde(), AppDelegate::ohneAntwortBeendet);
    EXPECT_EQ(d.einzelinstanz.freigegeben, 1);
}

// Opening a hit, going on in the program, or starting it: each makes it the program as usual,
// which stays.
TEST_F(Suchstart, TheUserTakingItUpMakesItTheProgramAsUsual) {
    const struct {
        const char* weg;
        std::function<void()> nehmen;
        bool fenster;
    } wege[] = {
        {"a hit opened", [this] { anbieter.antworten.oeffnen("norm||BGB|823"); }, true},
        {"search shown in the program", [this] { anbieter.antworten.sucheZeigen({"823"}); }, true},
        {"started by the user", [this] { d.einzelinstanz.spaeterGestartet({}); }, true},
        {"started at login", [this] { d.einzelinstanz.spaeterGestartet({"--anmeldeobjekt"}); }, false},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.weg);
        delegat.reset();
        starten();
        // Neither a hit the index cannot name nor a second start by the search takes it up.
        anbieter.antworten.oeffnen("norm||BGB");
        d.einzelinstanz.spaeterGestartet({"--desktopsuche"});
        ASSERT_TRUE(nurFuerDieSuche());
        w.nehmen();
        EXPECT_TRUE(wieGewohnt());
        EXPECT_EQ(delegat->fenster().gesetzesfenster() != nullptr, w.fenster);
    }
}

}  // namespace
}  // namespace app
