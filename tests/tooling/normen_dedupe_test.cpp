/*
 * Checks how groups of norms for one law are merged into a single list with one norm per
 * paragraph. normenZusammenfuehren picks the winner for each paragraph and sorts the result with
 * the order that paragraphVor defines. paareEindeutig and ohneGanztextNebenParagraphen are
 * separate filters, for repeated side data and for groups without paragraph numbers.
 */
#include "tooling/import/normen_dedupe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tooling::Normgruppe;
using tooling::ParsedNorm;
namespace NormenDedupe = tooling::NormenDedupe;

namespace {

// A group of norms whose wording tells which group they came from.
Normgruppe gruppe(const std::string& herkunft, const std::vector<std::string>& paragraphen) {
    Normgruppe normen;
    for (const auto& p : paragraphen) normen.push_back({"Gesetz", p, "", herkunft + ":" + p});
    return normen;
}

std::vector<std::string> inhalte(const std::vector<ParsedNorm>& normen) {
    std::vector<std::string> ergebnis;
    for (const auto& n : normen) ergebnis.push_back(n.inhalt);
    return ergebnis;
}

}  // namespace

TEST(NormenDedupe, TheLargestGroupWinsThenTheEarlierThenTheFirstWithinAGroup) {
    // In the first row both groups hold paragraph 1. "gross" has five norms against three and wins
    // it, while 2 and 3 still come from "klein". At equal size the earlier group wins, and within
    // a group the first norm. An empty paragraph is a key like any other and sorts first.
    const struct {
        std::vector<Normgruppe> gruppen;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {{gruppe("klein", {"1", "2", "3"}), gruppe("gross", {"1", "4", "5", "6", "7"})},
         {"gross:1", "klein:2", "klein:3", "gross:4", "gross:5", "gross:6", "gross:7"}},
        {{gruppe("erste", {"1", "2"}), gruppe("zweite", {"1", "3"})}, {"erste:1", "erste:2", "zweite:3"}},
        {{{{"G", "3", "", "vorne"}, {"G", "3", "", "hinten"}}}, {"vorne"}},
        {{gruppe("a", {"", "1"}), gruppe("b", {""})}, {"a:", "a:1"}},
        {{}, {}},
        {{{}, {}}, {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(inhalte(NormenDedupe::normenZusammenfuehren(fall.gruppen)), fall.erwartet);
}

TEST(NormenDedupe, ParagraphsSortWithDigitRunsByValue) {
    // The number with twenty zeros does not fit into 64 bits, so comparing by value must not
    // depend on an integer conversion.
    const auto normen = NormenDedupe::normenZusammenfuehren(
        {gruppe("g", {"10", "2", "1a", "1", "Anlage 10", "Anlage 9", "12a", "5a", "100000000000000000000", "99"})});
    std::vector<std::string> paragraphen;
    for (const auto& n : normen) paragraphen.push_back(n.paragraph);
    EXPECT_EQ(paragraphen, (std::vector<std::string>{"1", "1a", "2", "5a", "10", "12a", "99", "100000000000000000000",
                                                     "Anlage 9", "Anlage 10"}));
    // "01" and "1" have the same value, so neither comes before the other.
    EXPECT_FALSE(NormenDedupe::paragraphVor("01", "1"));
    EXPECT_FALSE(NormenDedupe::paragraphVor("1", "01"));
    EXPECT_TRUE(NormenDedupe::paragraphVor("Z", "a"));  // case-sensitive, by code point
    EXPECT_TRUE(NormenDedupe::paragraphVor("z", "Ä"));
}

TEST(NormenDedupe, RepeatedPairsGoWithoutMixingUpTheirTwoTexts) {
    // "A" with "B" and "AB" with "" give the same text when joined, so the two parts must be
    // compared separately. The first of equal pairs keeps its place.
    EXPECT_EQ(NormenDedupe::paareEindeutig(
                  std::vector<std::pair<std::string, std::string>>{{"A", "B"}, {"A", "B"}, {"AB", ""}}),
              (std::vector<std::pair<std::string, std::string>>{{"A", "B"}, {"AB", ""}}));
    EXPECT_EQ(
        NormenDedupe::paareEindeutig(std::vector<normtext::Fussnoten::Eintrag>{{"5", "x"}, {"", "5x"}, {"5", "x"}}),
        (std::vector<normtext::Fussnoten::Eintrag>{{"5", "x"}, {"", "5x"}}));
}

TEST(NormenDedupe, WholeTextGroupsAreDroppedOnlyBesideGroupsWithParagraphs) {
    // No group here has a paragraph, so dropping them would lose the whole law.
    const std::vector<Normgruppe> ohne{gruppe("a", {""}), gruppe("b", {"", ""})};
    EXPECT_EQ(NormenDedupe::ohneGanztextNebenParagraphen(ohne), ohne);
    const std::vector<Normgruppe> gemischt{gruppe("a", {""}), gruppe("b", {"", "3"}), gruppe("c", {""})};
    // "b" stays complete, including its norm without a paragraph, because it also holds paragraph
    // 3.
    EXPECT_EQ(NormenDedupe::ohneGanztextNebenParagraphen(gemischt), std::vector<Normgruppe>{gemischt[1]});
}
