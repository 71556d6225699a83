/*
 * Checks that begriffHervorheben styles the occurrences of a search term and leaves the wording
 * itself unchanged. Each case is run once: the styled runs are collected in order and compared
 * with the expected pieces, spelled as in the text rather than as in the term.
 */
#include "normtext/begriff_hervorheben.h"

#include "normtext/farbrollen.h"

#include <gtest/gtest.h>

using namespace normtext;

namespace {

struct BegriffsFall {
    const char* name;
    std::string stueck;
    std::string begriff;
    std::vector<std::string> markiert;
};

class BegriffHervorheben : public testing::TestWithParam<BegriffsFall> {};

TEST_P(BegriffHervorheben, MarksEveryOccurrenceIgnoringCase) {
    const auto& f = GetParam();
    StilText t = begriffHervorheben(f.stueck, f.begriff);
    EXPECT_EQ(t.reinerText(), f.stueck);
    std::vector<std::string> markiert;
    for (const auto& l : t.laeufe()) {
        // A run with the default style is the unmarked text between hits.
        if (l.stil == Stil{}) continue;
        EXPECT_EQ(l.stil.hintergrund, (Farbe{std::string(Farbrolle::akzent), 0.18}));
        EXPECT_EQ(l.stil.vordergrund, (Farbe{std::string(Farbrolle::akzentTief), 1.0}));
        markiert.push_back(l.text);
    }
    EXPECT_EQ(markiert, f.markiert);
}

// The term is trimmed before the search, so " F " shrinks to one character, too short to mark
// anything. Hits do not overlap: "aaa" holds "aa" once.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BegriffHervorheben,
    testing::Values(BegriffsFall{"grossKlein", "Die Frist und die FRIST.", " frist\t", {"Frist", "FRIST"}},
                    BegriffsFall{"umlaute", "Übergang, übergang", "ÜBERGANG", {"Übergang", "übergang"}},
                    BegriffsFall{"ohneUeberlappung", "aaa", "aa", {"aa"}},
                    BegriffsFall{"einZeichenMarkiertNichts", "Die Frist", " F ", {}},
                    BegriffsFall{"leererBegriff", "Die Frist", "", {}},
                    // The term is a literal, never a pattern.
                    BegriffsFall{"musterzeichenWoertlich", "a.b und axb", "a.b", {"a.b"}},
                    BegriffsFall{"klammern", "(1) Text (2)", "(2)", {"(2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
