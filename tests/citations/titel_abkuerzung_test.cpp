/*
 * Checks how an abbreviation is found in the brackets of a law's title. klammerinhalte collects
 * the bracketed texts within a length limit, and abkuerzung offers candidates from them to a
 * predicate passed by the caller, returning the accepted one or nullopt. The predicate alone
 * decides what counts as an abbreviation.
 */
#include "citations/titel_abkuerzung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace titel = citations::TitelAbkuerzung;

// Accepts one-word texts, so "neu" passes as readily as "XV" and the search direction decides
// between them.
bool ohneLeerzeichen(std::string_view text) { return text.find(' ') == std::string_view::npos; }

TEST(TitelAbkuerzung, CollectsShortParenthesisedTextsTrimmed) {
    struct Fall {
        std::string titel;
        int laenge;
        std::vector<std::string> inhalte;
    };
    const Fall faelle[] = {
        {"Gesetz (  BGB ) und (x) und (StGB)", 20, {"BGB", "StGB"}},  // one character is too short
        {"(Bundesnaturschutzgesetz – BNatSchG)", 20, {}},            // too long for 20
        {"Verordnung (über (innen) außen)", 20, {"innen"}},          // only the innermost pair
        {"ohne Klammern", 20, {}},
        {"(AB)", 1, {}},   // a maximum below the minimum allows no text
        {"(AB)", -3, {}},
        {"(AB)", 2, {"AB"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(titel::klammerinhalte(f.titel, f.laenge), f.inhalte) << f.titel;
}

TEST(TitelAbkuerzung, TriesThePartsAfterEachDashBeforeTheWholeText) {
    struct Fall {
        std::string titel;
        int laenge;
        bool vomEnde;
        std::optional<std::string> abkuerzung;
    };
    // The limit applies to the whole bracket before it is split: "Bundesnaturschutzgesetz –
    // BNatSchG" has 34 characters, so 20 yields nothing although "BNatSchG" alone would fit.
    const Fall faelle[] = {
        {"Gesetz zum Schutz der Natur (Bundesnaturschutzgesetz \u2013 BNatSchG)", 40, false, "BNatSchG"},
        {"Gesetz zum Schutz der Natur (Bundesnaturschutzgesetz \u2013 BNatSchG)", 20, false, std::nullopt},
        {"Verordnung zu X (XV) (neu)", 20, true, "neu"},
        {"Verordnung zu X (XV) (neu)", 20, false, "XV"},
        {"Gesetz ohne Klammern", 20, false, std::nullopt},
        {"Gesetz (Mustergesetz \u2014 MuG)", 40, false, "MuG"},
        {"Gesetz (Muster Gesetz - MuG)", 40, false, "MuG"},
        {"Gesetz (Langer Name ohne Kurzform)", 40, false, std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(titel::abkuerzung(f.titel, f.laenge, f.vomEnde, ohneLeerzeichen), f.abkuerzung) << f.titel;
    }
}

// Refusing each candidate keeps the search going to its end, so the recorded list shows the full
// order.
TEST(TitelAbkuerzung, OffersEverySeparatorInOrderThenTheWholeText) {
    std::vector<std::string> angeboten;
    auto merken = [&](std::string_view teil) {
        angeboten.emplace_back(teil);
        return false;
    };
    EXPECT_EQ(titel::abkuerzung("Titel (A \u2013 B - C)", 40, false, merken), std::nullopt);
    // The text before the first dash, "A", is not offered by itself.
    EXPECT_EQ(angeboten, (std::vector<std::string>{"B - C", "C", "A \u2013 B - C"}));
}

}  // namespace
