/*
 * Checks the colour arithmetic behind a panel: its opacity over a given screen colour, contrast
 * and luminance, and the mean colour of an image. Colours are triples of channels from 0 to 1, and
 * a missing screen sample is an empty optional. The opacity is checked at fixed values and then
 * for its bounds over a range of colours.
 */
#include "palette/deckkraft.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace palette;
using palette::Marke::Ton;

namespace {

// One screen colour behind the panel, or none if there is no sample, with the opacity expected in
// one appearance.
struct DeckkraftFall {
    const char* name;
    std::optional<Ton> schirm;
    Erscheinung erscheinung;
    double erwartet;
};

class GrundDeckkraft : public ::testing::TestWithParam<DeckkraftFall> {};

TEST_P(GrundDeckkraft, FollowsTheScreenBehindThePanel) {
    const auto& f = GetParam();
    EXPECT_NEAR(Marke::grundDeckkraft(f.schirm, f.erscheinung), f.erwartet, 1e-9) << f.name;
}

// The opacity is lowest, 0.55, where the screen matches the panel, as white behind a light one,
// and reaches 0.9 at the opposite. Without a sample it is 0.9 as well.
INSTANTIATE_TEST_SUITE_P(
    Werte, GrundDeckkraft,
    ::testing::Values(DeckkraftFall{"weiss hell", Ton{1, 1, 1}, Erscheinung::hell, 0.55},
                      DeckkraftFall{"weiss dunkel", Ton{1, 1, 1}, Erscheinung::dunkel, 0.9},
                      DeckkraftFall{"schwarz hell", Ton{0, 0, 0}, Erscheinung::hell, 0.9},
                      DeckkraftFall{"schwarz dunkel", Ton{0, 0, 0}, Erscheinung::dunkel, 0.55},
                      DeckkraftFall{"grau hell", Ton{0.5, 0.5, 0.5}, Erscheinung::hell, 0.80},
                      DeckkraftFall{"grau dunkel", Ton{0.5, 0.5, 0.5}, Erscheinung::dunkel, 0.85},
                      DeckkraftFall{"hellgrau hell", Ton{0.8, 0.8, 0.8}, Erscheinung::hell, 0.70},
                      DeckkraftFall{"hellgrau dunkel", Ton{0.8, 0.8, 0.8}, Erscheinung::dunkel, 0.9},
                      DeckkraftFall{"keine Probe hell", std::nullopt, Erscheinung::hell, 0.9},
                      DeckkraftFall{"keine Probe dunkel", std::nullopt, Erscheinung::dunkel, 0.9}));

TEST(GrundDeckkraft, NeverExceedsTheFallbackOnAnyScreen) {
    for (int i = 0; i <= 20; ++i) {
        double v = i / 20.0;
        for (auto e : {Erscheinung::hell, Erscheinung::dunkel}) {
            // The channels differ on purpose: the colours run from pure blue at v = 0 to orange
            // (1, 0.5, 0) at v = 1, so the bounds are tested beyond greys.
            double a = Marke::grundDeckkraft(Ton{v, v * 0.5, 1 - v}, e);
            EXPECT_GE(a, 0.55 - 1e-9);
            EXPECT_LE(a, 0.9 + 1e-9);
        }
    }
}

TEST(Kontrast, FollowsTheWcagFormula) {
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21. The order
    // of the two colours does not matter.
    EXPECT_NEAR(Marke::kontrastverhaeltnis({0, 0, 0}, {1, 1, 1}), 21.0, 1e-9);
    EXPECT_NEAR(Marke::kontrastverhaeltnis({1, 1, 1}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(Marke::kontrastverhaeltnis({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}), 1.0, 1e-12);
    // Below the linear threshold a channel is divided by 12.92.
    EXPECT_NEAR(Marke::relativeLuminanz({0.03, 0.03, 0.03}), 0.03 / 12.92, 1e-12);
}

TEST(Kontrast, TheDarkPanelsOutlineReadsOnANearBlackPage) {
    const Ton seite{30 / 255.0, 30 / 255.0, 30 / 255.0};
    // The dark paper alone hardly differs from such a page.
    EXPECT_LT(Marke::kontrastverhaeltnis(Marke::papier.komponenten(Erscheinung::dunkel), seite), 1.1);
    // The outline reads, with room for its smoothed pixels in the rounded corners.
    EXPECT_GE(Marke::kontrastverhaeltnis(Marke::panelKante.komponenten(Erscheinung::dunkel), seite), 1.8);
    // In the light appearance the outline is the ordinary line colour.
    EXPECT_EQ(Marke::panelKante.komponenten(Erscheinung::hell), Marke::linie.komponenten(Erscheinung::hell));
}

// The format is not premultiplied, so a translucent colour is stored with its full channels.
QImage einfarbig(QColor farbe, int breite = 4, int hoehe = 4) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(farbe);
    return bild;
}

TEST(MittlereFarbe, AveragesAllPixelsAndDarkensTransparentParts) {
    EXPECT_FALSE(Marke::mittlereFarbe(QImage()).has_value());

    auto rot = Marke::mittlereFarbe(einfarbig(QColor(255, 0, 0)));
    ASSERT_TRUE(rot);
    EXPECT_EQ(*rot, (Ton{1, 0, 0}));

    // Left half white, right half black: every pixel counts, not only the ones in the middle.
    QImage halb = einfarbig(Qt::black, 100, 10);
    {
        // The inner block ends the painter before the image is averaged.
        QPainter m(&halb);
        m.fillRect(0, 0, 50, 10, Qt::white);
    }
    auto grau = Marke::mittlereFarbe(halb);
    ASSERT_TRUE(grau);
    // The exact mean of 0 and 255 is 127.5; the tolerance accepts just the whole level 128.
    EXPECT_NEAR(grau->r, 128 / 255.0, 1e-9);

    // Half transparent white counts premultiplied: like half white on black.
    auto blass = Marke::mittlereFarbe(einfarbig(QColor(255, 255, 255, 128)));
    ASSERT_TRUE(blass);
    // Premultiplied, each channel is 255 × 128 / 255 = 128.
    EXPECT_NEAR(blass->g, 128 / 255.0, 1e-9);
}

}  // namespace
