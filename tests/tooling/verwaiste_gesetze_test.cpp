/*
 * Checks how laws that an import run no longer writes leave their source. Normally such a law is
 * first marked with the day of the run and removed by a run on a later day, if it is still not
 * written. A law reported out of force, or one stored with the same content under a written name,
 * goes at once, while a run that writes too few laws sets no marks. The tests fill the tables,
 * call `entferneVerwaiste` with the written names and then compare the number of removed norms,
 * the laws left and the marks left.
 */
#include "tooling/import/verwaiste_gesetze.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "testhilfe/temporaerer_ordner.h"
#include "tooling/import/speichern.h"

using library::GesetzImporter;
using testhilfe::TemporaererOrdner;

namespace {

// The day is handed to the function, so the tests do not depend on the clock.
constexpr const char* stichtag = "2026-12-16";
constexpr const char* gestern = "2026-12-15";

// A law of the source with `normen` numbered norms whose wording names the law, so that no two
// laws share their content unless `wortlaut` says so.
void gesetzAnlegen(GesetzImporter& importer, const std::string& gesetz, const std::string& quelle, int normen = 2,
                   const std::string& wortlaut = "") {
    SQLite::Statement einfuegen(
        importer.db(),
        "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle) "
        "VALUES (?, '', ?, 'Titel', ?, ?, ?)");
    for (int i = 1; i <= normen; ++i) {
        einfuegen.bind(1, gesetz);
        einfuegen.bind(2, std::to_string(i));
        // Law "B" gets "B Satz 1", "B Satz 2" and so on. With the same `wortlaut`, two laws would
        // have equal texts.
        einfuegen.bind(3, (wortlaut.empty() ? gesetz : wortlaut) + " Satz " + std::to_string(i));
        einfuegen.bind(4, gesetz);
        einfuegen.bind(5, quelle);
        einfuegen.exec();
        // SQLite refuses new bindings on a statement that has been executed and not reset.
        einfuegen.reset();
    }
}

// Sets a mark as an earlier run would have left it. It does not look whether the law is stored,
// which the test with "FORT" uses.
void markieren(GesetzImporter& importer, const std::string& gesetz, const std::string& quelle,
               const std::string& seit) {
    SQLite::Statement einfuegen(importer.db(), "INSERT INTO gesetz_vorgemerkt (gesetz, quelle, seit) VALUES (?, ?, ?)");
    einfuegen.bind(1, gesetz);
    einfuegen.bind(2, quelle);
    einfuegen.bind(3, seit);
    einfuegen.exec();
}

std::set<std::string> gespeichert(GesetzImporter& importer, const std::string& quelle) {
    SQLite::Statement abfrage(importer.db(), "SELECT DISTINCT gesetz FROM normen WHERE quelle = ?");
    abfrage.bind(1, quelle);
    std::set<std::string> namen;
    while (abfrage.executeStep()) namen.insert(abfrage.getColumn(0).getString());
    return namen;
}

// Adding 1000 keeps all names at four digits for the numbers used here, so they sort as text in
// numeric order: G1099 comes before G1100, whereas G99 would come after G100.
std::string name(int i) {
    return "G" + std::to_string(1000 + i);
}

}  // namespace

// The threshold: a run writing 100 names marks nothing in a source of 250 laws, but marks the rest
// of a source of 200; exactly half proceeds.
TEST(VerwaisteGesetze, ARunWritingLessThanHalfTheStoredLawsMarksNothing) {
    const struct {
        int gespeichert;
        std::size_t vorgemerkt;
    } faelle[] = {{250, 0}, {201, 0}, {200, 100}, {150, 50}};
    for (const auto& fall : faelle) {
        TemporaererOrdner ordner;
        GesetzImporter importer(ordner.datei("normen.sqlite3"));
        std::set<std::string> geschrieben;
        // One transaction around all the inserts, instead of a commit for each of up to 250 rows.
        importer.mitSicherungspunkt([&] {
            for (int i = 0; i < fall.gespeichert; ++i) gesetzAnlegen(importer, name(i), "lbw", 1);
        });
        // The written names are the first 100. Of 201 laws that is less than half, so nothing is
        // marked; of 200 it is exactly half, and the other 100 are marked.
        for (int i = 0; i < 100; ++i) geschrieben.insert(name(i));
        // Marking removes nothing, so the result is 0 in each case, and all laws are still stored
        // at the end.
        EXPECT_EQ(tooling::entferneVerwaiste(importer, "lbw", geschrieben, {}, stichtag), 0);
        const auto marken = tooling::vorgemerkt(importer);
        ASSERT_EQ(marken.size(), fall.vorgemerkt) << fall.gespeichert;
        if (!marken.empty()) {
            // G1100 is the first name that was not written.
            EXPECT_EQ(marken.front(), (tooling::Vormerkung{"lbw", name(100), stichtag}));
        }
        EXPECT_EQ(gespeichert(importer, "lbw").size(), static_cast<std::size_t>(fall.gespeichert));
    }
}

TEST(VerwaisteGesetze, MarksAgeByDayAndNamesCompareFolded) {
    TemporaererOrdner ordner;
    GesetzImporter importer(ordner.datei("normen.sqlite3"));
    for (const char* gesetz : {"ÄndG", "bgb", "HEUTE", "GESTERN", "NEU", "WIEDER", "WEG"})
        gesetzAnlegen(importer, gesetz, "");
    // The same name in another source, where it must be neither marked nor removed.
    gesetzAnlegen(importer, "NEU", "lby");
    // A mark from the same day is not old enough, so a second run on one day removes nothing.
    markieren(importer, "HEUTE", "", stichtag);
    markieren(importer, "GESTERN", "", gestern);
    // Marked the day before but written again by this run, so the law stays and loses its mark.
    markieren(importer, "WIEDER", "", gestern);
    markieren(importer, "FORT", "", gestern);  // no longer stored

    // "AENDG" and "BGB" are the folded forms of the stored "ÄndG" and "bgb".
    const std::int64_t entfernt = tooling::entferneVerwaiste(importer, "", {"AENDG", "BGB", "WIEDER", "X"}, {}, stichtag);

    EXPECT_EQ(entfernt, 2);  // GESTERN's two norms
    EXPECT_EQ(gespeichert(importer, ""), (std::set<std::string>{"bgb", "HEUTE", "NEU", "WIEDER", "WEG", "ÄndG"}));
    // HEUTE keeps its mark, while NEU and WEG get their first one. The marks of GESTERN and FORT
    // are gone along with their laws.
    EXPECT_EQ(tooling::vorgemerkt(importer), (std::vector<tooling::Vormerkung>{
                                                 {"", "HEUTE", stichtag},
                                                 {"", "NEU", stichtag},
                                                 {"", "WEG", stichtag},
                                             }));
    // The other source is untouched.
    EXPECT_EQ(gespeichert(importer, "lby"), std::set<std::string>{"NEU"});
}

TEST(VerwaisteGesetze, OutOfForceGoesAtOnceEvenBelowTheThresholdUnlessWritten) {
    const struct {
        std::set<std::string> geschrieben;
        std::set<std::string> ausserKraft;
        // Counts norms, not laws: removing C and D gives 3 + 4 = 7.
        std::int64_t entfernt;
        std::set<std::string> bleiben;
    } faelle[] = {
        // Below the threshold (1 of 4 written): only the out-of-force law that was not written goes.
        {{"A"}, {"a", "B", "FEHLT"}, 3, {"A", "C", "D"}},
        // Nothing written: out-of-force laws go, nothing is marked.
        {{}, {"C", "D"}, 7, {"A", "B"}},
        {{}, {"FEHLT"}, 0, {"A", "B", "C", "D"}},
    };
    // In the first case "a" folds to the written "A", so A stays although it is listed as out of
    // force. "FEHLT" is not stored and adds nothing, which leaves B with its 3 norms.
    for (const auto& fall : faelle) {
        TemporaererOrdner ordner;
        GesetzImporter importer(ordner.datei("normen.sqlite3"));
        gesetzAnlegen(importer, "A", "lni", 2);
        gesetzAnlegen(importer, "B", "lni", 3);
        gesetzAnlegen(importer, "C", "lni", 3);
        gesetzAnlegen(importer, "D", "lni", 4);
        EXPECT_EQ(tooling::entferneVerwaiste(importer, "lni", fall.geschrieben, fall.ausserKraft, stichtag),
                  fall.entfernt);
        EXPECT_EQ(gespeichert(importer, "lni"), fall.bleiben);
        EXPECT_TRUE(tooling::vorgemerkt(importer).empty());
    }
}

TEST(VerwaisteGesetze, NichtGeseheneKeepsNamesWhoseFoldedFormIsMissing) {
    // "Straße" and "STRASSE" share the folded form of "strasse", so one seen name covers both. The
    // result holds names as they were given, not folded.
    EXPECT_EQ(tooling::nichtGesehene({"Straße", "STRASSE", "BGB", "GG"}, {"strasse", "gg"}),
              std::set<std::string>{"BGB"});
}

// The fingerprint is taken over the wording without the sentence numbers the store step added.
TEST(VerwaisteGesetze, ALawStoredAgainUnderANewNameGoesAtOnce) {
    TemporaererOrdner ordner;
    GesetzImporter importer(ordner.datei("normen.sqlite3"));
    const std::vector<tooling::ParsedNorm> normen{
        {"Gesetz", "1", "Zweck", "(1) Der erste Satz. Der zweite Satz.\n(2) Noch ein Satz. Und einer."},
        {"Gesetz", "2", "", "Ein Satz. Zwei Sätze."},
    };
    for (const char* name : {"ALTG", "NEUG"}) tooling::store(importer, normen, name, "", {}, false, {}, {});
    // Differs from the other two laws in a single title, which is enough to make it another law.
    auto anders = normen;
    anders[1].titel = "Anders";
    tooling::store(importer, anders, "ANDERS", "", {}, false, {}, {});
    // Makes sure that the store step did add numbers; otherwise the test would say nothing about
    // leaving them out.
    ASSERT_NE(importer.db().execAndGet("SELECT inhalt FROM normen WHERE paragraph = '2' LIMIT 1").getString(),
              normen[1].inhalt);  // numbered
    // Two more laws that the run writes. With them three of the five stored laws are written, over
    // half, so ANDERS can be marked.
    gesetzAnlegen(importer, "B", "");
    gesetzAnlegen(importer, "C", "");

    // The two norms are those of ALTG, whose content is also stored under the written NEUG. It had
    // no earlier mark and still goes in this run, while ANDERS is only marked.
    EXPECT_EQ(tooling::entferneVerwaiste(importer, "", {"NEUG", "B", "C"}, {}, stichtag), 2);
    EXPECT_EQ(gespeichert(importer, ""), (std::set<std::string>{"ANDERS", "B", "C", "NEUG"}));
    EXPECT_EQ(tooling::vorgemerkt(importer), (std::vector<tooling::Vormerkung>{{"", "ANDERS", stichtag}}));
}
