/*
 * Pins the lens's size arithmetic and the shape of the ring drawn around it, without opening a
 * window. Wheel deltas become a step through scrollSchritt, the step goes to resizeWidth or, for
 * Shift, to resize, and the model clamps the outcome. The ring is probed as a path with single
 * points.
 */
#include "scanner/scanner_lens_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "scanner/capsule_ring.h"

using scanner::ScannerLensModel;

TEST(ScannerLensModelTest, ScrollStepsResizeWithinTheLimits) {
    struct Fall {
        const char* name;
        QSizeF start;
        // In points: a notch of 120 gives 4, while a pixel delta of 10 gives 6 even with a notch
        // beside it.
        double schritt;
        bool shift;
        QSizeF erwartet;
    };
    const std::vector<Fall> faelle = {
        {"a notch widens by 4", {260, 34}, scanner::scrollSchritt({}, {0, 120}), false, {264, 34}},
        {"a precise 10 by 6", {260, 34}, scanner::scrollSchritt({0, 10}, {0, 120}), false, {266, 34}},
        {"Alt turns the wheel horizontal", {260, 34}, scanner::scrollSchritt({}, {120, 0}), false, {264, 34}},
        {"a second row", {330, 34}, 20, false, {350, 68}},
        {"and back", {350, 68}, -20, false, {330, 34}},
        {"width stops at 1200", {1190, 136}, 40, false, {1200, 136}},
        {"Shift: height only", {260, 34}, 20, true, {260, 54}},
        {"height stops at 400", {120, 390}, 40, true, {120, 400}},
        {"height stops at 26", {1200, 30}, -40, true, {1200, 26}},
        {"width stops at 120", {125, 34}, -40, false, {120, 34}},
    };
    for (const auto& fall : faelle) {
        ScannerLensModel model;
        model.setSize(fall.start);
        // resize leaves the height free of the row count; resizeWidth carries it along, so 330 +
        // 20 = 350 passes 340 and the height goes from 34 to 68.
        if (fall.shift) {
            model.resize(0, fall.schritt);
        } else {
            model.resizeWidth(fall.schritt);
        }
        EXPECT_EQ(model.size(), fall.erwartet) << fall.name;
    }
}

TEST(ScannerLensModelTest, RowsRimAndChangeSignals) {
    EXPECT_EQ(ScannerLensModel::rows(339), 1);
    EXPECT_EQ(ScannerLensModel::rows(340), 2);
    EXPECT_EQ(ScannerLensModel::rows(1200), 4);
    // 7.48 is 22 % of 34; the same share would be 29.92 at 136 and 5.72 at 26, so the next two
    // show the bounds 16 and 7.
    EXPECT_DOUBLE_EQ(ScannerLensModel::rim(34), 7.48);
    EXPECT_DOUBLE_EQ(ScannerLensModel::rim(136), 16);
    EXPECT_DOUBLE_EQ(ScannerLensModel::rim(26), 7);

    ScannerLensModel model;
    EXPECT_EQ(model.size(), QSizeF(260, 34));
    QSignalSpy groesse(&model, &ScannerLensModel::sizeChanged);
    QSignalSpy erfassen(&model, &ScannerLensModel::capturingChanged);
    model.setSize({1200, 136});
    model.resizeWidth(10);  // at the limit: no change, no signal
    model.setCapturing(true);
    model.setCapturing(true);
    EXPECT_EQ(groesse.count(), 1);
    EXPECT_EQ(erfassen.count(), 1);
}

TEST(CapsuleRingTest, RingBandOrFilledCapsule) {
    const QRectF linse(0, 0, 260, 34);
    // The band is 7.48 wide, so y 3 falls inside it and y 17 beyond it. The end's radius is 17,
    // and (1, 1) lies about 22.6 from its centre (17, 17).
    const auto ring = scanner::CapsuleRing{ScannerLensModel::rim(34)}.path(linse);
    EXPECT_TRUE(ring.contains(QPointF(130, 3)));    // in the band
    EXPECT_FALSE(ring.contains(QPointF(130, 17)));  // the glass's clear middle
    EXPECT_FALSE(ring.contains(QPointF(1, 1)));     // outside the rounded end
    // No room for the inset: a filled capsule.
    const auto voll = scanner::CapsuleRing{20}.path(QRectF(0, 0, 100, 40));
    EXPECT_TRUE(voll.contains(QPointF(50, 20)));
    // A lens higher than wide is a standing capsule, ring included.
    const auto hoch = scanner::CapsuleRing{10}.path(QRectF(0, 0, 120, 400));
    EXPECT_TRUE(hoch.contains(QPointF(60, 5)));
    EXPECT_FALSE(hoch.contains(QPointF(60, 200)));
    EXPECT_FALSE(hoch.contains(QPointF(2, 2)));
}
