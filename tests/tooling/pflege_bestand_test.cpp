// The maintenance jobs on a library that `bauen` built from the real federal documents.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testdaten.h"
#include "testhilfe/treiberlauf.h"
#include "tooling/pflege/namenspflege.h"

namespace {

using Lauf = testhilfe::Treiberlauf;
using testhilfe::treiberStarten;

// The tests open the one shared database by its path, so a change made by one test would be
// visible to those that run after it.
class PflegeBestand : public testing::Test {
protected:
    // Built once for all tests of this suite: the federal test documents, with origins.
    static void SetUpTestSuite() {
        // Held by pointer so that the directory comes into being here and goes in
        // TearDownTestSuite, not during static initialization and program exit.
        ordner_ = std::make_unique<testhilfe::TemporaererOrdner>();
        const Lauf bauen = treiberStarten(
            {"bauen", "--quellen", "bund", "--xml", testhilfe::testdaten("gii").string(),
             "--bestand", ordner_->pfad().string(), "--herkunft-basis", "https://www.gesetze-im-internet.de/"});
        ASSERT_EQ(bauen.rueckgabe, 0) << bauen.aus << bauen.fehler;
    }
    static void TearDownTestSuite() { ordner_.reset(); }

    // Both file names carry the source given to --quellen, here bund.
    static std::string datei() { return (ordner_->pfad() / "normen-bund.sqlite3").string(); }
    static std::filesystem::path namensdatei() { return ordner_->pfad() / "namen-bund.json"; }

    static std::unique_ptr<testhilfe::TemporaererOrdner> ordner_;
};

// A static data member that is not inline needs this one definition outside the class; it stays
// null until SetUpTestSuite runs.
std::unique_ptr<testhilfe::TemporaererOrdner> PflegeBestand::ordner_;

TEST_F(PflegeBestand, BauenMerktDieHerkunftUndSchreibtDieNamensdatei) {
    SQLite::Database db(datei());
    // Federal rows carry an empty quelle, although the command line calls the source bund. The
    // sorting makes the comparison with a fixed list possible.
    SQLite::Statement abfrage(db, "SELECT gesetz FROM gesetz_herkunft WHERE quelle = '' ORDER BY gesetz");
    std::vector<std::string> gesetze;
    while (abfrage.executeStep()) gesetze.push_back(abfrage.getColumn(0).getString());
    EXPECT_EQ(gesetze, (std::vector<std::string>{"18. BImSchV", "GmbHG", "Münz2EuroBek 2010"}));
    // The names file has eight entries against three laws in the origin table, so the two counts
    // are not meant to agree.
    EXPECT_EQ(tooling::Namenspflege::ladeErhebung(namensdatei()).size(), 8u);
}

// The jobs run one after another on the same file. Zero counts or empty output show that none of
// them wants to rewrite what bauen has just stored.
TEST_F(PflegeBestand, DieJobsFindenNichtsZuTun) {
    const Lauf satznummern = treiberStarten({"pflege", "satznummern", datei()});
    EXPECT_EQ(satznummern.rueckgabe, 0) << satznummern.fehler;
    // The whole output is compared: this job prints its counters even when they are all zero,
    // while the last three jobs print nothing at all.
    EXPECT_EQ(satznummern.aus,
              "Normen neu geschrieben: 0\nAbsätze nummeriert: 0\nSatznummern: 0\nVerwaiste Belegzeilen gelöscht: 0\n"
              "Normen mit geschriebenem Beleg: 0\n");

    const Lauf textregeln = treiberStarten({"pflege", "textregeln", datei()});
    EXPECT_EQ(textregeln.rueckgabe, 0) << textregeln.fehler;
    EXPECT_EQ(textregeln.aus, "Normen neu geschrieben: 0\n");

    // The store step cut the heading blocks already.
    const Lauf reste = treiberStarten({"pflege", "gliederungsreste", datei()});
    EXPECT_EQ(reste.rueckgabe, 0) << reste.fehler;
    EXPECT_EQ(reste.aus, "");

    const Lauf doppelnamen = treiberStarten({"pflege", "doppelnamen", datei()});
    EXPECT_EQ(doppelnamen.rueckgabe, 0) << doppelnamen.fehler;
    EXPECT_EQ(doppelnamen.aus, "");

    // The job gets the names file from the same build, so database and survey must agree and
    // nothing is reported.
    const Lauf namen = treiberStarten({"pflege", "namen", datei(), "--quelle", "bund", "--erhebung", namensdatei().string()});
    EXPECT_EQ(namen.rueckgabe, 0) << namen.fehler;
    EXPECT_EQ(namen.aus, "");
}

}  // namespace
