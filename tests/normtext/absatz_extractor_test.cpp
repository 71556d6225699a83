/*
 * Checks how the text of a norm is split into paragraphs at markers such as "(1)" or "(2a)", and
 * how wanted paragraphs are set apart from the rest. absaetze does the splitting; extract takes
 * the text with a list of designations or a single optional one, and sorts the pieces into
 * highlighted and other ones. Both groups stay in text order, and the full text comes back
 * unchanged.
 */
#include "normtext/absatz_extractor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace normtext;

namespace {

// Reduces the paragraphs to their designations, so a whole split compares as one list.
std::vector<std::string> bezeichnungen(const std::vector<AbsatzExtractor::Absatz>& liste) {
    std::vector<std::string> out;
    for (const auto& a : liste) out.push_back(a.bezeichnung);
    return out;
}

}  // namespace

TEST(AbsatzExtractor, SplitsAtMarkersThatBeginALine) {
    // The first line precedes any marker and lands in no paragraph. The id counts from 0, text
    // leaves out the marker, and fullText keeps it along with the blanks after it; blanks at the
    // end are trimmed from both.
    auto liste = AbsatzExtractor::absaetze("Vorspann.\n(1) Erster Absatz\nmit zweiter Zeile.\n(2a)   Text  \n(3)");
    ASSERT_EQ(liste.size(), 3u);

    EXPECT_EQ(liste[0].id, 0);
    EXPECT_EQ(liste[0].bezeichnung, "1");
    EXPECT_EQ(liste[0].text, "Erster Absatz\nmit zweiter Zeile.");
    EXPECT_EQ(liste[0].fullText, "(1) Erster Absatz\nmit zweiter Zeile.");

    EXPECT_EQ(liste[1].id, 1);
    EXPECT_EQ(liste[1].bezeichnung, "2a");
    EXPECT_EQ(liste[1].nummer, 2);
    EXPECT_EQ(liste[1].text, "Text");
    EXPECT_EQ(liste[1].fullText, "(2a)   Text");

    // a marker at the very end still makes a paragraph
    EXPECT_EQ(liste[2].text, "");
    EXPECT_EQ(liste[2].fullText, "(3)");
}

TEST(AbsatzExtractor, IgnoresWhatIsNoMarkerAtALineStart) {
    struct Fall { const char* text; std::vector<std::string> erwartet; };
    // A marker needs its bracket at the line start, digits directly after it and at most a
    // lower-case letter. In the fifth case "(2)" stands mid-line and remains part of paragraph 1.
    const Fall faelle[] = {
        {"Text ohne Marke", {}},
        {"Nach (2) gilt das.", {}},
        {"(2A) Groß", {}},
        {"( 2) Blank", {}},
        {"(1) A\nsiehe (2) und\n(3) C", {"1", "3"}},
        {"(12) A\n(1000) B", {"12", "1000"}},  // the splitter takes any number of digits
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(bezeichnungen(AbsatzExtractor::absaetze(f.text)), f.erwartet) << f.text;
    }
}

TEST(AbsatzExtractor, NumberFallsBackToThePositionWhenTheDigitsCannotBeRead) {
    // Arabic-Indic digits are digits to the marker pattern, but no number to read
    auto liste = AbsatzExtractor::absaetze("(1) A\n(\u0662) B\n(99999999999999999999) C");
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].nummer, 1);
    EXPECT_EQ(liste[1].nummer, 2);
    // Twenty nines exceed any 64-bit integer, so the third paragraph gets its position, counted
    // from 1.
    EXPECT_EQ(liste[2].nummer, 3);
}

TEST(AbsatzExtractor, ExtractSetsTheWantedParagraphsApart) {
    struct Fall {
        const char* text;
        std::vector<std::string> gewuenscht;
        std::vector<std::string> hervorgehoben;
        std::vector<std::string> andere;
        // Counts the other paragraphs before the first highlighted one: wanting "3" of three gives
        // 2, wanting "3" and "1" gives 0. It is 0 as well when nothing is highlighted.
        std::int64_t davor;
    };
    const char* drei = "(1) A\n(2) B\n(3) C";
    // Wishes match by number where they can be read as one, so "02" and "+2" find "2", and letter
    // case does not matter. "2" does not find "2a", though.
    const Fall faelle[] = {
        {drei, {"2"}, {"2"}, {"1", "3"}, 1},
        {drei, {"3", "1"}, {"1", "3"}, {"2"}, 0},
        {drei, {"3"}, {"3"}, {"1", "2"}, 2},
        {drei, {"4"}, {}, {"1", "2", "3"}, 0},
        {drei, {"02"}, {"2"}, {"1", "3"}, 1},
        {drei, {"+2"}, {"2"}, {"1", "3"}, 1},
        {drei, {" 2 "}, {"2"}, {"1", "3"}, 1},
        {drei, {"2", "2"}, {"2"}, {"1", "3"}, 1},
        {drei, {""}, {}, {"1", "2", "3"}, 0},
        {drei, {}, {}, {"1", "2", "3"}, 0},
        {drei, {"\n2"}, {}, {"1", "2", "3"}, 0},  // line breaks are not trimmed
        {"(1) A\n(2a) B", {"2A"}, {"2a"}, {"1"}, 1},
        {"(1) A\n(2a) B", {"2"}, {}, {"1", "2a"}, 0},
        {"(1) A\n(1) B\n(2) C", {"1"}, {"1"}, {"1", "2"}, 0},
    };
    for (const auto& f : faelle) {
        auto r = AbsatzExtractor::extract(f.text, f.gewuenscht);
        // The label shows only the first wish, and a dash for an empty list, where front() would
        // be undefined.
        std::string fall = std::string(f.text) + " / " + (f.gewuenscht.empty() ? "-" : f.gewuenscht.front());
        EXPECT_EQ(bezeichnungen(r.hervorgehoben), f.hervorgehoben) << fall;
        EXPECT_EQ(bezeichnungen(r.others), f.andere) << fall;
        EXPECT_EQ(r.anzahlDavor, f.davor) << fall;
        // This holds even when no wish matched, since it depends on the text having markers and
        // not on the selection.
        EXPECT_TRUE(r.hasAbsaetze);
        EXPECT_EQ(r.fullText, f.text);
    }
}

// The second "(1)" goes to the others, although its designation is the wanted one.
TEST(AbsatzExtractor, RepeatedDesignationSelectsOnlyTheFirst) {
    auto r = AbsatzExtractor::extract("(1) A\n(1) B\n(2) C", std::vector<std::string>{"1"});
    ASSERT_EQ(r.hervorgehoben.size(), 1u);
    EXPECT_EQ(r.hervorgehoben[0].id, 0);
    ASSERT_EQ(r.others.size(), 2u);
    EXPECT_EQ(r.others[0].fullText, "(1) B");
}

TEST(AbsatzExtractor, TextWithoutMarkersKeepsOnlyTheFullText) {
    // The wanted "1" does occur in brackets, but inside the sentence, so there is no paragraph to
    // select.
    auto r = AbsatzExtractor::extract("Einleitung (1) im Satz.", std::vector<std::string>{"1"});
    EXPECT_TRUE(r.hervorgehoben.empty());
    EXPECT_TRUE(r.others.empty());
    EXPECT_EQ(r.anzahlDavor, 0);
    EXPECT_FALSE(r.hasAbsaetze);
    EXPECT_EQ(r.fullText, "Einleitung (1) im Satz.");
}

TEST(AbsatzExtractor, IntroductionBelongsToNoParagraph) {
    auto r = AbsatzExtractor::extract("Vorweg.\n(1) A\n(2) B", std::optional<std::string>("1"));
    ASSERT_EQ(r.hervorgehoben.size(), 1u);
    EXPECT_EQ(r.hervorgehoben[0].fullText, "(1) A");
    EXPECT_EQ(r.fullText, "Vorweg.\n(1) A\n(2) B");

    // An empty optional selects nothing, just as an empty list does, and both paragraphs end up
    // among the others.
    auto ohne = AbsatzExtractor::extract("(1) A\n(2) B", std::optional<std::string>());
    EXPECT_TRUE(ohne.hervorgehoben.empty());
    EXPECT_EQ(ohne.others.size(), 2u);
}
