/*
 * Paints the paper grain and the stage background into images and judges them by their mean
 * colour. The bounds are loose, so the drawing may change in detail while its direction and
 * strength stay.
 */
#include "palette/buehne.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "palette/deckkraft.h"
#include "palette/marke.h"

using namespace palette;

namespace {

// Mean of the three channels on a scale of 0 to 255, or -1 if the image has no mean colour.
double mittlereHelligkeit(const QImage& bild) {
    auto ton = Marke::mittlereFarbe(bild);
    return ton ? 255.0 * (ton->r + ton->g + ton->b) / 3 : -1;
}

QImage papierMitKorn(Erscheinung e) {
    QImage bild(256, 256, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Marke::papier.aufloesen(e));
    QPainter maler(&bild);
    Papier::flaecheZeichnen(maler, bild.rect(), e);
    return bild;
}

TEST(Papier, GrainDarkensLightPaperAndLightensDarkPaperByAFewLevels) {
    for (auto e : {Erscheinung::hell, Erscheinung::dunkel}) {
        QImage leer(256, 256, QImage::Format_ARGB32_Premultiplied);
        leer.fill(Marke::papier.aufloesen(e));
        // Subtracting plain paper leaves the effect of the grain alone.
        const double unterschied = mittlereHelligkeit(papierMitKorn(e)) - mittlereHelligkeit(leer);
        // The grain's alpha averages 4.5 of 255: a faint texture, never a flood of colour.
        if (e == Erscheinung::hell) {
            EXPECT_LT(unterschied, -2.0);
            EXPECT_GT(unterschied, -8.0);
        } else {
            EXPECT_GT(unterschied, 2.0);
            EXPECT_LT(unterschied, 8.0);
        }
    }
}

TEST(Buehne, IsRedderAtTheTopAndDarkerAtTheBottom) {
    QImage bild(200, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter maler(&bild);
    buehneZeichnen(maler, bild.rect(), Erscheinung::hell);
    // Painting ends before the image is copied.
    maler.end();
    auto oben = Marke::mittlereFarbe(bild.copy(0, 0, 200, 20));
    auto unten = Marke::mittlereFarbe(bild.copy(0, 380, 200, 20));
    ASSERT_TRUE(oben && unten);
    // Red minus blue measures the redness; 0.01 is the slack allowed.
    EXPECT_GT(oben->r - oben->b, unten->r - unten->b - 0.01);
    EXPECT_GT(oben->r + oben->g + oben->b, unten->r + unten->g + unten->b);
}

}  // namespace
