#include "plattform/bildschirmpunkte.h"

#include <gtest/gtest.h>

namespace plattform {
namespace {

TEST(Bildschirmpunkte, OriginAtThePrimaryScreensBottomLeftWithYUp) {
    const QRect primaer(100, 50, 1280, 1024);
    EXPECT_EQ(nachPunkten(QPointF(700, 450), primaer), QPointF(600, 624));
    // A second screen above the primary one has points above its height.
    EXPECT_EQ(nachPunkten(QPointF(100, -950), primaer), QPointF(0, 2024));
    const QRectF panelQt(840, 540, 500, 300);
    const QRectF punkte = nachPunkten(panelQt, primaer);
    EXPECT_EQ(punkte, QRectF(740, 234, 500, 300));
    EXPECT_EQ(nachQt(punkte, primaer), panelQt);
}

}  // namespace
}  // namespace plattform
