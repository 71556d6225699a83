/*
 * Checks how candidates that share one abbreviation are ordered by jurisdiction, and how the
 * preferences behind that order are stored. A remembered choice comes first, then supranational
 * law, federal law, the home Land and the other Länder by name. The preferences live in two
 * fields, the home Land and a map from abbreviation to source code, which are loaded from and
 * saved to a defaults store.
 */
#include "library/rechtskreisvorrang.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using library::Rechtskreis;
using library::Rechtskreisvorrang;

namespace {

// A candidate as callers have them: a source code and something that tells equal codes apart.
struct Kandidat {
    std::string quelle;
    std::string merkmal;
    bool operator==(const Kandidat&) const = default;
};

// The return type is spelled out because a plain lambda would deduce std::string and copy the code
// on each call.
const auto quelleVon = [](const Kandidat& k) -> const std::string& { return k.quelle; };

std::vector<std::string> merkmale(const std::vector<Kandidat>& kandidaten) {
    std::vector<std::string> ergebnis;
    for (const auto& k : kandidaten) ergebnis.push_back(k.merkmal);
    return ergebnis;
}

}  // namespace

TEST(Rechtskreisvorrang, OrdersCandidatesOfOneAbbreviation) {
    struct Fall {
        std::string name;
        std::optional<Rechtskreis> heimat;
        // Maps the normalised abbreviation to the chosen source code; an empty value is a choice
        // of federal law, not a missing one.
        basis::Textkarte gemerkt;
        std::string kuerzel;
        std::vector<Kandidat> kandidaten;
        std::vector<std::string> erwartet;
    };
    // Deliberately out of order, with the unknown code "xx" in the middle, which must still end up
    // last.
    const std::vector<Kandidat> gemischt{
        {"lsa", "Sachsen-Anhalt"}, {"coe", "Europarat"}, {"lby", "Bayern"}, {"", "Bund"},
        {"lbe", "Berlin"},         {"xx", "xx"},         {"eu", "EU"},     {"lsn", "Sachsen"},
    };
    // "bgb 2002" finds the choice stored under "BGB", so case and a trailing year do not matter
    // for the lookup. In the last case "lbw" goes first as Baden-Württemberg, giving 1, 4, and
    // then Sachsen gives 2, 3: the sort has to be stable.
    const Fall faelle[] = {
        {"without preference: supranational in input order, federal, then Länder by name",
         std::nullopt, {}, "PolG", gemischt,
         {"Europarat", "EU", "Bund", "Bayern", "Berlin", "Sachsen", "Sachsen-Anhalt", "xx"}},
        {"remembered choice first, then home Land after federal law",
         Rechtskreis::bayern, {{"POLG", "lbe"}}, "PolG", gemischt,
         {"Berlin", "Europarat", "EU", "Bund", "Bayern", "Sachsen", "Sachsen-Anhalt", "xx"}},
        {"a remembered federal choice beats EU law",
         std::nullopt, {{"BGB", ""}}, "bgb 2002", {{"eu", "EU"}, {"", "Bund"}}, {"Bund", "EU"}},
        {"a choice remembered for another law does not apply",
         std::nullopt, {{"BGB", ""}}, "HGB", {{"", "Bund"}, {"eu", "EU"}}, {"EU", "Bund"}},
        {"a remembered jurisdiction that is not among the candidates changes nothing",
         Rechtskreis::hessen, {{"POLG", "lth"}}, "PolG", {{"lsn", "Sachsen"}, {"lhe", "Hessen"}},
         {"Hessen", "Sachsen"}},
        {"home Land equal to the remembered choice keeps rank 0",
         Rechtskreis::hessen, {{"POLG", "lhe"}}, "PolG", {{"eu", "EU"}, {"lhe", "Hessen"}}, {"Hessen", "EU"}},
        {"equal codes keep their input order",
         std::nullopt, {}, "PolG", {{"lsn", "2"}, {"lbw", "1"}, {"lsn", "3"}, {"lbw", "4"}}, {"1", "4", "2", "3"}},
    };
    for (const auto& fall : faelle) {
        Rechtskreisvorrang vorrang{fall.heimat, fall.gemerkt};
        EXPECT_EQ(merkmale(vorrang.geordnet(fall.kandidaten, fall.kuerzel, quelleVon)), fall.erwartet) << fall.name;
        // A copy, because ordnen sorts in place whereas geordnet returns a new list; both must
        // agree.
        auto kandidaten = fall.kandidaten;
        vorrang.ordnen(kandidaten, fall.kuerzel, quelleVon);
        EXPECT_EQ(merkmale(kandidaten), fall.erwartet) << fall.name;
    }
}

TEST(Rechtskreisvorrang, RankAndTieText) {
    const std::optional<std::string> keinGemerkter;
    // The remembered choice is tested before the home Land: "lbe" is both here and gets 0, not 3.
    EXPECT_EQ(Rechtskreisvorrang::rang("lbe", std::string("lbe"), Rechtskreis::berlin).stufe, 0);
    EXPECT_EQ(Rechtskreisvorrang::rang("coe", keinGemerkter, std::nullopt).stufe, 1);
    EXPECT_EQ(Rechtskreisvorrang::rang("", keinGemerkter, std::nullopt).stufe, 2);
    EXPECT_EQ(Rechtskreisvorrang::rang("lbe", keinGemerkter, Rechtskreis::berlin).stufe, 3);
    // Without any preference Berlin is one Land among others, so its display name breaks the tie
    // within rank 4.
    const auto land = Rechtskreisvorrang::rang("lbe", keinGemerkter, std::nullopt);
    EXPECT_EQ(land.stufe, 4);
    EXPECT_EQ(land.gleichstand, "Berlin");
    // An unknown code has no display name and sorts by the code itself.
    EXPECT_EQ(Rechtskreisvorrang::rang("xx", keinGemerkter, std::nullopt).gleichstand, "xx");
}

TEST(Rechtskreisvorrang, ChoiceRememberedForOneFormOfTheAbbreviationAppliesToAll) {
    Rechtskreisvorrang vorrang;
    // Stored under the normalised key "BGB", which is why the lookup with "BGB" below finds it.
    vorrang.merken("lby", "bgb");
    EXPECT_EQ(vorrang.gemerkt, (basis::Textkarte{{"BGB", "lby"}}));
    EXPECT_EQ(merkmale(vorrang.geordnet(std::vector<Kandidat>{{"", "Bund"}, {"lby", "Bayern"}}, "BGB", quelleVon)),
              (std::vector<std::string>{"Bayern", "Bund"}));
}

TEST(Rechtskreisvorrang, HomeLandInTheUserDefaults) {
    basis::SpeicherVorgaben vorgaben;
    EXPECT_EQ(Rechtskreisvorrang::laden(vorgaben).heimat, std::nullopt);

    Rechtskreisvorrang::heimatSpeichern(Rechtskreis::sachsen, vorgaben);
    EXPECT_EQ(vorgaben.text("TSHeimatland"), "lsn");
    EXPECT_EQ(Rechtskreisvorrang::laden(vorgaben).heimat, Rechtskreis::sachsen);

    // Federal law is saved as an empty string, so a key holding "" and an absent key mean
    // different things: the first loads as bund, the second as no home Land.
    Rechtskreisvorrang::heimatSpeichern(Rechtskreis::bund, vorgaben);
    EXPECT_EQ(vorgaben.text("TSHeimatland"), "");
    EXPECT_EQ(Rechtskreisvorrang::laden(vorgaben).heimat, Rechtskreis::bund);

    // Saving no home Land removes the key instead of writing an empty string, which would read as
    // federal law.
    Rechtskreisvorrang::heimatSpeichern(std::nullopt, vorgaben);
    EXPECT_FALSE(vorgaben.wert("TSHeimatland").has_value());

    // A display name is not a source code, and the number below is not even text; both load as no
    // home Land instead of failing.
    vorgaben.setzen("TSHeimatland", std::string("Bayern"));
    EXPECT_EQ(Rechtskreisvorrang::laden(vorgaben).heimat, std::nullopt);
    vorgaben.setzen("TSHeimatland", 3LL);
    EXPECT_EQ(Rechtskreisvorrang::laden(vorgaben).heimat, std::nullopt);
}

TEST(Rechtskreisvorrang, RememberedChoicesInTheUserDefaults) {
    basis::SpeicherVorgaben vorgaben;
    EXPECT_TRUE(Rechtskreisvorrang::gemerkteLaden(vorgaben).empty());

    // The key is normalised on saving: "PolG" and "PolG 2020" both become "POLG", so that entry
    // goes from "lby" to "lbe".
    Rechtskreisvorrang::wahlSpeichern(Rechtskreis::bayern, "PolG", vorgaben);
    Rechtskreisvorrang::wahlSpeichern(Rechtskreis::bund, "bgb", vorgaben);
    Rechtskreisvorrang::wahlSpeichern(Rechtskreis::berlin, "PolG 2020", vorgaben);  // replaces the earlier choice
    // An empty abbreviation leaves no entry, as the expected map shows.
    Rechtskreisvorrang::wahlSpeichern(Rechtskreis::hessen, "", vorgaben);
    const basis::Textkarte erwartet{{"BGB", ""}, {"POLG", "lbe"}};
    EXPECT_EQ(vorgaben.textkarte("TSRechtskreisWahl"), erwartet);
    EXPECT_EQ(Rechtskreisvorrang::laden(vorgaben).gemerkt, erwartet);

    // A stored value of another kind reads as no choices at all.
    vorgaben.setzen("TSRechtskreisWahl", basis::Textliste{"lbe"});
    EXPECT_TRUE(Rechtskreisvorrang::gemerkteLaden(vorgaben).empty());
}
