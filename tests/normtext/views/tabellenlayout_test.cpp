#include "normtext/views/tabellenlayout.h"

#include <gtest/gtest.h>

#include "layout_kinder.h"

using namespace normtext::views;
using layoutkinder::text;
using layoutkinder::trenner;

namespace {

// A table of one row per entry, the cells of each row with these ideal widths (0: an empty
// cell) and widest words.
struct Tabelle {
    Tabellenlayout layout;
    std::vector<Kind> kinder;
};

struct Zelle {
    Zelle(double breite, double wort = 0) : breite(breite), wort(wort) {}
    double breite;
    double wort;
};
using Zeilen = std::vector<std::vector<Zelle>>;

Tabelle tabelle(const Zeilen& zeilen) {
    Tabelle t;
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        t.layout.zellenJeZeile.push_back(zeilen[r].size());
        auto& leer = t.layout.leereZellen.emplace_back();
        for (const Zelle& z : zeilen[r]) {
            t.kinder.push_back(layoutkinder::woerter(z.breite, z.wort));
            leer.push_back(z.breite == 0);
        }
        if (r + 1 < zeilen.size()) t.kinder.push_back(trenner());
    }
    return t;
}

struct BreitenFall {
    const char* name;
    Zeilen zeilen;
    std::optional<double> angebot;
    std::vector<double> erwartet;
};

class Spaltenbreiten : public ::testing::TestWithParam<BreitenFall> {};

TEST_P(Spaltenbreiten, ShrinkTheWideColumnsFirst) {
    const auto& f = GetParam();
    Tabelle t = tabelle(f.zeilen);
    auto breiten = t.layout.spaltenbreiten(t.kinder, f.angebot);
    ASSERT_EQ(breiten.size(), f.erwartet.size()) << f.name;
    for (std::size_t i = 0; i < breiten.size(); ++i) EXPECT_NEAR(breiten[i], f.erwartet[i], 1e-9) << f.name << " " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spaltenbreiten,
    ::testing::Values(
        BreitenFall{"zu breit", {{20, 200, 300}}, 328, {20, 140, 140}},
        BreitenFall{"zu breit, andere Reihenfolge", {{300, 20, 200}}, 328, {140, 20, 140}},
        BreitenFall{"passt genau", {{20, 200, 300}}, 548, {20, 200, 300}},
        BreitenFall{"passt und dehnt nicht", {{20, 200, 300}}, 900, {20, 200, 300}},
        BreitenFall{"ohne Angebot", {{20, 200, 300}}, std::nullopt, {20, 200, 300}},
        BreitenFall{"breiteste Zelle je Spalte", {{20, 50}, {40, 10}}, std::nullopt, {40, 50}},
        BreitenFall{
            "kurze Zeile zaehlt ihre letzte Zelle nicht", {{20, 30, 40}, {500, 900}}, std::nullopt, {500, 30, 40}},
        BreitenFall{"kein Platz", {{20, 200}}, 10, {0, 0}}, BreitenFall{"ohne Zeilen", {}, 100, {0}},
        // Shrinking stops at a column's widest word while there is room for it.
        BreitenFall{"nicht schmaler als das breiteste Wort", {{20, {200, 150}, {300, 60}}}, 328, {20, 150, 130}},
        // Where the words do not fit, the longest gives way; the others stay whole.
        BreitenFall{"nur das längste Wort bricht", {{{20, 20}, {200, 200}, {300, 60}}}, 228, {20, 120, 60}},
        BreitenFall{"eine Zelle über leere zählt nicht", {{20, 30, 40}, {500, 0, 10}}, std::nullopt, {20, 30, 40}}));

TEST(Tabellenlayout, AShortRowsLastCellSpansTheRemainingColumnsAndGaps) {
    Tabelle t = tabelle({{20, 30, 40}, {10, 900}});
    auto breiten = t.layout.spaltenbreiten(t.kinder, std::nullopt);
    const auto zeile = t.layout.zellspalten(1);
    EXPECT_EQ(zeile, (std::vector<Tabellenlayout::Zellspalten>{{0, 1}, {1, 2}}));
    EXPECT_EQ(t.layout.zellenbreite(zeile[1], breiten), 30 + 40 + 14);
    EXPECT_EQ(t.layout.zellenbreite(zeile[0], breiten), 20);
    auto plaetze = t.layout.platzieren(t.kinder, {0, 0, 118, 0});
    // Row 2 starts after row 1 and its divider; its wide cell wraps inside the spanned width.
    const Platz& weit = plaetze[5];
    EXPECT_EQ(weit.rahmen.x, 20 + 14);
    EXPECT_EQ(weit.rahmen.breite, 84);
    EXPECT_LE(weit.rahmen.rechts(), 118);
}

// As a cell that spans columns is stored: followed by empty cells, over which it runs on.
TEST(Tabellenlayout, ACellRunsOnOverTheEmptyCellsAfterIt) {
    using Z = Tabellenlayout::Zellspalten;
    Tabelle t = tabelle({{60, 70, 0, 0, 30}, {0, 10, {180, 150}, 0, 10}, {90, 10, 10, 100, 10}, {0, {300, 120}}});
    EXPECT_EQ(t.layout.zellspalten(0), (std::vector<Z>{{0, 1}, {1, 3}, {2, 0}, {3, 0}, {4, 1}}));
    EXPECT_EQ(t.layout.zellspalten(1), (std::vector<Z>{{0, 1}, {1, 1}, {2, 2}, {3, 0}, {4, 1}}));
    // An empty cell before any text keeps its column; the last cell takes the columns the row lacks.
    EXPECT_EQ(t.layout.zellspalten(3), (std::vector<Z>{{0, 1}, {1, 4}}));

    // Spanning cells give no natural width; the widest word of one (150 in row 1) that the
    // words of its columns leave no room for widens the last of them.
    const auto masse = t.layout.spaltenmasse(t.kinder);
    EXPECT_EQ(masse.natuerlich, (std::vector<double>{90, 10, 10, 150 - 14, 30}));
    EXPECT_EQ(masse.mindest, (std::vector<double>{0, 0, 0, 150 - 14, 0}));

    // The cell runs on over the width and gaps of its columns; the cells it covers take no room.
    const auto plaetze = t.layout.platzieren(t.kinder, {0, 0, 1000, 0});
    const auto breiten = t.layout.spaltenbreiten(t.kinder, 1000.0);
    const Platz& ueberschrift = plaetze[1];
    EXPECT_EQ(ueberschrift.rahmen.x, 90 + 14);
    EXPECT_EQ(ueberschrift.rahmen.breite, breiten[1] + breiten[2] + breiten[3] + 2 * 14);
    EXPECT_EQ(plaetze[2].rahmen.breite, 0);
    EXPECT_EQ(plaetze[3].rahmen.breite, 0);
    EXPECT_EQ(plaetze[4].rahmen.x, 90 + 10 + 10 + 136 + 4 * 14);
}

TEST(Tabellenlayout, ChildRangesSkipTheDividers) {
    Tabellenlayout l{{2, 3, 1}};
    using Z = Tabellenlayout::Zeilenbereich;
    EXPECT_EQ(l.zeilenbereiche(), (std::vector<Z>{{0, 2, 2}, {3, 6, 6}, {7, 8, std::nullopt}}));
    EXPECT_EQ(l.spaltenanzahl(), 3u);
    EXPECT_EQ(Tabellenlayout{}.spaltenanzahl(), 1u);
}

TEST(Tabellenlayout, OneRowHasNoDividerThreeRowsHaveTwo) {
    Tabelle eine = tabelle({{50, 60}});
    EXPECT_EQ(eine.kinder.size(), 2u);
    EXPECT_EQ(eine.layout.groesse(eine.kinder, std::nullopt), (Groesse{124, 16}));

    Tabelle drei = tabelle({{50}, {50}, {50}});
    auto plaetze = drei.layout.platzieren(drei.kinder, {10, 100, 300, 0});
    ASSERT_EQ(plaetze.size(), 5u);
    // cell, divider, cell, divider, cell: 4 points above and below each 1-point divider
    EXPECT_EQ(plaetze[0].rahmen, (Rechteck{10, 100, 50, 16}));
    EXPECT_EQ(plaetze[1].rahmen, (Rechteck{10, 120, 300, 1}));
    EXPECT_EQ(plaetze[2].rahmen.y, 125);
    EXPECT_EQ(plaetze[3].rahmen, (Rechteck{10, 145, 300, 1}));
    EXPECT_EQ(plaetze[4].rahmen.y, 150);
    EXPECT_EQ(drei.layout.groesse(drei.kinder, 300).hoehe, 3 * 16 + 2 * 9);
}

TEST(Tabellenlayout, ShrunkRowsWrapStayInsideTheWidthAndNeverOverlap) {
    Tabelle t = tabelle({{20, 200, 300}, {40, 260, 10}, {20, 30}});
    const double w = 328;
    auto plaetze = t.layout.platzieren(t.kinder, {0, 0, w, 0});
    double zeilenEnde = 0;
    for (const auto& zeile : t.layout.zeilenbereiche()) {
        double unterkante = 0;
        for (std::size_t i = zeile.von; i < zeile.bis; ++i) {
            const Rechteck& r = plaetze[i].rahmen;
            EXPECT_LE(r.rechts(), w + 1e-9);
            EXPECT_GE(r.y, zeilenEnde);
            unterkante = std::max(unterkante, r.unten());
        }
        zeilenEnde = unterkante;
        if (zeile.trenner) {
            EXPECT_GE(plaetze[*zeile.trenner].rahmen.y, unterkante);
            zeilenEnde = plaetze[*zeile.trenner].rahmen.unten();
        }
    }
    // 300 wide in 140 wraps into three lines: that row is three lines high.
    EXPECT_EQ(plaetze[2].rahmen.hoehe, 48);
    EXPECT_NEAR(t.layout.groesse(t.kinder, w).hoehe, zeilenEnde, 1e-9);
}

}  // namespace
