/*
 * Pins down the jurisdictions: lookup by source code, display names, uniqueness of codes and
 * suffixes, the order of the Länder, and splitting a Land suffix off an abbreviation. Tables of
 * cases hold the exact expectations, while loops over the full list check rules for each entry, so
 * a new jurisdiction is covered by them once the expected counts are raised.
 */
#include "library/rechtskreis.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

using library::Rechtskreis;

TEST(Rechtskreis, FromSourceCodeByExactComparison) {
    struct Fall {
        std::string code;
        std::optional<Rechtskreis> rechtskreis;
    };
    // The empty code is a valid one and means federal law. Case and blanks count, so "EU" and "
    // eu" find nothing, and neither does a name such as "bund".
    const Fall faelle[] = {
        {"", Rechtskreis::bund},  {"eu", Rechtskreis::europa},       {"coe", Rechtskreis::europarat},
        {"lbe", Rechtskreis::berlin}, {"lth", Rechtskreis::thueringen}, {"EU", std::nullopt},
        {" eu", std::nullopt},    {"lbw ", std::nullopt},             {"bund", std::nullopt},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Rechtskreis::ausCode(fall.code), fall.rechtskreis) << "[" << fall.code << "]";
    }
    // Round trip: a code handed out by an entry must lead back to that same entry.
    for (Rechtskreis r : Rechtskreis::alle()) {
        EXPECT_EQ(Rechtskreis::ausCode(r.code()), r) << r.name();
    }
}

TEST(Rechtskreis, NamesAsShown) {
    struct Fall {
        Rechtskreis rechtskreis;
        std::string name;
        std::string kurzname;
    };
    const Fall faelle[] = {
        {Rechtskreis::europa, "Europäische Union", "EU"},
        {Rechtskreis::niedersachsen, "Niedersachsen", "Nds."},
        {Rechtskreis::mecklenburgVorpommern, "Mecklenburg-Vorpommern", "M-V"},
        {Rechtskreis::schleswigHolstein, "Schleswig-Holstein", "S-H"},
        {Rechtskreis::thueringen, "Thüringen", "Thüringen"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.rechtskreis.name(), fall.name);
        EXPECT_EQ(fall.rechtskreis.kurzname(), fall.kurzname);
    }
}

TEST(Rechtskreis, EveryJurisdictionHasItsOwnCodeSuffixesAndPortal) {
    // The 16 Länder counted below plus federal law, the EU and the Council of Europe.
    EXPECT_EQ(Rechtskreis::alle().size(), 19u);
    std::set<std::string> codes, zusaetze;
    for (Rechtskreis r : Rechtskreis::alle()) {
        EXPECT_TRUE(codes.insert(r.code()).second) << r.code();
        EXPECT_FALSE(r.portal().empty()) << r.name();
        // One set serves all jurisdictions, since a suffix claimed twice could not be resolved to
        // a single Land.
        for (const auto& zusatz : r.kuerzelZusaetze()) EXPECT_TRUE(zusaetze.insert(zusatz).second) << zusatz;
    }
}

TEST(Rechtskreis, LaenderByDisplayName) {
    const auto& laender = Rechtskreis::laender();
    ASSERT_EQ(laender.size(), 16u);
    EXPECT_EQ(laender.front(), Rechtskreis::badenWuerttemberg);
    EXPECT_EQ(laender.back(), Rechtskreis::thueringen);
    for (std::size_t i = 1; i < laender.size(); ++i) {
        // The comparison goes by bytes and is strict, so two equal names would fail as well.
        EXPECT_LT(laender[i - 1].name(), laender[i].name());
        EXPECT_FALSE(laender[i].istUeberstaatlich());
    }
    std::vector<Rechtskreis> sachsen;
    for (Rechtskreis r : laender) {
        if (r == Rechtskreis::sachsen || r == Rechtskreis::sachsenAnhalt) sachsen.push_back(r);
    }
    // A name that is the beginning of another sorts first: "Sachsen" before "Sachsen-Anhalt".
    EXPECT_EQ(sachsen, (std::vector<Rechtskreis>{Rechtskreis::sachsen, Rechtskreis::sachsenAnhalt}));
}

TEST(Rechtskreis, LandSuffixOfAnAbbreviation) {
    struct Fall {
        std::string kuerzel;
        std::optional<Rechtskreis> rechtskreis;
        std::vector<std::string> namen;
    };
    // The suffix is what follows the last blank, compared with case. "PolG NRW" gives the stem
    // "PolG" and then the stem with the Land's other suffix, "PolG NW"; "KAG BW" yields the stem
    // alone. Without a stem, as in "NRW" or " NRW", there is no result.
    const Fall faelle[] = {
        {"PolG NRW", Rechtskreis::nordrheinWestfalen, {"PolG", "PolG NW"}},
        {"BauO Bln", Rechtskreis::berlin, {"BauO", "BauO BE"}},
        {"SchulG M-V", Rechtskreis::mecklenburgVorpommern, {"SchulG", "SchulG MV"}},
        {"KAG BW", Rechtskreis::badenWuerttemberg, {"KAG"}},
        {"PolG  NRW", Rechtskreis::nordrheinWestfalen, {"PolG", "PolG NW"}},
        {"Gesetz über X ST", Rechtskreis::sachsenAnhalt, {"Gesetz über X", "Gesetz über X LSA"}},
        {"BayBO", std::nullopt, {}},
        {"PolG nrw", std::nullopt, {}},
        {"NRW", std::nullopt, {}},
        {" NRW", std::nullopt, {}},
        {"Polizeigesetz des Landes", std::nullopt, {}},
        {"PolG NRW ", std::nullopt, {}},  // the empty text after the last blank is no suffix
    };
    for (const auto& fall : faelle) {
        auto ergebnis = Rechtskreis::ausKuerzelZusatz(fall.kuerzel);
        // Must stop the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(ergebnis.has_value(), fall.rechtskreis.has_value()) << fall.kuerzel;
        if (!ergebnis) continue;
        EXPECT_EQ(ergebnis->rechtskreis, *fall.rechtskreis) << fall.kuerzel;
        EXPECT_EQ(ergebnis->namen, fall.namen) << fall.kuerzel;
    }
}
