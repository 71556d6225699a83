/*
 * Checks which name of a law is shown to the reader. Some North Rhine-Westphalian laws have only a
 * technical identifier as their abbreviation, and for these the long name is shown instead. The
 * names of the Länder come from a separate lookup by source code, in a short and a full form.
 */
#include "citations/kuerzelanzeige.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace anzeige = citations::Kuerzelanzeige;

TEST(Kuerzelanzeige, OnlyLongUpperCaseIdentifiersOfNorthRhineWestphaliaAreIdentifiers) {
    struct Fall {
        std::string kuerzel, quelle;
        bool kennung;
    };
    // An identifier has at least 12 characters, all of them ASCII capitals, digits or hyphens, and
    // its source is exactly "lnw". Each failing case breaks one of these conditions.
    const Fall faelle[] = {
        {"AG-KJHG-2023", "lnw", true},    // 12 characters
        {"GV-NRW-20230101-X", "lnw", true},
        {"AG-KJHG-202", "lnw", false},    // 11 characters
        {"AG-KJHG-2023a", "lnw", false},  // a lower-case letter
        {"AG-KJHG 2023", "lnw", false},   // a blank
        {"ÄG-KJHG-2023", "lnw", false},   // an umlaut
        {"AG-KJHG-2023", "lby", false},
        {"AG-KJHG-2023", "", false},
        {"AG-KJHG-2023", "LNW", false},
        {"", "lnw", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(anzeige::istKennung(f.kuerzel, f.quelle), f.kennung) << f.kuerzel;
}

TEST(Kuerzelanzeige, IdentifiersAreShownByTheirCollapsedLongName) {
    struct Fall {
        std::string kuerzel, langname, quelle, anzeige;
    };
    // Runs of whitespace shrink to one blank and the ends are trimmed. A no-break space counts as
    // whitespace, so the third long name becomes empty and the identifier is shown after all.
    const Fall faelle[] = {
        {"AG-KJHG-2023", "  Erstes Gesetz\n zur   Ausführung\tdes KJHG ", "lnw", "Erstes Gesetz zur Ausführung des KJHG"},
        {"AG-KJHG-2023", "", "lnw", "AG-KJHG-2023"},
        {"AG-KJHG-2023", " \n\u00a0", "lnw", "AG-KJHG-2023"},
        {"PolG NRW", "Polizeigesetz des Landes Nordrhein-Westfalen", "lnw", "PolG NRW"},
        {"AG-KJHG-2023", "Ausführungsgesetz", "lhe", "AG-KJHG-2023"},
        {"BGB", "Bürgerliches Gesetzbuch", "", "BGB"},
    };
    for (const auto& f : faelle) {
        // The source is part of the message because the same abbreviation appears with different
        // sources.
        EXPECT_EQ(anzeige::anzeigename(f.kuerzel, f.langname, f.quelle), f.anzeige) << f.kuerzel << " " << f.quelle;
    }
}

TEST(Kuerzelanzeige, LandNamesOnlyForTheLaender) {
    struct Fall {
        std::string quelle;
        bool kurz;
        std::optional<std::string> name;
    };
    // Codes match exactly, so "LNW" finds nothing, and sources that are no Land give no name in
    // either form.
    const Fall faelle[] = {
        {"lnw", true, "NRW"},
        {"lnw", false, "Nordrhein-Westfalen"},
        {"lni", true, "Nds."},
        {"lsh", false, "Schleswig-Holstein"},
        {"", true, std::nullopt},
        {"eu", false, std::nullopt},
        {"coe", true, std::nullopt},
        {"xyz", true, std::nullopt},
        {"LNW", true, std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(anzeige::landesname(f.quelle, f.kurz), f.name) << f.quelle;
}

}  // namespace
