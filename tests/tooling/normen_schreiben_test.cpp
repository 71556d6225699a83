/*
 * Runs NormenDedupe::schreibe against a real database that already holds laws from an earlier
 * store. The groups of each law are merged and replace its old norms, and its status notes and
 * footnotes are stored alongside. Afterwards the laws of the source that the run did not write are
 * reconciled: they are marked for removal, or removed at once if named as out of force.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhilfe/temporaerer_ordner.h"
#include "tooling/import/normen_dedupe.h"
#include "tooling/import/speichern.h"
#include "tooling/import/verwaiste_gesetze.h"

using library::GesetzImporter;
using testhilfe::TemporaererOrdner;
using tooling::Normgruppe;
namespace NormenDedupe = tooling::NormenDedupe;

namespace {

// A fixed day, handed to schreibe, so that the expected mark does not depend on the clock.
constexpr const char* heute = "2026-12-16";

Normgruppe herkunftsgruppe(const std::string& herkunft, const std::vector<std::string>& paragraphen) {
    Normgruppe normen;
    for (const auto& p : paragraphen) normen.push_back({"Ein Gesetz", p, "", herkunft + " " + p + "."});
    return normen;
}

// Reads the first column alone, so queries join several values into one text.
std::vector<std::string> zeilen(GesetzImporter& importer, const std::string& sql) {
    SQLite::Statement abfrage(importer.db(), sql);
    std::vector<std::string> werte;
    while (abfrage.executeStep()) werte.push_back(abfrage.getColumn(0).getString());
    return werte;
}

}  // namespace

TEST(NormenSchreiben, EachLawIsMergedStoredWithItsSideDataAndTheRestReconciled) {
    TemporaererOrdner ordner;
    GesetzImporter importer(ordner.datei("normen.sqlite3"));
    // A is written again below and must lose its old paragraph 9; WEG does not occur in the run.
    tooling::store(importer, herkunftsgruppe("Alt", {"1", "9"}), "A", "lbw", {}, false, {}, {});
    tooling::store(importer, herkunftsgruppe("Weg", {"1"}), "WEG", "lbw", {}, false, {}, {});

    // The empty key and the law with one empty group must both store nothing.
    const std::map<std::string, std::vector<Normgruppe>> gruppen{
        {"A", {herkunftsgruppe("Klein", {"1", "2", "3"}), herkunftsgruppe("Gross", {"10", "1", "4", "5", "6"})}},
        {"", {herkunftsgruppe("Ohne", {"1"})}},
        {"LEER", {{}}},
    };
    const std::int64_t geschrieben = NormenDedupe::schreibe(
        gruppen, "lbw", importer, {{"A", {{"Neuf", "x"}, {"Neuf", "x"}, {"Stand", "y"}}}},
        {{"A", {{"1", "Fußnote"}, {"1", "Fußnote"}}}, {"WEG", {{"1", "nicht geschrieben"}}}}, {}, {}, {}, heute);

    // Five norms from "Gross" plus 2 and 3 from "Klein", whose paragraph 1 loses to the larger
    // group.
    EXPECT_EQ(geschrieben, 7);
    // Ordered by row id, so this also checks that the norms were inserted in paragraph order,
    // although "Gross" begins with 10.
    EXPECT_EQ(zeilen(importer, "SELECT paragraph || ' ' || inhalt FROM normen WHERE gesetz = 'A' ORDER BY id"),
              (std::vector<std::string>{"1 Gross 1.", "2 Klein 2.", "3 Klein 3.", "4 Gross 4.", "5 Gross 5.",
                                        "6 Gross 6.", "10 Gross 10."}));
    EXPECT_EQ(zeilen(importer, "SELECT typ || ' ' || kommentar FROM gesetz_stand WHERE gesetz = 'A' ORDER BY rowid"),
              (std::vector<std::string>{"Neuf x", "Stand y"}));
    EXPECT_EQ(zeilen(importer, "SELECT text FROM norm_fussnote WHERE gesetz = 'A'"),
              std::vector<std::string>{"Fußnote"});
    EXPECT_EQ(zeilen(importer, "SELECT DISTINCT gesetz FROM normen ORDER BY gesetz"),
              (std::vector<std::string>{"A", "WEG"}));
    // WEG keeps its norms for now and is merely marked, with source and day.
    EXPECT_EQ(tooling::vorgemerkt(importer), (std::vector<tooling::Vormerkung>{{"lbw", "WEG", heute}}));
}

TEST(NormenSchreiben, AnEmptyRunStillRemovesWhatIsOutOfForce) {
    TemporaererOrdner ordner;
    GesetzImporter importer(ordner.datei("normen.sqlite3"));
    tooling::store(importer, herkunftsgruppe("X", {"1", "2"}), "X", "lby", {}, false, {}, {});
    tooling::store(importer, herkunftsgruppe("Y", {"1"}), "Y", "lby", {}, false, {}, {});
    // No groups at all, but X is named as out of force. It goes at once, while Y, equally absent
    // from the run, stays and is not marked.
    EXPECT_EQ(NormenDedupe::schreibe({}, "lby", importer, {}, {}, {}, {}, {"X"}, heute), 0);
    EXPECT_EQ(zeilen(importer, "SELECT DISTINCT gesetz FROM normen"), std::vector<std::string>{"Y"});
    EXPECT_TRUE(tooling::vorgemerkt(importer).empty());
}
