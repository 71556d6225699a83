/*
 * Checks the tray picture in its closed and open form, as pixels and as SVG. The pixel test draws
 * both forms enlarged and samples the opacity at chosen points, the others look at the glyph's
 * outline and at the SVG text.
 */
#include "app/menueleistenbild.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace app {
namespace {

constexpr double skala = 8;

// Coordinates are in points and are cut down to whole pixels: 8.975 × 8 = 71.8 reads column 71.
int deckung(const QImage& bild, double xPt, double yPt) {
    return qAlpha(bild.pixel(static_cast<int>(xPt * skala), static_cast<int>(yPt * skala)));
}

TEST(Menueleistenbild, TheOpenFormInvertsTheGlyphInsideItsFrameAndKeepsTheCornerMarks) {
    const QImage zu = menueleistenbild(false, skala);
    const QImage auf = menueleistenbild(true, skala);
    // 18 points a side times the scale of 8.
    ASSERT_EQ(zu.size(), QSize(144, 144));
    const struct {
        double x, y;
        bool zu, auf;
    } punkte[] = {
        {8.975, 8.875, false, true},  // between the glyph's strokes, inside the frame
        {6.9, 8.75, true, false},     // on the glyph's left stroke
        {8.975, 2.0, false, false},   // above the frame, between the marks
        {4.85, 1.7, true, true},      // on the top-left corner mark
    };
    // Two limits per point leave no middle ground: an alpha of 100 is neither above 200 nor below
    // 55, so it fails whichever value is expected.
    for (const auto& p : punkte) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(deckung(zu, p.x, p.y) > 200, p.zu) << deckung(zu, p.x, p.y);
        EXPECT_EQ(deckung(zu, p.x, p.y) < 55, !p.zu) << deckung(zu, p.x, p.y);
        EXPECT_EQ(deckung(auf, p.x, p.y) > 200, p.auf) << deckung(auf, p.x, p.y);
        EXPECT_EQ(deckung(auf, p.x, p.y) < 55, !p.auf) << deckung(auf, p.x, p.y);
    }
    EXPECT_EQ(menueleistenHinweis(false), "Tessaluma");
    EXPECT_EQ(menueleistenHinweis(true), "Tessaluma, Lupe offen");

    const QString ordner = QCoreApplication::applicationDirPath();
    zu.save(QDir(ordner).filePath("menueleistenbild_zu.png"));
    auf.save(QDir(ordner).filePath("menueleistenbild_auf.png"));
}

TEST(Menueleistenbild, TheGlyphSpansItsDesignArea) {
    // The bounds are centred on (256, 320): 152.0778 + 359.9222 = 512 and 85 + 555 = 640.
    const QRectF r = menueleistenGlyphe().boundingRect();
    EXPECT_NEAR(r.left(), 152.0778, 0.01);
    EXPECT_NEAR(r.right(), 359.9222, 0.01);
    EXPECT_NEAR(r.top(), 85, 0.01);
    EXPECT_NEAR(r.bottom(), 555, 0.01);
}

TEST(Menueleistenbild, TheSymbolicIconDrawsTheSamePicture) {
    for (const bool offen : {false, true}) {
        const QString svg = QString::fromStdString(menueleistenSvg(offen));
        EXPECT_TRUE(svg.startsWith("<svg")) << svg.toStdString();
        // Under the even-odd rule a shape inside another is left unfilled, which cuts the glyph
        // out of the filled frame; the closed form has no need of it.
        EXPECT_EQ(svg.contains("evenodd"), offen);
        EXPECT_TRUE(svg.contains(offen ? "stroke-width=\"60\"" : "stroke-width=\"40\""));
    }
}

}  // namespace
}  // namespace app
