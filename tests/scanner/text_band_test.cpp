/*
 * Checks how recognised lines become one text with the ranges the lens points at. Boxes are y-up
 * fractions of the image, so a larger middle y comes earlier in the text, and the aspect ratio
 * makes heights and horizontal gaps comparable. readingOrder shows the sorting into rows and
 * blocks, mergeBlock the joining of one block, and compose the finished text after repair, with
 * its rows and focus. Ranges are byte offsets with the end excluded, so "§" counts as two.
 */
#include "scanner/text_band.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using scanner::TextBand::compose;
using scanner::TextBand::Line;
using scanner::TextBand::mergeBlock;
using scanner::TextBand::readingOrder;
using scanner::TextBand::splitRow;
using zitat::Textbereich;

namespace {

// Places the box by its middle, because rows are compared by middle y. teil is the range of text
// under the lens; without it the line has no such part, which is different from an empty one.
Line zeile(std::string text, double minX, double maxX, double midY, double hoehe,
           std::optional<Textbereich> teil = std::nullopt) {
    return Line{std::move(text), QRectF(minX, midY - hoehe / 2, maxX - minX, hoehe), teil};
}

// The repair step for tests that are not about repair: text and offsets stay as given.
std::string unveraendert(std::string_view s) {
    return std::string(s);
}

std::vector<std::string> texte(const std::vector<Line>& lines) {
    std::vector<std::string> t;
    for (const auto& l : lines) t.push_back(l.text);
    return t;
}

// A and B are 0.02 apart in height and 0.05 apart sideways, C is a row of its own. Whether A and B
// join depends on the aspect ratio alone.
const Line A = zeile("A", 0.10, 0.40, 0.80, 0.10);
const Line B = zeile("B", 0.45, 0.90, 0.78, 0.10);
const Line C = zeile("C", 0.10, 0.90, 0.50, 0.10);

}  // namespace

TEST(TextBandTest, RowsAndBlocksFollowTheAspectRatio) {
    struct Fall {
        double seitenverhaeltnis;
        std::string text;
    };
    // The block gap is 1.5 times the typical height divided by the aspect ratio. At height 0.1
    // that is 0.0375 for aspect 4, less than the 0.05 between A and B, so they split; for aspect 1
    // it is 0.15 and they join.
    for (const Fall& fall : {Fall{4.0, "A\nB\nC"}, Fall{1.0, "A B\nC"}}) {
        // Recognition order deliberately scrambled: the order comes from the boxes.
        auto ergebnis = compose({C, B, A}, unveraendert, 0, 1, fall.seitenverhaeltnis);
        ASSERT_TRUE(ergebnis) << fall.seitenverhaeltnis;
        EXPECT_EQ(ergebnis->text, fall.text);
        // No line has a lens part and the lens covers the full height, so the focus is the whole
        // text.
        EXPECT_EQ(ergebnis->focus, (Textbereich{0, fall.text.size()}));
    }
}

TEST(TextBandTest, BoundariesOfRowToleranceAndBlockGap) {
    // Binary fractions keep the boundary sums exact.
    const double h = 0.125;  // tolerance 0.0625, block gap at aspect 1: 0.1875
    struct Fall {
        const char* name;
        std::vector<Line> lines;
        std::vector<std::string> erwartet;
    };
    // The gap cases put 0.4375 - 0.25 = 0.1875 right on the limit and 0.4376 just past it. In the
    // last case "3" is 0.05 from "2" but 0.1 from "1", beyond the tolerance of 0.0625, so a
    // slanting run of lines cannot chain into one row.
    const std::vector<Fall> faelle = {
        {"exactly the tolerance joins the row",
         {zeile("x", 0.5, 0.75, 0.5, h), zeile("y", 0.0, 0.25, 0.5 - 0.0625, h)},
         {"y", "x"}},  // one row, so left to right; the gap of 0.25 keeps them two blocks
        {"exactly the block gap keeps one block",
         {zeile("links", 0.0, 0.25, 0.5, h), zeile("rechts", 0.4375, 0.75, 0.5, h)},
         {"links rechts"}},
        {"just over the block gap splits",
         {zeile("links", 0.0, 0.25, 0.5, h), zeile("rechts", 0.4376, 0.75, 0.5, h)},
         {"links", "rechts"}},
        {"row measured against its first line",
         {zeile("1", 0.0, 0.1, 0.5, h), zeile("2", 0.15, 0.3, 0.45, h), zeile("3", 0.35, 0.5, 0.4, h)},
         {"1 2", "3"}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(texte(readingOrder(fall.lines, 1.0)), fall.erwartet) << fall.name;
    }
}

TEST(TextBandTest, TypicalHeightIsTheUpperMiddle) {
    // Heights 0.02, 0.02, 0.2, 0.2: the upper middle 0.2 gives tolerance 0.1, so lines 0.08 apart share a row.
    const auto ordnung = readingOrder({zeile("a", 0.0, 0.1, 0.5, 0.02), zeile("b", 0.9, 1.0, 0.42, 0.02),
                                       zeile("c", 0.0, 0.1, 0.1, 0.2), zeile("d", 0.0, 0.1, 0.9, 0.2)},
                                      100.0);
    // The aspect of 100 shrinks the block gap to 0.003, so "a" and "b" stay separate entries of
    // their row. "d" at 0.9 comes first and "c" at 0.1 last.
    EXPECT_EQ(texte(ordnung), (std::vector<std::string>{"d", "a", "b", "c"}));
}

TEST(TextBandTest, MergeBlockJoinsTextsBoxesAndLensParts) {
    struct Fall {
        const char* name;
        std::optional<Textbereich> links, rechts, erwartet;
    };
    // "rechts" starts at byte 6 of the merged text, after "links" and a blank. So 1 to 3 and 0 to
    // 2 span 1 to 6 + 2 = 8, and 2 to 4 on the right alone becomes 8 to 10. An empty part beside
    // none stays present as 0 to 0 and does not turn into nullopt.
    const std::vector<Fall> faelle = {
        {"both present", Textbereich{1, 3}, Textbereich{0, 2}, Textbereich{1, 8}},
        {"only the right one", std::nullopt, Textbereich{2, 4}, Textbereich{8, 10}},
        {"both absent", std::nullopt, std::nullopt, std::nullopt},
        {"empty and absent", Textbereich{2, 2}, std::nullopt, Textbereich{0, 0}},
    };
    for (const auto& fall : faelle) {
        // Given right to left: merging sorts by minX.
        const Line merged = mergeBlock(
            {zeile("rechts", 0.5, 0.9, 0.5, 0.2, fall.rechts), zeile("links", 0.1, 0.4, 0.45, 0.1, fall.links)});
        EXPECT_EQ(merged.text, "links rechts") << fall.name;
        EXPECT_EQ(merged.unterDerLupe, fall.erwartet) << fall.name;
        EXPECT_DOUBLE_EQ(merged.box.left(), 0.1);
        EXPECT_DOUBLE_EQ(merged.box.right(), 0.9);
        // top() is the smaller y, which is the lower edge in y-up fractions. "links" spans 0.4 to
        // 0.5 and "rechts" 0.4 to 0.6; the merged box encloses both.
        EXPECT_DOUBLE_EQ(merged.box.top(), 0.4);
        EXPECT_DOUBLE_EQ(merged.box.bottom(), 0.6);
    }
    EXPECT_EQ(splitRow({}, 0.1).size(), 0u);
}

TEST(TextBandTest, BandAndFocusRanges) {
    const auto kopf = [](std::optional<Textbereich> t = std::nullopt) { return zeile("Kopf", 0.1, 0.9, 0.9, 0.1, t); };
    const auto mitte = [](std::optional<Textbereich> t = std::nullopt) {
        return zeile("vor § 1 nach", 0.1, 0.9, 0.5, 0.1, t);
    };
    const auto fuss = [](std::optional<Textbereich> t = std::nullopt) { return zeile("Fuss", 0.1, 0.9, 0.1, 0.1, t); };
    struct Fall {
        const char* name;
        std::vector<Line> lines;
        // The lens's lower and upper bound as y-up fractions; a line belongs to the band when its
        // middle lies between them.
        double von, bis;
        std::string text;
        // The single ranges in text order, while fokus runs from the start of the first to the end
        // of the last, with whatever lies between.
        std::vector<Textbereich> fokusse;
        Textbereich fokus;
    };
    // "Kopf\nvor § 1 nach\nFuss": the middle line runs 5..18 ("§" is two bytes), "§ 1" at 9..13.
    const std::vector<Fall> faelle = {
        {"lens part in the middle only",
         {kopf(), mitte(Textbereich{4, 8}), fuss()},
         0.4,
         0.6,
         "Kopf\nvor § 1 nach\nFuss",
         {{9, 13}},
         {9, 13}},
        {"band line without lens part is whole focus",
         {kopf(), mitte(), fuss()},
         0.4,
         0.6,
         "Kopf\nvor § 1 nach\nFuss",
         {{5, 18}},
         {5, 18}},
        {"range without centre takes the closest line",
         {kopf(), mitte(), fuss()},
         0.2,
         0.3,
         "Kopf\nvor § 1 nach\nFuss",
         {{19, 23}},
         {19, 23}},
        {"all lens parts empty: whole text",
         {kopf(Textbereich{0, 0}), mitte(Textbereich{3, 3})},
         0,
         1,
         "Kopf\nvor § 1 nach",
         {{0, 18}},
         {0, 18}},
        {"empty lens parts dropped when others exist",
         {kopf(Textbereich{0, 0}), mitte(Textbereich{0, 3})},
         0,
         1,
         "vor § 1 nach",
         {{0, 3}},
         {0, 3}},
        {"repeated header counts as band",
         {kopf(), mitte(), zeile("Kopf", 0.1, 0.9, 0.1, 0.1)},
         0.8,
         1.0,
         "Kopf\nvor § 1 nach\nKopf",
         {{0, 4}, {19, 23}},
         {0, 23}},
    };
    for (const auto& fall : faelle) {
        auto ergebnis = compose(fall.lines, unveraendert, fall.von, fall.bis, 8.0);
        ASSERT_TRUE(ergebnis) << fall.name;
        EXPECT_EQ(ergebnis->text, fall.text) << fall.name;
        EXPECT_EQ(ergebnis->focusRanges, fall.fokusse) << fall.name;
        EXPECT_EQ(ergebnis->focus, fall.fokus) << fall.name;
    }
}

TEST(TextBandTest, RowsTheLensEdgeCutsAreLeftOutEvenWhenNothingElseWasRead) {
    // Takes the line by value, so the one passed in stays unmarked.
    const auto geschnitten = [](Line line) {
        line.angeschnitten = true;
        return line;
    };
    // Its box ends at 1.0, as does that of amRand below, so the flag and not the box decides which
    // of them is dropped.
    const Line oben = geschnitten(zeile("§ 199 RGA", 0.1, 0.9, 0.95, 0.1));
    const Line erste = zeile("nach § 823 BGB", 0.1, 0.9, 0.65, 0.2);
    const Line zweite = zeile("und § 242 StGB", 0.1, 0.9, 0.35, 0.2);
    const Line unten = geschnitten(zeile("§ 13 BGB", 0.1, 0.9, 0.04, 0.08));
    // A row that touches an edge without being cut stays, however its box meets the edge.
    const Line amRand = zeile("§ 1 GG", 0.1, 0.9, 0.9, 0.2);
    struct Fall {
        const char* name;
        std::vector<Line> lines;
        std::optional<std::string> text;
    };
    // In the last case the gap of 0.02 would put "Abs. 9" in the block of the whole row, so the
    // cut line has to be gone before blocks are merged.
    const std::vector<Fall> faelle = {
        {"both edges cut", {oben, erste, zweite, unten}, "nach § 823 BGB\nund § 242 StGB"},
        {"a row touching the edge stays", {amRand, zweite}, "§ 1 GG\nund § 242 StGB"},
        {"the only row, cut: nothing", {oben}, std::nullopt},
        {"only cut rows: nothing", {oben, unten}, std::nullopt},
        {"a cut row in the block of a whole one is no part of it",
         {erste, geschnitten(zeile("Abs. 9", 0.92, 0.99, 0.65, 0.2))}, "nach § 823 BGB"},
    };
    for (const auto& fall : faelle) {
        const auto ergebnis = compose(fall.lines, unveraendert, 0, 1, 8.0);
        // Both sides must agree on whether there is a text before either is dereferenced.
        ASSERT_EQ(ergebnis.has_value(), fall.text.has_value()) << fall.name;
        if (ergebnis) {
            EXPECT_EQ(ergebnis->text, *fall.text) << fall.name;
        }
    }
}

TEST(TextBandTest, RepairsPerPieceAndLinesRepairedAway) {
    // The repair maps "8" to "§" and erases "weg"; pieces are repaired on their own, so the focus
    // follows the repaired lengths.
    const auto reparatur = [](std::string_view s) {
        std::string r(s);
        // Matches a whole piece, not a word within one.
        if (r == "weg") return std::string();
        // Searching from the start again ends because the bytes of "§" contain no '8'. Each
        // replacement makes the text one byte longer.
        for (std::size_t p; (p = r.find('8')) != std::string::npos;) r.replace(p, 1, "§");
        return r;
    };
    const std::vector<Line> lines = {
        zeile("weg", 0.1, 0.9, 0.9, 0.1), zeile("nach 8 1", 0.1, 0.9, 0.7, 0.1, Textbereich{5, 8}),
        zeile("weg", 0.1, 0.9, 0.5, 0.1), zeile("Ende", 0.1, 0.9, 0.3, 0.1), zeile("weg", 0.1, 0.9, 0.1, 0.1)};
    // The lens part 5 to 8 is "8 1", which repairs to the four bytes of "§ 1", so the focus ends
    // at 9. The three erased lines take their line breaks with them: none is left at the start, in
    // the middle or at the end.
    auto ergebnis = compose(lines, reparatur, 0.6, 0.8, 8.0);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->text, "nach § 1\nEnde");
    EXPECT_EQ(ergebnis->focusRanges, (std::vector<Textbereich>{{5, 9}}));

    // No lines at all and lines that are all repaired away both give no result, not an empty text.
    EXPECT_FALSE(compose({}, reparatur, 0, 1, 1));
    EXPECT_FALSE(compose({zeile("weg", 0, 1, 0.5, 0.1)}, reparatur, 0, 1, 1));
}

// The composed text names its rows and whether each may go on beyond either side; a row of two
// blocks goes on where its outer blocks do.
TEST(TextBandTest, TheComposedTextNamesItsRowsAndTheirOpenSides) {
    Line links = zeile("A B", 0.0, 0.3, 0.8, 0.1);
    links.linksOffen = true;
    Line rechts = zeile("C", 0.32, 1.0, 0.8, 0.1);
    rechts.rechtsOffen = true;
    Line unten = zeile("D", 0.1, 0.9, 0.5, 0.1);
    // Given out of order. The gap of 0.02 between the upper two is within 0.1 · 1.5 / 4 = 0.0375,
    // so they form one block.
    const auto ergebnis = compose({unten, rechts, links}, unveraendert, 0, 1, 4.0);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->text, "A B C\nD");
    // The upper row takes its left flag from "A B" and its right flag from "C". Row ranges leave
    // out the line break: it is byte 5, so "D" starts at 6.
    EXPECT_EQ(ergebnis->zeilen, (std::vector<scanner::TextBand::Zeile>{{{0, 5}, true, true}, {{6, 7}, false, false}}));
}
