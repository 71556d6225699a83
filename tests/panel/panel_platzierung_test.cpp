/*
 * Checks the geometry that places the panel beside a point, refits it to a new height and picks
 * the screen for a point. Coordinates grow upward: a frame's y is its lower edge, and y plus
 * height its top. Placement gets its height through natuerlicheHoehe, refitting gets it directly,
 * and ganz rounds both results before they are compared.
 */
#include "panel/panel_platzierung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace panel {
namespace {

// Compared in whole points.
std::array<long, 4> ganz(const QRectF& r) {
    return {std::lround(r.x()), std::lround(r.y()), std::lround(r.width()), std::lround(r.height())};
}

const QRectF gross(0, 0, 2000, 1200);

TEST(PanelPlatzierung, BesideThePointWithoutCoveringThePointer) {
    struct Fall {
        const char* name;
        QRectF sichtbar;
        QPointF punkt;
        double gemessen;
        std::array<long, 4> rahmen;
        bool scrollt;
    };
    // In the middle case x is 1000 + 140 = 1140 and the top is 600 - 90 = 510, so y is 510 - 300 =
    // 210. In the corner the panel goes left, to 1400 - 140 - 500 = 760. The small screen caps the
    // height at 0.55 * 400 = 220, less than the 300 measured, so it scrolls.
    const Fall faelle[] = {
        {"middle: 140 right, 90 below", gross, {1000, 600}, 300, {1140, 210, 500, 300}, false},
        {"near the right edge: clamped left, still below", gross, {1400, 600}, 300, {1492, 210, 500, 300}, false},
        {"near the bottom: on the margin, touching the zone", gross, {500, 380}, 300, {640, 8, 500, 300}, false},
        {"bottom right corner: left of the pointer", gross, {1400, 380}, 300, {760, 8, 500, 300}, false},
        {"too small for any: right above, clamped",
         QRectF(0, 0, 700, 400),
         {300, 300},
         300,
         {192, 172, 500, 220},
         true},
        {"very tall content: capped at 0.55 and scrolling", gross, {1000, 600}, 900, {1140, 8, 500, 660}, true},
        {"low content: at least 60", gross, {1000, 600}, 40, {1140, 450, 500, 60}, false},
        {"fractions round up", gross, {1000, 600}, 299.2, {1140, 210, 500, 300}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto p = panelPlatzieren(f.punkt, f.sichtbar, natuerlicheHoehe(f.gemessen));
        EXPECT_EQ(ganz(p.rahmen), f.rahmen);
        EXPECT_EQ(p.needsScroll, f.scrollt);
    }
}

TEST(PanelPlatzierung, RefitKeepsTheTopEdgeAndGrowsDownToTheMargin) {
    const QRectF aktuell(1140, 210, 500, 300);
    struct Fall {
        double natuerlich;
        std::array<long, 4> rahmen;
        bool scrollt;
    };
    // The top edge is 210 + 300 = 510, so 450 gives y = 60, while 700 would give -190 and stops at
    // 8. The 0.55 cap does not hold here: only 1300 exceeds 1200 - 2 * 8 = 1184 and scrolls.
    const Fall faelle[] = {
        {450, {1140, 60, 500, 450}, false},
        {700, {1140, 8, 500, 700}, false},
        {1300, {1140, 8, 500, 1184}, true},
        {100, {1140, 410, 500, 100}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.natuerlich);
        const auto p = panelNachpassen(aktuell, gross, f.natuerlich);
        EXPECT_EQ(ganz(p.rahmen), f.rahmen);
        EXPECT_EQ(p.needsScroll, f.scrollt);
    }
    // A top edge above the visible frame comes down to its margin.
    EXPECT_EQ(ganz(panelNachpassen(QRectF(100, 1000, 500, 300), gross, 300).rahmen),
              (std::array<long, 4>{100, 892, 500, 300}));
}

TEST(PanelPlatzierung, ThePointsScreenCountsTheLeftAndTopEdgeButNotTheRightAndBottom) {
    const std::vector<QRectF> schirme = {QRectF(0, 0, 1000, 800), QRectF(1000, 0, 1000, 800)};
    // Both screens touch x = 1000; as a left edge it belongs to the second.
    EXPECT_EQ(bildschirmFuer({1000, 400}, schirme), 1u);
    EXPECT_EQ(bildschirmFuer({999.5, 800}, schirme), 0u);
    EXPECT_EQ(bildschirmFuer({1500, 0}, schirme), 0u);  // on no screen: the main one
    EXPECT_EQ(bildschirmFuer({5000, 5000}, schirme), 0u);
    // Without screens there is no main one to fall back on.
    EXPECT_EQ(bildschirmFuer({0, 1}, {}), std::nullopt);
}

}  // namespace
}  // namespace panel
