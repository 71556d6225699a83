/*
 * Checks the helpers that add a paragraph or article sign, strip it, and label a run of
 * paragraphs. Each test walks a table of inputs and expected texts, with the input printed on
 * failure.
 */
#include "zitat/paragraphzeichen.h"

#include <gtest/gtest.h>

namespace pz = zitat::Paragraphzeichen;

TEST(Paragraphzeichen, SignIsAddedOnlyWhereNoneStands) {
    struct Fall {
        std::string paragraph;
        bool artikel;
        std::string erwartet;
    };
    for (const Fall& f : {Fall{"823", false, "§ 823"}, Fall{"3", true, "Art. 3"}, Fall{"Anlage 1", false, "Anlage 1"},
                          Fall{"Anlage", true, "Anlage"}, Fall{"Anhang IV", true, "Anhang IV"},
                          Fall{"Art. 5", false, "Art. 5"}, Fall{"Art. 5", true, "Art. 5"},
                          // Only "Art. " with its blank counts as a sign already written.
                          Fall{"Art5", true, "Art. Art5"}, Fall{"", false, "§ "}}) {
        EXPECT_EQ(pz::mitZeichen(f.paragraph, f.artikel), f.erwartet) << f.paragraph;
    }
}

TEST(Paragraphzeichen, SignIsRemovedLongestFormFirst) {
    struct Fall {
        std::string text, erwartet;
    };
    // Order matters where one sign begins another: removing "Art" first would leave "ikel 12" of
    // "Artikel 12", and a single § would leave "§ 3" of "§§ 3". Surrounding blanks go too.
    for (const Fall& f : {Fall{"Art. 5", "5"}, Fall{"Artikel 12", "12"}, Fall{"Art 7", "7"}, Fall{"§§ 3", "3"},
                          Fall{"§ 3a", "3a"}, Fall{"Anlage 2", "Anlage 2"}, Fall{"  9 ", "9"}, Fall{"§", ""}}) {
        EXPECT_EQ(pz::ohneZeichen(f.text), f.erwartet) << f.text;
    }
}

TEST(Paragraphzeichen, RunLabels) {
    struct Fall {
        std::vector<std::string> liste;
        std::string erwartet;
    };
    // Only the first and last entries shape the label, so §§ 1, 3 and 5 become "§§ 1–5". Equal
    // ends collapse to one, an empty first entry gives an empty label, and mixed signs leave bare
    // numbers.
    for (const Fall& f : {
             Fall{{}, ""},
             Fall{{"", "§ 5"}, ""},
             Fall{{"§ 1", "§ 1"}, "§ 1"},
             Fall{{"§ 1"}, "§ 1"},
             Fall{{"§ 1", "§ 3", "§ 5"}, "§§ 1–5"},
             Fall{{"Art. 3", "Art. 5"}, "Artikel 3–5"},
             Fall{{"§ 3", "Art. 5"}, "3–5"},
             Fall{{"Art. 3", "§ 7"}, "3–7"},
         }) {
        EXPECT_EQ(pz::spannenText(f.liste), f.erwartet) << ::testing::PrintToString(f.liste);
    }
}
