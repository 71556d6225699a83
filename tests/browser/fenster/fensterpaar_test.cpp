/*
 * Pins down how fensterpaarRahmen places a window and a panel within a visible screen frame. A
 * table gives the exact frames for each kind of placement, and a sweep over overlapping start
 * positions checks the general rules without naming exact results. The expected numbers rest on a
 * margin of 8 to the screen's edge, a gap of 12 between the two frames and a least window size of
 * 640 by 500.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "browser/fenster/fensterpaar_rahmen.h"

namespace browser::fenster {
namespace {

// One call with its result; an empty erwartet means that no placement may be found.
struct Fall {
    const char* name;
    QRectF fenster;
    QRectF panel;
    QRectF sichtbar;
    std::optional<Fensterpaar> erwartet;
};

std::string text(const QRectF& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + ", " +
           std::to_string(r.height()) + ")";
}

TEST(Fensterpaar, RahmenNachPlatzAufDemBildschirm) {
    const QRectF gross(0, 0, 2000, 1200);
    // With gross the usable x range is 8 to 1992. A panel from 760 to 1240 leaves 1992 - 1252 =
    // 740 on the right and 748 - 8 = 740 on the left, so the window of 1000 is cut to 740.
    // Stacking needs 288 + 12 + 500 = 800, exactly the usable height 816 - 16; a panel of 289
    // needs 801. The first row's screen leaves only 639 by 499.
    const Fall faelle[] = {
        {"a visible frame without room for the window", {0, 0, 700, 500}, {100, 100, 300, 200}, {0, 0, 655, 515},
         std::nullopt},
        {"apart and inside: unchanged", {20, 20, 700, 600}, {900, 100, 400, 300}, gross,
         Fensterpaar{{20, 20, 700, 600}, {900, 100, 400, 300}}},
        {"more room right of the panel", {300, 200, 1000, 700}, {200, 300, 480, 400}, gross,
         Fensterpaar{{692, 200, 1000, 700}, {200, 300, 480, 400}}},
        {"equal room: the window goes right, narrowed to it", {600, 200, 1000, 700}, {760, 300, 480, 400}, gross,
         Fensterpaar{{1252, 200, 740, 700}, {760, 300, 480, 400}}},
        {"more room left of the panel", {900, 200, 1000, 700}, {1300, 300, 480, 400}, gross,
         Fensterpaar{{288, 200, 1000, 700}, {1300, 300, 480, 400}}},
        {"too little room on either side: panel centred goes to the right edge", {100, 100, 1000, 700},
         {608, 200, 400, 300}, {0, 0, 1616, 1000}, Fensterpaar{{196, 100, 1000, 700}, {1208, 200, 400, 300}}},
        {"no side by side: stacked, panel at the bottom", {0, 0, 1000, 700}, {300, 300, 480, 288}, {0, 0, 1016, 816},
         Fensterpaar{{8, 308, 1000, 500}, {300, 8, 480, 288}}},
        {"one point higher panel: nothing fits", {0, 0, 1000, 700}, {300, 300, 480, 289}, {0, 0, 1016, 816},
         std::nullopt},
        {"panel partly off the screen is pulled back first", {100, 100, 800, 600}, {1900, -50, 480, 400}, gross,
         Fensterpaar{{700, 100, 800, 600}, {1512, 8, 480, 400}}},
        {"a small window grows to the least size", {300, 300, 500, 400}, {200, 300, 480, 400}, gross,
         Fensterpaar{{692, 300, 640, 500}, {200, 300, 480, 400}}},
        {"a panel wider than the area", {0, 0, 700, 500}, {0, 0, 1990, 300}, gross, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const auto ergebnis = fensterpaarRahmen(f.fenster, f.panel, f.sichtbar);
        // Both sides must agree before either optional is dereferenced below.
        ASSERT_EQ(ergebnis.has_value(), f.erwartet.has_value()) << f.name;
        if (!ergebnis) continue;
        EXPECT_EQ(ergebnis->fenster, f.erwartet->fenster) << f.name << ": " << text(ergebnis->fenster);
        EXPECT_EQ(ergebnis->panel, f.erwartet->panel) << f.name << ": " << text(ergebnis->panel);
    }
}

TEST(Fensterpaar, VerschobeneFensterUeberlappenNieUndBleibenImBereich) {
    // Any overlap on a roomy screen ends with two frames apart, inside the area, the window at its least size.
    const QRectF sichtbar(0, 0, 1920, 1080);
    const QRectF bereich = sichtbar.adjusted(8, 8, -8, -8);
    for (double x = -200; x <= 1900; x += 150) {
        for (double y = -100; y <= 1000; y += 220) {
            // The window starts offset by 40 and -30 from the panel, so the two overlap at every
            // step. Once inside the area, the panel leaves at least (1904 - 480 - 24) / 2 = 700 on
            // its roomier side, which is above 640, so a pair must come back.
            const auto paar = fensterpaarRahmen({x + 40, y - 30, 900, 640}, {x, y, 480, 400}, sichtbar);
            ASSERT_TRUE(paar) << x << "," << y;
            EXPECT_FALSE(paar->fenster.intersects(paar->panel)) << x << "," << y;
            EXPECT_TRUE(bereich.contains(paar->fenster)) << x << "," << y << text(paar->fenster);
            EXPECT_TRUE(bereich.contains(paar->panel)) << x << "," << y << text(paar->panel);
            EXPECT_GE(paar->fenster.width(), 640);
            EXPECT_GE(paar->fenster.height(), 500);
        }
    }
}

}  // namespace
}  // namespace browser::fenster
