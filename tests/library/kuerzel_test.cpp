#include "library/kuerzel.h"

#include <gtest/gtest.h>

#include <string>

TEST(KuerzelNormalisieren, GivesTheLawKey) {
    struct Fall {
        std::string kuerzel;
        std::string schluessel;
    };
    const Fall faelle[] = {
        {"BGB", "BGB"},
        {"  bgb\t", "BGB"},
        {"StGB", "STGB"},
        {"Straßenverkehrsgesetz", "STRASSENVERKEHRSGESETZ"},
        {"SGB IX", "SGB 9"},
        {"sgb ix", "SGB 9"},
        {"SGB  XII", "SGB 12"},
        {"SGB\u00a0V", "SGB 5"},  // a no-break space is white space too
        {"SGBV", "SGBV"},         // no white space before the numeral
        {"SGB IIIIIIV", "SGB IIIIIIV"},  // letters that make no numeral stay
        {"Baugesetzbuch 2004", "BAUGESETZBUCH"},
        {"VO 1899", "VO 1899"},
        {"VO 2100", "VO 2100"},
        {"VO2010", "VO2010"},
        {"AG II 2010", "AG II"},  // the numeral is looked for before the year goes
        {"egbgb", "BGBEG"},
        {"WEG 2015", "WOEIGG"},
        {"BGBEG", "BGBEG"},
        {"StAG", "RUSTAG"},
        {"GRC", "GRCH"},
        {"EGBGB X", "EGBGB 10"},  // the map sees the whole key only
        {"", ""},
        {" \t ", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(library::kuerzelNormalisieren(fall.kuerzel), fall.schluessel) << "[" << fall.kuerzel << "]";
    }
}

TEST(KuerzelNormalisieren, KeepsLineBreaksAndTouchesNothingOutsideTheSuffix) {
    // Line breaks are not trimmed; a numeral before the final line break is still the suffix.
    EXPECT_EQ(library::kuerzelNormalisieren("BGB\n"), "BGB\n");
    EXPECT_EQ(library::kuerzelNormalisieren("SGB IX\n"), "SGB 9\n");
    EXPECT_EQ(library::kuerzelNormalisieren("Übk  Nr. 5 1990"), "ÜBK  NR. 5");
}
