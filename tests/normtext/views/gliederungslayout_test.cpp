#include "normtext/views/gliederungslayout.h"

#include <gtest/gtest.h>

#include "layout_kinder.h"

using namespace normtext::views;
using normtext::Absatzgliederung::Art;
using layoutkinder::text;

namespace {

struct Zeile {
    Art art;
    Kind marke;
    Kind rumpf;
};

struct Liste {
    Gliederungslayout layout;
    std::vector<Kind> kinder;
};

Liste liste(const std::vector<Zeile>& zeilen) {
    Liste l;
    for (const auto& z : zeilen) {
        l.layout.arten.push_back(z.art);
        l.kinder.push_back(z.marke);
        l.kinder.push_back(z.rumpf);
    }
    return l;
}

TEST(Gliederungslayout, MarkersHangInOneColumnPerLevel) {
    // (1) … / 1. … / a) … / a continuation line / (2) …
    Liste l = liste({{Art::absatz(), text(17), text(100)},
                     {Art::punkt(1), text(10), text(100)},
                     {Art::punkt(2), text(9), text(100)},
                     {Art::text(), text(0), text(100)},
                     {Art::absatz(), text(18.2), text(100)}});
    // The widest marker of a column, rounded up, plus 6 decides it for every line.
    EXPECT_EQ(l.layout.markenbreiten(l.kinder), (Gliederungslayout::Spalten{25, 16, 15, 0, 0}));

    auto p = l.layout.platzieren(l.kinder, {0, 0, 400, 0});
    ASSERT_EQ(p.size(), 10u);
    struct Erwartet {
        double markeX, rumpfX;
    };
    const std::vector<Erwartet> erwartet{
        {0, 25},                 // paragraph marker at the left edge
        {25 + 16 - 6 - 10, 41},  // level 1 ends 6 before its text, after the paragraph column
        {41 + 15 - 6 - 9, 56},   // level 2 hangs in the next column
        {25, 25},                // plain lines start where the text after (1) starts
        {0, 25},
    };
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(p[2 * i].rahmen.x, erwartet[i].markeX) << i;
        EXPECT_EQ(p[2 * i + 1].rahmen.x, erwartet[i].rumpfX) << i;
        EXPECT_EQ(p[2 * i + 1].rahmen.rechts(), 400) << i;
        EXPECT_FALSE(p[2 * i].vorschlag) << i;
    }
    // A list marker stands right-aligned, 6 before its text.
    EXPECT_EQ(p[2].rahmen.rechts() + 6, p[3].rahmen.x);
}

TEST(Gliederungslayout, EachKindOfLineHasItsIndentAndColumn) {
    const Gliederungslayout::Spalten w{20, 10, 12, 14, 16};
    struct Fall {
        Art art;
        double marke, rumpf;
    };
    for (const Fall& f : {Fall{Art::absatz(), 0, 20}, Fall{Art::text(), 20, 20}, Fall{Art::punkt(1), 20, 30},
                          Fall{Art::punkt(3), 42, 56}, Fall{Art::punkt(4), 56, 72}, Fall{Art::punkt(6), 56, 72},
                          Fall{Art::punkt(0), 20, 30}}) {
        auto e = Gliederungslayout::einzug(f.art, w);
        EXPECT_EQ(e.marke, f.marke) << f.art.ebene;
        EXPECT_EQ(e.rumpf, f.rumpf) << f.art.ebene;
    }
    // A single item of level 6 takes column 4.
    Liste tief = liste({{Art::punkt(6), text(8), text(50)}});
    EXPECT_EQ(tief.layout.markenbreiten(tief.kinder), (Gliederungslayout::Spalten{0, 0, 0, 0, 14}));
}

TEST(Gliederungslayout, MoreSpaceBeforeParagraphsThanBeforeItems) {
    EXPECT_EQ(Gliederungslayout::abstandDavor(0, Art::absatz()), 0);
    EXPECT_EQ(Gliederungslayout::abstandDavor(1, Art::absatz()), 10);
    EXPECT_EQ(Gliederungslayout::abstandDavor(1, Art::text()), 6);
    EXPECT_EQ(Gliederungslayout::abstandDavor(1, Art::punkt(2)), 3);

    Liste l = liste({{Art::absatz(), text(10), text(50)},
                     {Art::punkt(1), text(10), text(50)},
                     {Art::text(), text(0), text(50)},
                     {Art::absatz(), text(10), text(50)}});
    auto p = l.layout.platzieren(l.kinder, {0, 5, 300, 0});
    EXPECT_EQ(p[1].rahmen.y, 5);
    EXPECT_EQ(p[3].rahmen.y, 5 + 16 + 3);
    EXPECT_EQ(p[5].rahmen.y, 5 + 32 + 3 + 6);
    EXPECT_EQ(p[7].rahmen.y, 5 + 48 + 3 + 6 + 10);
    EXPECT_EQ(l.layout.groesse(l.kinder, 300), (Groesse{300, 64 + 19}));
}

TEST(Gliederungslayout, MarkerAndTextShareTheirFirstBaseline) {
    struct Fall {
        const char* name;
        Kind marke;
        Kind rumpf;
        double markeY, rumpfY, hoehe;
    };
    const std::vector<Fall> faelle{
        // a smaller marker font: the marker moves down by 3
        {"kleine Marke", text(10, 14, 11), text(500, 16, 14), 3, 0, 32},
        // a larger marker font: the text moves down, and the marker's bottom decides the height
        {"grosse Marke", text(10, 26, 20), text(50, 16, 12), 0, 8, 26},
    };
    for (const auto& f : faelle) {
        Liste l = liste({{Art::absatz(), f.marke, f.rumpf}});
        auto p = l.layout.platzieren(l.kinder, {0, 0, 300, 0});
        EXPECT_EQ(p[0].rahmen.y, f.markeY) << f.name;
        EXPECT_EQ(p[1].rahmen.y, f.rumpfY) << f.name;
        EXPECT_EQ(p[0].rahmen.y + f.marke.grundlinie(std::nullopt), p[1].rahmen.y + f.rumpf.grundlinie(300)) << f.name;
        EXPECT_EQ(l.layout.groesse(l.kinder, 300).hoehe, f.hoehe) << f.name;
        EXPECT_EQ(std::max(p[0].rahmen.unten(), p[1].rahmen.unten()), f.hoehe) << f.name;
    }
}

TEST(Gliederungslayout, IdealWidthIsTheWidestLineAndBodiesWrapInANarrowWidth) {
    Liste l = liste({{Art::absatz(), text(17), text(100)}, {Art::punkt(1), text(10), text(120)}});
    // (17 → 23) + (10 → 16) + 120
    EXPECT_EQ(l.layout.groesse(l.kinder, std::nullopt), (Groesse{159, 16 + 3 + 16}));
    // With 89 the second body has 50: three lines.
    EXPECT_EQ(l.layout.groesse(l.kinder, 89).hoehe, 32 + 3 + 48);
    EXPECT_EQ(Gliederungslayout{}.groesse({}, std::nullopt), (Groesse{0, 0}));
    // No room at all: bodies get width 0 rather than a negative one.
    auto p = l.layout.platzieren(l.kinder, {0, 0, 10, 0});
    EXPECT_EQ(p[3].rahmen.breite, 0);
}

}  // namespace
