/*
 * Exercises the register of laws in two parts. The static gesetzeLesen groups the rows of a real
 * SQLite file into one entry per abbreviation and source; the lookups and searches run on
 * registers built from literal lists and need no database. Expected hits are written as ids of the
 * form source|abbreviation, so "|BGB" is a law with an empty source. ElementsAre also fixes their
 * order, which is the ranking under test.
 */
#include "library/gesetzesregister.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gesetz_ids.h"
#include "testhilfe/testbibliothek.h"

using testhilfe::TemporaererOrdner;
using testhilfe::Testbibliothek;

namespace {

using library::Gesetzesregister;
using Gesetz = Gesetzesregister::Gesetz;

// Takes the source before the long name, while the aggregate Gesetz holds the long name before the
// source; swapping the two strings would still compile. The closing false is the flag that
// gesetzeLesen sets for a law with outline rows.
Gesetz gesetz(std::string kuerzel, long long anzahl, std::string quelle = "", std::string lang = "") {
    return Gesetz{std::move(kuerzel), std::move(lang), std::move(quelle), anzahl, false};
}

TEST(Gesetzesregister, GesetzeLesenJeGesetzUndQuelle) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .gesetzLang = "Bürgerliches Gesetzbuch"})
        .norm({.gesetz = "BGB", .paragraph = "2", .gesetzLang = "Buergerliches Gesetzbuch"})
        .norm({.gesetz = "BGB", .paragraph = "1", .quelle = "lby", .gesetzLang = "Bayerisches BGB"})
        .norm({.gesetz = "AO", .paragraph = "1"})
        .gliederung({.gesetz = "BGB", .quelle = "lby", .art = "norm", .bezeichnung = "§ 1", .paragraph = "1"});
    // In UTF-8 the ü starts with byte C3, above the 75 of u, so "Bürgerliches" beats
    // "Buergerliches". The outline row belongs to "lby", so the flag stays false for the BGB with
    // the empty source.
    EXPECT_THAT(Gesetzesregister::gesetzeLesen(bibliothek.db()),
                testing::ElementsAre(Gesetz{"AO", "", "", 1, false},
                                     // The greatest long name in byte order, not the most frequent one.
                                     Gesetz{"BGB", "Bürgerliches Gesetzbuch", "", 2, false},
                                     Gesetz{"BGB", "Bayerisches BGB", "lby", 1, true}));
}

TEST(Gesetzesregister, GesetzeLesenUeberspringtUnlesbareZeilen) {
    TemporaererOrdner ordner;
    SQLite::Database db(ordner.datei("alt.sqlite3"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // An old file without constraints and without an outline table.
    db.exec("CREATE TABLE normen (gesetz, quelle, gesetz_lang, paragraph)");
    // NULL as abbreviation or source drops the row, whereas a NULL long name reads as empty and
    // the law is kept.
    db.exec(
        "INSERT INTO normen VALUES (NULL, '', 'ohne Kürzel', '1'), ('G', NULL, 'ohne Quelle', '1'),"
        " ('H', '', NULL, '1'), ('I', '', 'Lang', '1')");
    EXPECT_THAT(Gesetzesregister::gesetzeLesen(db),
                testing::ElementsAre(Gesetz{"H", "", "", 1, false}, Gesetz{"I", "Lang", "", 1, false}));

    // Without the norm table the read gives an empty list and does not throw.
    db.exec("DROP TABLE normen");
    EXPECT_TRUE(Gesetzesregister::gesetzeLesen(db).empty());
}

TEST(Gesetzesregister, SuchenOhneTextGibtDieGroesstenGesetze) {
    std::vector<Gesetz> gesetze;
    // The norm counts run from 0 to 4 and repeat, four laws to a count. The limit of 12 thus takes
    // the counts 4, 3 and 2; equal counts are ordered by abbreviation as text, hence G14 before
    // G4.
    for (int i = 0; i < 20; ++i) gesetze.push_back(gesetz("G" + std::to_string(i), i % 5));
    const Gesetzesregister register_(gesetze);

    const auto ergebnis = register_.suchen(" \t", 12);
    ASSERT_EQ(ergebnis.size(), 12u);
    EXPECT_THAT(idsVon(ergebnis), testing::ElementsAre("|G14", "|G19", "|G4", "|G9", "|G13", "|G18", "|G3", "|G8",
                                                       "|G12", "|G17", "|G2", "|G7"));
    EXPECT_EQ(register_.suchen("", 1).size(), 1u);
    EXPECT_TRUE(Gesetzesregister().suchen("", 1).empty());
}

TEST(Gesetzesregister, SuchenStelltDasGenauGeschriebeneGesetzVoran) {
    const Gesetzesregister register_({gesetz("StGBEG", 500, "", "Einführungsgesetz zum Strafgesetzbuch"),
                                      gesetz("StGB", 400, "", "Strafgesetzbuch"), gesetz("BGB", 3000),
                                      gesetz("VStGB", 400, "", "Völkerstrafgesetzbuch")});
    // An exact abbreviation, compared without case or outer blanks, goes ahead of the larger
    // StGBEG (500 norms against 400).
    EXPECT_THAT(idsVon(register_.suchen(" stgb ", 12)), testing::ElementsAre("|StGB", "|StGBEG", "|VStGB"));
    EXPECT_THAT(idsVon(register_.suchen("strafgesetz", 12)), testing::ElementsAre("|StGBEG", "|StGB", "|VStGB"));
    EXPECT_THAT(idsVon(register_.suchen("stgb", 2)), testing::ElementsAre("|StGB", "|StGBEG"));
    EXPECT_TRUE(register_.suchen("zpo", 12).empty());
}

TEST(Gesetzesregister, SuchenFaltetUmlauteUndEszett) {
    const Gesetzesregister register_({gesetz("StVO", 50, "", "Straßenverkehrs-Ordnung"),
                                      gesetz("BWStrG", 40, "lbw", "Strassengesetz für Baden-Württemberg")});
    // ß and ss fold to the same text in the query and in the long names, so either spelling finds
    // both laws.
    EXPECT_THAT(idsVon(register_.suchen("straße", 12)), testing::ElementsAre("|StVO", "lbw|BWStrG"));
    EXPECT_THAT(idsVon(register_.suchen("STRASSE", 12)), testing::ElementsAre("|StVO", "lbw|BWStrG"));
    EXPECT_THAT(idsVon(register_.suchen("württemberg", 12)), testing::ElementsAre("lbw|BWStrG"));
}

TEST(Gesetzesregister, GesetzNachKuerzelUndQuelle) {
    const Gesetzesregister register_(
        {gesetz("PolG", 80, "lbw"), gesetz("PolG", 120, "lnw"), gesetz("PolG", 120, "lby"), gesetz("BGB", 2400)});
    // The requested source wins although its 80 norms are fewer than the 120 of the others.
    EXPECT_EQ(register_.gesetz("  polg\t", "lbw")->id(), "lbw|PolG");
    // Without that source (or without any), the one with the most norms; the first of equals.
    EXPECT_EQ(register_.gesetz("POLG", "lhe")->id(), "lnw|PolG");
    EXPECT_EQ(register_.gesetz("PolG", std::nullopt)->id(), "lnw|PolG");
    EXPECT_EQ(register_.gesetz("ZPO", std::nullopt), std::nullopt);
}

TEST(Gesetzesregister, AlleQuellenEinesKuerzels) {
    const Gesetzesregister register_({gesetz("DSG", 30, "lbw"), gesetz("DSG", 10, ""), gesetz("DSG", 50, "lby"),
                                      gesetz("DSG", 5, "eu"), gesetz("DSG", 90, "coe")});
    // The kind of source ranks before size: the empty source with 10 norms stands ahead of "lby"
    // with 50. Between the two Länder the larger comes first, 50 before 30.
    EXPECT_THAT(idsVon(register_.gesetze(" dsg ")),
                testing::ElementsAre("coe|DSG", "eu|DSG", "|DSG", "lby|DSG", "lbw|DSG"));
    EXPECT_TRUE(register_.gesetze("XYZ").empty());
    EXPECT_EQ(register_.anzahl(), 5u);
    EXPECT_FALSE(register_.istLeer());
    EXPECT_TRUE(Gesetzesregister().istLeer());
}

TEST(Gesetzesregister, NachKuerzelUndNachGroesse) {
    const Gesetzesregister register_({gesetz("straßeG", 3), gesetz("AO", 3), gesetz("STRASSEG", 7, "lby")});
    // Both spellings share the folded key STRASSEG. Within it the source decides, so the law with
    // 3 norms stands before the one with 7.
    EXPECT_THAT(idsVon(register_.nachKuerzel().at("STRASSEG")), testing::ElementsAre("|straßeG", "lby|STRASSEG"));
    // Equal sizes fall back to the abbreviation, so AO precedes straßeG although it was given
    // later.
    EXPECT_THAT(idsVon(register_.nachGroesse()), testing::ElementsAre("lby|STRASSEG", "|AO", "|straßeG"));
}

}  // namespace
