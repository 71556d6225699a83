/*
 * Exercises Regex on UTF-8 text through searching, anchored and whole matches, escaping and
 * replacement, with offsets counted in bytes rather than characters.
 */
#include "basis/regex.h"

#include <gtest/gtest.h>

using namespace basis;

TEST(Regex, ReportsByteOffsetsOfGroups) {
    Regex r(R"((?<=§ )(\d+)\s*(\p{L}+))");
    auto t = r.suchen("Gemäß § 823 BGB");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gruppe(1), "823");
    EXPECT_EQ(t->bereich(1).von, 11u);  // "Gemäß § " is 11 bytes
    EXPECT_EQ(t->gruppe(2), "BGB");
}

TEST(Regex, AnchoredMatchSeesTextBefore) {
    Regex r(R"((?<=§)\d+)");
    // § takes 2 bytes, so the match starts at the digits while the lookbehind still reads what
    // stands before the offset.
    EXPECT_TRUE(r.amAnfang("§12", 2));
    EXPECT_FALSE(r.amAnfang("x12", 1));
    // Offset 13 lies beyond the 5 bytes of this text; the answer must be no match, not an
    // exception.
    EXPECT_FALSE(r.amAnfang("§12 ", 3 + 10));
}

TEST(Regex, EscapedLiteralsMatchThemselves) {
    std::string literal = "a.b*(c)[d]$\\";
    Regex r(Regex::maskieren(literal));
    EXPECT_TRUE(r.passtGanz(literal));
    EXPECT_FALSE(r.passtGanz("aXb*(c)[d]$\\"));
    EXPECT_EQ(Regex("x").ersetzen("axa", Regex::ersatzMaskieren("$1\\")), "a$1\\a");
    EXPECT_THROW(Regex("(unclosed"), std::invalid_argument);
}

TEST(Regex, AllMatchesAndReplacement) {
    Regex r(R"(\d+)");
    auto alle = r.alle("1 a 22 b 333");
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[2].gruppe(), "333");
    EXPECT_EQ(r.ersetzen("1 ä 22", "<$0>"), "<1> ä <22>");
    EXPECT_EQ(Regex("abc", Regex::ohneGrossKlein).suchen("xABC")->bereich().von, 1u);
}
