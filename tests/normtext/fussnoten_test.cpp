/*
 * Checks what is read from the wording of a footnote alone, without the text of the norm. One
 * group sorts amendment notes from other footnotes, the other takes the head before the colon
 * apart: first the norm number, then paragraph, sentence and the remaining hint. The tables pair
 * an input with its full result, and a failing row prints its input.
 */
#include "normtext/fussnoten.h"

#include <gtest/gtest.h>

using namespace normtext;
using namespace normtext::Fussnoten;

namespace {

struct NachweisFall {
    const char* text;
    bool nachweis;
};

class Aenderungsnachweis : public testing::TestWithParam<NachweisFall> {};

TEST_P(Aenderungsnachweis, NeedsVerbAndActWithoutExclusion) {
    EXPECT_EQ(istAenderungsnachweis(GetParam().text), GetParam().nachweis) << GetParam().text;
}

// Verb and act must both be present: "Aufgehoben" alone names no act. Some rows have both and are
// still refused, such as the one that ends in "in Kraft", because an exclusion outweighs the
// match. Letter case and a doubled blank make no difference.
INSTANTIATE_TEST_SUITE_P(Faelle, Aenderungsnachweis,
                         testing::Values(NachweisFall{"§ 12a Abs. 2: Eingefügt durch Art. 1 Nr. 3 G v. 1.1.2000", true},
                                         NachweisFall{"Neu gefasst durch Bek. v. 2.2.2002", true},
                                         NachweisFall{"NEU GEFASST DURCH BEK. V. 2.2.2002", true},
                                         NachweisFall{"Geändert durch das  Gesetz vom 3.3.2003", true},
                                         NachweisFall{"Vgl. § 2; geändert durch Art. 3", false},
                                         NachweisFall{"Gilt nicht; aufgehoben durch G", false},
                                         NachweisFall{"Aufgehoben", false},
                                         NachweisFall{"+++ Textnachweis ab: 1.1.2000 +++", false},
                                         NachweisFall{"Aufgehoben durch G; tritt am 1.1.2001 in Kraft", false},
                                         NachweisFall{"Geändert durch Verordnung (EU) 2016/679", false},
                                         // "durch G" needs G as a word of its own
                                         NachweisFall{"Eingefügt durch Gemeinderat", false},
                                         // the verb must be a word of its own as well
                                         NachweisFall{"Uneingefügtes durch Art. 2", false}));

TEST(Aenderungsnachweise, PartitionKeepsOrderInBothLists) {
    std::vector<Eintrag> alle = {{"1", "Eingefügt durch Art. 1 G"},
                                 {"1", "§ 1 Abs. 2: Vgl. die Übergangsvorschrift"},
                                 {"2", "Aufgehoben durch Art. 2 G"},
                                 {"2", "Hinweis: gilt fort"}};
    // The other footnotes come first in the pair and the amendment notes second. Both halves have
    // the same type, so swapping the names would still compile. Here entries 1 and 3 go left, 0
    // and 2 go right.
    auto [andere, nachweise] = aenderungsnachweiseTrennen(alle);
    EXPECT_EQ(andere, (std::vector<Eintrag>{alle[1], alle[3]}));
    EXPECT_EQ(nachweise, (std::vector<Eintrag>{alle[0], alle[2]}));

    // An empty input gives two empty lists, not an error.
    auto [leer1, leer2] = aenderungsnachweiseTrennen({});
    EXPECT_TRUE(leer1.empty());
    EXPECT_TRUE(leer2.empty());
}

struct NummerFall {
    const char* text;
    std::optional<std::string> nummer;
};

class Normnummer : public testing::TestWithParam<NummerFall> {};

TEST_P(Normnummer, ReadsTheNormFromTheHead) {
    EXPECT_EQ(normnummer(GetParam().text), GetParam().nummer) << GetParam().text;
}

// The number has to be a separate word after a single "§" and begin with a digit, so "§12:" and "§
// a1:" give nothing. A comma or colon at its end is dropped, "3," becoming "3", and repeated
// blanks are skipped. A colon is not required here, unlike in stelleLesen.
INSTANTIATE_TEST_SUITE_P(Faelle, Normnummer,
                         testing::Values(NummerFall{"§ 12a Abs. 2: Text", "12a"}, NummerFall{"§ 3, Abs. 1: Text", "3"},
                                         NummerFall{"§  7   Satz 1: Text", "7"},
                                         NummerFall{"§ 5 ohne Doppelpunkt", "5"},
                                         NummerFall{"§", std::nullopt},  // one part only
                                         NummerFall{"§§ 3, 4: Text", std::nullopt},
                                         NummerFall{"Art. 5: Text", std::nullopt},
                                         NummerFall{"§12: Text", std::nullopt}, NummerFall{"§ a1: Text", std::nullopt},
                                         NummerFall{"§ :Text", std::nullopt}, NummerFall{"", std::nullopt}));

// A text whose head names no norm keeps its place and gets an empty number; it does not inherit
// the 4 of the text before it.
TEST(Zuordnen, GivesEachTextTheNormItsHeadNames) {
    EXPECT_EQ(zuordnen({"§ 4 Abs. 1: A", "Allgemeiner Hinweis", "§ 9b: B"}),
              (std::vector<Eintrag>{{"4", "§ 4 Abs. 1: A"}, {"", "Allgemeiner Hinweis"}, {"9b", "§ 9b: B"}}));
}

// The expected values stand in the order norm, paragraph, sentence, hint. The paragraph is text
// because it may carry a letter, as in "2a", while the sentence is a plain number.
struct StelleFall {
    const char* text;
    Stelle stelle;
};

class StelleLesen : public testing::TestWithParam<StelleFall> {};

TEST_P(StelleLesen, ReadsParagraphSentenceAndHint) {
    EXPECT_EQ(stelleLesen(GetParam().text), GetParam().stelle) << GetParam().text;
}

// Of a range or a pair the last paragraph counts: "Abs. 1 bis 3" gives 3, so the hint lands behind
// the final one. Sentences differ: "Satz 1 und 2a" yields none, while "Satz 2a" yields 2. Where
// the text has no colon, or its head does not start with "§", nothing is taken apart: the norm
// stays empty and the whole text becomes the hint.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StelleLesen,
    testing::Values(
        StelleFall{"§ 12a Abs. 2: Eingefügt durch Art. 1 Nr. 3 G v. 1.1.2000",
                   {"12a", "2", std::nullopt, "Eingefügt durch Art. 1 Nr. 3 G v. 1.1.2000"}},
        StelleFall{"§ 3 Abs. 1 bis 3 Satz 2: Text", {"3", "3", 2, "Text"}},
        StelleFall{"§ 3 Abs. 2 und 3: Text", {"3", "3", std::nullopt, "Text"}},
        StelleFall{"§ 3 Abs.2a: Text", {"3", "2a", std::nullopt, "Text"}},
        // An upper-case paragraph letter names the lower-case mark; one glued to a word is no letter.
        StelleFall{"§ 3 Abs. 2A: Text", {"3", "2a", std::nullopt, "Text"}},
        StelleFall{"§ 3 Abs. 1 und 2B Satz 3: Text", {"3", "2b", 3, "Text"}},
        StelleFall{"§ 3 Abs. 2Satz 1: Text", {"3", "2", 1, "Text"}},
        StelleFall{"§ 3 Satz 1 und 2a: Text", {"3", std::nullopt, std::nullopt, "Text"}},
        StelleFall{"§ 3 Satz 2a: Text", {"3", std::nullopt, 2, "Text"}},
        StelleFall{"§ 5: Aufgehoben", {"5", std::nullopt, std::nullopt, "Aufgehoben"}},
        // Only blanks and tabs are trimmed from the hint; its line breaks stay.
        StelleFall{"§ 5 Abs. 1:\t Zeile\n ", {"5", "1", std::nullopt, "Zeile\n"}},
        // The head ends at the first colon.
        StelleFall{"§ 5: siehe Abs. 2: fort", {"5", std::nullopt, std::nullopt, "siehe Abs. 2: fort"}},
        StelleFall{"§ 5 Abs. 2 ohne Doppelpunkt", {"", std::nullopt, std::nullopt, "§ 5 Abs. 2 ohne Doppelpunkt"}},
        StelleFall{"Art. 5 Abs. 2: Text", {"", std::nullopt, std::nullopt, "Art. 5 Abs. 2: Text"}},
        StelleFall{"abs. 2: klein geschrieben", {"", std::nullopt, std::nullopt, "abs. 2: klein geschrieben"}}));

}  // namespace
