/*
 * Checks how words from running text are matched to law abbreviations. There is a lookup for known
 * laws, a looser test for words that merely look like an abbreviation, a step that gives an
 * abbreviation its canonical spelling, and a lookup for written-out names in inflected forms. The
 * lookups return nothing for an unknown word, while the canonical step always returns a string.
 */
#include "citations/gesetzesnamen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace np = citations::NormParser;

TEST(Gesetzesnamen, KnownLawsInTheirCanonicalForm) {
    struct Fall {
        std::string text;
        std::optional<std::string> gesetz;
    };
    // Each entry names its type because a range-for over a braced list has to deduce one element
    // type. Case, brackets, commas and hyphens do not matter for known laws, and compounds ending
    // in -VO or -RL come back as written.
    for (const Fall& f : {
             Fall{"bgb", "BGB"},
             Fall{"(BGB),", "BGB"},
             Fall{"GRCH", "GRCh"},
             Fall{"Ds-Gvo", "DSGVO"},
             Fall{"Grundgesetz", "GG"},
             Fall{"Strafprozeßordnung", "StPO"},
             Fall{"Handelsgesetzbuchs", "HGB"},
             Fall{"Bundesdatenschutzgesetzes", "BDSG"},
             Fall{"Luftsicherheits-VO", "Luftsicherheits-VO"},
             Fall{"Verhältnismäßigkeits-RL", "Verhältnismäßigkeits-RL"},
             Fall{"B", std::nullopt},
             Fall{"Abs", std::nullopt},
             Fall{"BGH", std::nullopt},
             Fall{"Satzung", std::nullopt},
             Fall{"", std::nullopt},
             Fall{std::string(10000, 'G'), std::nullopt},
         }) {
        // The message is cut to 40 bytes because one input has 10,000 letters.
        EXPECT_EQ(np::bekanntesGesetz(f.text), f.gesetz) << f.text.substr(0, 40);
    }
}

TEST(Gesetzesnamen, WhatMayBeALawAbbreviation) {
    struct Fall {
        std::string text;
        bool gesetz;
    };
    // An unknown word needs at least two capitals and at most 14 characters. Capital umlauts count
    // as capitals, and xYZ fails although it has two of them.
    for (const Fall& f : {
             Fall{"StrlSchG", true},
             Fall{"XYZ", true},
             Fall{"BGB.", true},
             Fall{"Grundgesetz", true},  // known, though it has one capital only
             Fall{"ÄÖG", true},
             Fall{"Satzung", false},
             Fall{"Gesetz", false},
             Fall{"ABS", false},  // a stop word whatever its case
             Fall{"olg", false},
             Fall{"NJW", false},
             Fall{"X", false},
             Fall{"xYZ", false},
             Fall{"ABCDEFGHIJKLMNO", false},  // 15 characters and in no table
             Fall{"ABCDEFGHIJKLMN", true},
         }) {
        EXPECT_EQ(np::siehtAusWieGesetz(f.text), f.gesetz) << f.text;
    }
}

TEST(Gesetzesnamen, CanonicalFirstWordAndWrittenOutNames) {
    // Only the first word is respelled; the numeral or Land after it stays as it is.
    EXPECT_EQ(np::gesetzKanonisch("sgb V"), "SGB V");
    EXPECT_EQ(np::gesetzKanonisch("rstgb"), "StGB");
    EXPECT_EQ(np::gesetzKanonisch("PolG NRW"), "PolG NRW");
    EXPECT_EQ(np::gesetzKanonisch(""), "");

    struct Fall {
        std::string erstes, zweites;
        std::optional<std::string> gesetz;
    };
    // Adjective and noun may each be inflected, but the pair must name a known law: "Neuen
    // Gesetzbuch" has a valid ending and still finds nothing.
    for (const Fall& f : {
             Fall{"Bürgerlichen", "Gesetzbuchs", "BGB"},
             Fall{"Bürgerliches", "Gesetzbuch", "BGB"},
             Fall{"Allgemeinen", "Gleichbehandlungsgesetzes", "AGG"},
             Fall{"Deutschen", "Richtergesetz", "DRiG"},
             Fall{"Bürgerlich", "Gesetzbuch", std::nullopt},  // no adjective ending
             Fall{"Neuen", "Gesetzbuch", std::nullopt},
         }) {
        EXPECT_EQ(np::gesetzAusLangname(f.erstes, f.zweites), f.gesetz) << f.erstes << " " << f.zweites;
    }
    // An ending is cut only when more than four characters remain.
    EXPECT_EQ(np::gesetzAusLangname("Grundgesetzes"), "GG");
    // Cutting the final e leaves "Passgesetz", which is found.
    EXPECT_EQ(np::gesetzAusLangname("Passgesetze"), "PassG");
    EXPECT_EQ(np::gesetzAusLangname("Straßenverkehrsgesetz"), "StVG");
    EXPECT_EQ(np::gesetzAusLangname("Gesetz"), std::nullopt);
}
