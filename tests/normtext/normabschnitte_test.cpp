/*
 * Checks how Normabschnitte::aufteilen cuts a wording into sections. Up to 20000 characters in
 * total stay one section; above that, a cut follows every sixtieth line, counted across the
 * pieces. The line feed at a cut goes to neither side, a piece's hints stay with its end, and
 * unplaced notes go to the last section. The helpers build texts of a known line count and length
 * and count the lines of a result.
 */
#include "normtext/normabschnitte.h"

#include <gtest/gtest.h>

using namespace normtext;
using VerortetesStueck = Fussnoten::Verortung::Stueck;

namespace {

// Lines "Zeile 1" … "Zeile n" joined by line feeds, padded with filler to exactly `zeichen` characters.
std::string zeilen(std::size_t n, std::size_t zeichen) {
    std::string t;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i > 1) t += '\n';
        t += "Zeile " + std::to_string(i);
    }
    // The padding extends the last line and holds no line feed, so the line count stays n. A text
    // already longer than `zeichen`, as with 0, comes back unpadded.
    if (t.size() < zeichen) t += std::string(zeichen - t.size(), 'x');
    return t;
}

std::size_t zeilenzahl(const Fussnoten::Verortung& abschnitt) {
    // Starts at 1 because k line feeds separate k + 1 lines. The pieces are read as one running
    // text, so a piece boundary alone opens no new line.
    std::size_t n = 1;
    for (const auto& s : abschnitt.stuecke)
        for (char c : s.text) n += c == '\n';
    return n;
}

TEST(Aufteilen, ShortWordingStaysOneSectionWhateverItsLines) {
    std::vector<VerortetesStueck> stuecke{{zeilen(150, 20000), {"H"}}};
    auto abschnitte = Normabschnitte::aufteilen(stuecke, {"am Ende"});
    ASSERT_EQ(abschnitte.size(), 1u);
    EXPECT_EQ(abschnitte[0], (Fussnoten::Verortung{stuecke, {"am Ende"}}));
}

TEST(Aufteilen, LongWordingIsCutEverySixtyLines) {
    // One character over the limit is enough to cut: 150 lines become 60 + 60 + 30.
    std::string text = zeilen(150, 20001);
    auto abschnitte = Normabschnitte::aufteilen({{text, {"H"}}}, {"am Ende"});
    ASSERT_EQ(abschnitte.size(), 3u);
    EXPECT_EQ(zeilenzahl(abschnitte[0]), 60u);
    EXPECT_EQ(zeilenzahl(abschnitte[1]), 60u);
    EXPECT_EQ(zeilenzahl(abschnitte[2]), 30u);
    EXPECT_TRUE(abschnitte[0].stuecke[0].text.ends_with("Zeile 60"));
    EXPECT_TRUE(abschnitte[1].stuecke[0].text.starts_with("Zeile 61\n"));
    // The hint stays after the last part of its piece; unplaced notes come with the last section.
    EXPECT_TRUE(abschnitte[0].stuecke[0].hinweise.empty());
    EXPECT_EQ(abschnitte[2].stuecke[0].hinweise, (std::vector<std::string>{"H"}));
    EXPECT_TRUE(abschnitte[0].amEnde.empty());
    EXPECT_EQ(abschnitte[2].amEnde, (std::vector<std::string>{"am Ende"}));
    // Joined with the closing line feeds, the sections give the wording back.
    std::string zusammen;
    for (const auto& a : abschnitte) {
        if (!zusammen.empty()) zusammen += '\n';
        for (const auto& s : a.stuecke) zusammen += s.text;
    }
    EXPECT_EQ(zusammen, text);
}

TEST(Aufteilen, LinesCountAcrossPiecesAndACutPieceSplits) {
    // 40 lines in the first piece, the 60th line ends inside the second piece.
    std::string erstes = zeilen(40, 0) + "\n";
    std::string zweites = zeilen(40, 0);
    std::string fuell(20001, 'x');
    auto abschnitte = Normabschnitte::aufteilen({{erstes, {"A"}}, {zweites, {"B"}}, {fuell, {}}}, {});
    ASSERT_EQ(abschnitte.size(), 2u);
    ASSERT_EQ(abschnitte[0].stuecke.size(), 2u);
    EXPECT_EQ(abschnitte[0].stuecke[0], (VerortetesStueck{erstes, {"A"}}));
    EXPECT_TRUE(abschnitte[0].stuecke[1].text.ends_with("Zeile 20"));
    EXPECT_TRUE(abschnitte[0].stuecke[1].hinweise.empty());
    ASSERT_EQ(abschnitte[1].stuecke.size(), 2u);
    EXPECT_TRUE(abschnitte[1].stuecke[0].text.starts_with("Zeile 21"));
    EXPECT_EQ(abschnitte[1].stuecke[0].hinweise, (std::vector<std::string>{"B"}));
}

TEST(Aufteilen, APieceEndingWithTheClosingLineFeedLeavesAnEmptyPieceWithItsHints) {
    std::string erstes = zeilen(60, 20001) + "\n";
    auto abschnitte = Normabschnitte::aufteilen({{erstes, {"A"}}, {"Rest", {}}}, {});
    ASSERT_EQ(abschnitte.size(), 2u);
    EXPECT_EQ(abschnitte[1].stuecke[0], (VerortetesStueck{"", {"A"}}));
    EXPECT_EQ(abschnitte[1].stuecke[1], (VerortetesStueck{"Rest", {}}));
}

TEST(Aufteilen, NoPiecesGiveOneSectionWithTheUnplacedNotes) {
    auto abschnitte = Normabschnitte::aufteilen({}, {"N"});
    ASSERT_EQ(abschnitte.size(), 1u);
    EXPECT_TRUE(abschnitte[0].stuecke.empty());
    EXPECT_EQ(abschnitte[0].amEnde, (std::vector<std::string>{"N"}));
}

TEST(Aufteilen, CountsCharactersNotBytes) {
    // 15000 umlauts are 30000 bytes but only 15000 characters.
    std::string text;
    for (int i = 0; i < 15000; ++i) text += (i % 100 == 99) ? "\n" : "ä";
    auto abschnitte = Normabschnitte::aufteilen({{text, {}}}, {});
    EXPECT_EQ(abschnitte.size(), 1u);
}

}  // namespace
