/*
 * Checks in three stages how text read under the lens is trimmed where the lens's sides cut it.
 * Drawn ink bars show which glyph a side cuts and whether the row may run on; hand-built rows with
 * such findings show which words are dropped; composed texts with open sides show which citations
 * are left out for want of their own law. Each stage gets its own made-up input, not the result of
 * the one before. Side positions are fractions of the image width, text positions are byte
 * offsets.
 */
#include "scanner/lupenregel.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <string>
#include <vector>

namespace lr = scanner::Lupenregel;
using scanner::ErkannteZeile;
using scanner::TextBand::Result;
using scanner::TextBand::Zeile;
using zitat::Textbereich;

namespace {

// A row as the engine reports it: words at the given pixel columns of an image `breite` wide, each
// character an equal share of its word's box.
struct WortBox {
    std::string text;
    int links, rechts;
};
// Splits words by byte, not by visible character: "§" is two bytes in UTF-8 and becomes two
// entries, each half the box wide.
ErkannteZeile zeile(const std::vector<WortBox>& woerter, int breite) {
    ErkannteZeile z{{}, QRectF(0, 0.2, 1, 0.6), {}};
    for (const auto& w : woerter) {
        if (!z.text.empty()) z.text += ' ';
        // For "823" from 80 to 120 each byte gets 40 / 3, about 13.3 columns; whole pixels would
        // leave the last byte short of the word's right end.
        const double schritt = static_cast<double>(w.rechts - w.links) / w.text.size();
        for (std::size_t i = 0; i < w.text.size(); ++i) {
            const double links = (w.links + schritt * i) / breite, rechts = (w.links + schritt * (i + 1)) / breite;
            // The byte range is taken before the append below, so it starts where this byte is
            // about to land. The space between words gets no entry.
            z.zeichen.push_back({z.text.size(), z.text.size() + 1, (links + rechts) / 2, links, rechts});
            z.text += w.text[i];
        }
    }
    return z;
}

// Letters as dark bars from row 10 to row 29 on a white image 40 rows high.
QImage tinte(int breite, const std::vector<std::pair<int, int>>& balken) {
    QImage b(breite, 40, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter maler(&b);
    // A QRect made from two points includes both, so a bar up to 299 touches the side of a 300
    // wide image, while one up to 288 leaves eleven columns free.
    for (const auto& [von, bis] : balken) maler.fillRect(QRect(QPoint(von, 10), QPoint(bis, 29)), QColor(20, 20, 20));
    return b;
}

const QRect kBox(0, 10, 300, 20);

}  // namespace

// What the capture shows at the sides: a glyph the side cuts, the gap beside it, and whether the
// row may go on beyond.
TEST(LupenregelTest, TheSidesOfARow) {
    // Words 20 wide with gaps of 12, their letters 2 apart.
    const std::vector<lr::Wort> woerter = {{0, 1, 40 / 300.0, 60 / 300.0}, {1, 2, 72 / 300.0, 92 / 300.0}};
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> balken;
        // In order: the inner edge of the cut glyph, whether a word gap separates it from the
        // rest, whether the row may go on, and the inner end of the word the glyph belongs to.
        lr::Seite links, rechts;
    };
    // The inner edge of a glyph cut at the right is its first column, 290, but at the left it is
    // one past its last: ink from 0 to 8 gives 9. With only columns 287 and 288 blank before the
    // cut glyph, wortende moves back to 270, where the ink after the word gap starts. Eleven blank
    // columns at the right leave a row open, forty at the left do not.
    const std::vector<Fall> faelle = {
        {"nothing near either side", {{40, 50}, {52, 60}, {72, 92}}, {}, {}},
        {"a glyph cut at the right, a word gap before it",
         {{40, 60}, {72, 92}, {290, 299}},
         {},
         {290 / 300.0, true, true, 290 / 300.0}},
        {"a glyph cut at the right, a letter gap before it: its word reaches to the word gap",
         {{40, 60}, {72, 92}, {270, 286}, {289, 299}},
         {},
         {289 / 300.0, false, true, 270 / 300.0}},
        {"a glyph cut at the left, a word gap after it", {{0, 8}, {40, 60}, {72, 92}}, {9 / 300.0, true, true, 9 / 300.0}, {}},
        {"the row ends a word gap from the right side: it may go on",
         {{40, 60}, {72, 92}, {270, 288}},
         {},
         {std::nullopt, false, true, std::nullopt}},
    };
    for (const auto& fall : faelle) {
        const QImage bild = tinte(300, fall.balken);
        const auto s = lr::seiten(scanner::Lupenkante::Tinte(bild, kBox), kBox, woerter);
        const auto gleich = [&](const lr::Seite& ist, const lr::Seite& soll, const char* seite) {
            // An absent value becomes -1, which no fraction of the width equals, so missing and
            // present cannot pass for each other.
            EXPECT_EQ(ist.schnitt.value_or(-1), soll.schnitt.value_or(-1)) << fall.name << ", " << seite;
            EXPECT_EQ(ist.wortabstand, soll.wortabstand) << fall.name << ", " << seite;
            EXPECT_EQ(ist.offen, soll.offen) << fall.name << ", " << seite;
            EXPECT_EQ(ist.wortende.value_or(-1), soll.wortende.value_or(-1)) << fall.name << ", " << seite;
        };
        gleich(s.links, fall.links, "left");
        gleich(s.rechts, fall.rechts, "right");
    }
    // The desktop's dark ground beside the page, from the image's top to its bottom, is no glyph.
    QImage bild = tinte(300, {{40, 60}, {72, 92}});
    QPainter(&bild).fillRect(QRect(250, 0, 50, 40), QColor(40, 44, 52));
    const auto s = lr::seiten(scanner::Lupenkante::Tinte(bild, kBox), kBox, woerter);
    EXPECT_FALSE(s.rechts.schnitt);
    EXPECT_FALSE(s.rechts.offen);
}

// Which words of a row a side cuts: only the outermost, and only where the cut glyph is a part of
// it. Every other word stays, whatever it is.
TEST(LupenregelTest, TheOutermostWordIsCutWhereTheCutGlyphBelongsToIt) {
    const int w = 300;
    // Takes columns of the same 300 wide image the rows are built for, and marks the side as open.
    const auto seite = [](double schnitt, bool wortabstand, std::optional<double> wortende) {
        return lr::Seite{schnitt / 300, wortabstand, true, wortende ? std::optional(*wortende / 300) : std::nullopt};
    };
    const auto rechts = [&](double schnitt, bool wortabstand, std::optional<double> wortende = std::nullopt) {
        return lr::Seiten{{}, seite(schnitt, wortabstand, wortende)};
    };
    const auto links = [&](double schnitt, bool wortabstand, std::optional<double> wortende = std::nullopt) {
        return lr::Seiten{seite(schnitt, wortabstand, wortende), {}};
    };
    struct Fall {
        const char* name;
        ErkannteZeile zeile;
        lr::Seiten seiten;
        std::string text;
    };
    // The first two rows keep "BGB" although its box runs past the cut at 285, because a word gap
    // lies before the cut glyph; without that gap "1€" goes as a whole. In "h$11" over 0 to 120
    // each byte is 30 wide, so the word end at 30 takes off just the "h".
    const std::vector<Fall> faelle = {
        {"the cut glyph read as a word of its own, the box before it runs on over it",
         zeile({{"aus", 10, 50}, {"§", 60, 70}, {"823", 80, 120}, {"BGB", 130, 300}, {"e", 280, 300}}, w),
         rechts(285, true), "aus § 823 BGB"},
        {"the box of the last word runs on over a cut glyph the engine did not read",
         zeile({{"aus", 10, 50}, {"§", 60, 70}, {"823", 80, 120}, {"BGB", 130, 300}}, w), rechts(285, true),
         "aus § 823 BGB"},
        {"a glyph glued to the last word by a letter gap: a cut number", zeile({{"nach", 10, 60}, {"§", 70, 80}, {"1€", 250, 300}}, w),
         rechts(285, false), "nach §"},
        {"the cut word under the right side", zeile({{"Abs.", 10, 60}, {"1", 70, 80}, {"GG", 90, 120}, {"in", 130, 150}, {"Kr", 270, 300}}, w),
         rechts(280, true), "Abs. 1 GG in"},
        {"the cut word under the left side", zeile({{"ach", 0, 30}, {"§", 45, 55}, {"823", 60, 100}, {"BGB", 110, 150}}, w),
         links(20, true), "§ 823 BGB"},
        {"a word whole beyond a cut sliver at the left", zeile({{"Nach", 30, 80}, {"Art.", 90, 120}, {"3", 130, 140}, {"GG", 150, 180}}, w),
         links(6, true), "Nach Art. 3 GG"},
        {"the rest of a number the left side cut", zeile({{"23", 0, 25}, {"Abs.", 40, 80}, {"1", 90, 100}, {"BGB", 110, 150}}, w),
         links(8, false), "Abs. 1 BGB"},
        {"the next words that the engine ran into the cut word stay",
         zeile({{"h$11", 0, 120}, {"Abs.", 140, 180}, {"1", 200, 210}, {"GmbHG", 230, 290}}, w), links(10, false, 30),
         "$11 Abs. 1 GmbHG"},
        {"one word across the image", zeile({{"Verbraucherrechte", 0, 300}}, w), lr::Seiten{links(5, false).links, rechts(290, false).rechts}, ""},
        {"no side cut", zeile({{"Art.", 10, 40}, {"3", 50, 60}, {"GG", 70, 100}}, w), lr::Seiten{}, "Art. 3 GG"},
    };
    for (const auto& fall : faelle) {
        const ErkannteZeile ohne = lr::ohneAngeschnitteneWoerter(fall.zeile, fall.seiten);
        EXPECT_EQ(ohne.text, fall.text) << fall.name;
        // Each character kept still names its own bytes.
        for (const auto& zeichen : ohne.zeichen) {
            // Dropping leading words shifts the rest: without "ach " the "§" moves from byte 4 to
            // byte 0, and an unshifted range could run past the end or land on a space. An ASSERT,
            // as the next line indexes the text with the range.
            ASSERT_LE(zeichen.bis, ohne.text.size()) << fall.name;
            EXPECT_NE(ohne.text[zeichen.von], ' ') << fall.name;
        }
    }
}

namespace {

// A composed text of rows, each with whether it may go on beyond its left and right side.
struct Reihe {
    std::string text;
    bool linksOffen = false, rechtsOffen = false;
};
Result komponiert(const std::vector<Reihe>& reihen) {
    Result r;
    for (const auto& reihe : reihen) {
        // The newline goes in before the row's range is taken, so it belongs to no row.
        if (!r.text.empty()) r.text += '\n';
        r.zeilen.push_back({{r.text.size(), r.text.size() + reihe.text.size()}, reihe.linksOffen, reihe.rechtsOffen});
        r.text += reihe.text;
    }
    r.focusRanges = {{0, r.text.size()}};
    r.focus = {0, r.text.size()};
    return r;
}

}  // namespace

// A citation takes its law from its own row, or from the next where its row plainly goes on there;
// one whose law may lie beyond the side is left out.
TEST(LupenregelTest, ACitationTakesItsLawOnlyFromItsOwnRowOrWhereItsRowGoesOn) {
    struct Fall {
        const char* name;
        std::vector<Reihe> reihen;
        std::string text;
    };
    // At the right side, "§ 823 Abs. 1" is kept when its row is closed there and "BGB" opens the
    // next one, while a citation lacking its law at an open side is dropped. In mid-row "§ 242"
    // stays where the text names no law at all, but "§ 73" goes when the row above names DSGVO.
    // One blank goes with a dropped citation, so no double space is left.
    const std::vector<Fall> faelle = {
        {"a citation without its law at a side its row goes on past", {{"im Übrigen gilt § 280 Abs. 1", true, true}},
         "im Übrigen gilt"},
        {"its designator before the side", {{"Der Anspruch folgt aus § 823 Abs.", true, true}}, "Der Anspruch folgt aus"},
        {"a double sign whose number the side cut", {{"Nach §8§", true, true}}, "Nach"},
        {"a designator cut short unseen", {{"BGB und beginnt nach § 199 Abs. 1 N", true, true}}, "BGB und beginnt nach"},
        {"a law cut short unseen", {{"Im Übrigen gilt § 280 Abs. 1 BG", true, true}}, "Im Übrigen gilt"},
        {"a law the side cut between two letters, so that the parser takes it for none",
         {{"Dies gilt nach § 35 S. 1 Vw", true, true}}, "Dies gilt nach"},
        {"a known law at the side", {{"Im Übrigen gilt § 280 Abs. 1 BGB", true, true}}, "Im Übrigen gilt § 280 Abs. 1 BGB"},
        {"a law of its row before it", {{"§ 195 BGB und beginnt nach § 199 Abs. 1 Nr.", true, true}},
         "§ 195 BGB und beginnt nach"},
        {"a citation that names its law before a cut word", {{"aus § 823 Abs. 1 BGB und", true, true}},
         "aus § 823 Abs. 1 BGB und"},
        {"the same where the row ends inside the capture: the law may follow in the next row",
         {{"nach § 823 Abs. 1", true, false}, {"BGB haftet, wer", false, true}},
         "nach § 823 Abs. 1\nBGB haftet, wer"},
        {"no law from a row three below", {{"sowie Art. 7 der", true, true}, {"eine Regel", true, true}, {"ohne Zitat", true, true},
                                           {"nach § 11 Abs. 1 GmbHG gilt", true, true}},
         "sowie der\neine Regel\nohne Zitat\nnach § 11 Abs. 1 GmbHG gilt"},
        {"no law from the row above for a citation within a row",
         {{"Art. 6 DSGVO gilt danach", true, true}, {"Die Einziehung folgt aus § 73 und ist geboten", true, true}},
         "Art. 6 DSGVO gilt danach\nDie Einziehung folgt aus und ist geboten"},
        {"a citation without a law alone: the parser assumes one", {{"nach § 242 ist", true, true}}, "nach § 242 ist"},
        {"a citation the text repeats stays in each row", {{"nach § 242 BGB gilt", true, true}, {"und § 242 BGB auch", true, true}},
         "nach § 242 BGB gilt\nund § 242 BGB auch"},
        {"nothing left", {{"§ 280 Abs. 1", true, true}}, ""},
    };
    for (const auto& fall : faelle) {
        const auto ergebnis = lr::nurEigeneGesetze(komponiert(fall.reihen));
        // No result counts as an empty text here, so the last case passes with either.
        EXPECT_EQ(ergebnis ? ergebnis->text : "", fall.text) << fall.name;
    }
    // The ranges move with the text.
    Result r = komponiert({{"Art. 6 DSGVO gilt", true, true}, {"aus § 73 und mehr", true, true}});
    // Starts 4 bytes into the second row, on the "§". r.focus still covers the whole text, so the
    // narrower focus expected below has to come from the moved ranges.
    r.focusRanges = {{r.zeilen[1].bereich.von + 4, r.zeilen[1].bereich.bis}};
    const auto ergebnis = lr::nurEigeneGesetze(r);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->text, "Art. 6 DSGVO gilt\naus und mehr");
    // The first row takes 17 bytes and the newline one, so the second starts at 18. "§ 73" and a
    // blank are 6 bytes, which moves the end from 36 to 30. The range began on the removed
    // citation and stays at 22, now the start of "und".
    EXPECT_EQ(ergebnis->focusRanges, (std::vector<Textbereich>{{22, 30}}));
    EXPECT_EQ(ergebnis->focus, (Textbereich{22, 30}));
    EXPECT_EQ(ergebnis->zeilen[1].bereich, (Textbereich{18, 30}));
}
