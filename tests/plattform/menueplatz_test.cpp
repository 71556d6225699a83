/*
 * Checks where a menu is placed beside a tray icon, given the icon's rectangle, the menu size and
 * the screen.
 */
#include "plattform/menueplatz.h"

#include <gtest/gtest.h>

namespace plattform {
namespace {

TEST(Menueplatz, TheMenuOpensBesideTheIconOnTheSideWithRoomAndStaysOnTheScreen) {
    const QRect schirm(0, 0, 1920, 1080);
    const QSize menue(260, 400);
    // Below the icon, y is its top plus its height, 4 + 24 = 28; above it, 1052 - 400 = 652. At
    // the right edge x is pulled back to 1920 - 260 = 1660, at the left edge from -2 to 0.
    const struct {
        const char* fall;
        QRect symbol;
        QPoint erwartet;
    } faelle[] = {
        {"Leiste oben", {1000, 4, 24, 24}, {1000, 28}},
        {"Leiste unten", {1000, 1052, 24, 24}, {1000, 652}},
        {"rechte Ecke oben", {1890, 4, 24, 24}, {1660, 28}},
        {"linke Ecke unten", {-2, 1052, 24, 24}, {0, 652}},
        {"senkrechte Leiste in der Mitte", {4, 500, 24, 24}, {4, 524}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QPoint p = menueNebenSymbol(f.symbol, menue, schirm);
        EXPECT_EQ(p, f.erwartet);
        EXPECT_FALSE(QRect(p, menue).intersects(f.symbol));
    }
    // A screen too short for the menu on either side: the side with more room.
    EXPECT_EQ(menueNebenSymbol({10, 100, 24, 24}, {200, 380}, {0, 0, 800, 400}), QPoint(10, 124));
}

}  // namespace
}  // namespace plattform
