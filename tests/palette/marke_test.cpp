/*
 * Checks the named colours, how an appearance is told from a palette, and the grain tile drawn in
 * either appearance. Colours are read in two ways: komponenten gives plain doubles that compare
 * exactly, while aufloesen gives a QColor that needs a tolerance. The watcher follows the
 * application-wide palette, so that test needs a running QApplication and shares this state with
 * other tests. The grain is checked first as raw bytes, then as images whose pixels must agree
 * with those bytes.
 */
#include "palette/marke.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "palette/korn.h"

using namespace palette;
using palette::Marke::Ton;

namespace {

TEST(Marke, ResolvesLightAndDarkTriples) {
    EXPECT_EQ(Marke::tinte.komponenten(Erscheinung::hell), (Ton{0.16, 0.14, 0.12}));
    EXPECT_EQ(Marke::tinte.komponenten(Erscheinung::dunkel), (Ton{0.93, 0.91, 0.88}));
    // QColor keeps each component in 16 bits, so 0.95 does not come back as the same double; hence
    // the tolerances below.
    QColor dunkel = Marke::hervorhebung.aufloesen(Erscheinung::dunkel);
    EXPECT_NEAR(dunkel.redF(), 0.95, 1e-3);
    EXPECT_NEAR(dunkel.greenF(), 0.55, 1e-3);
    EXPECT_NEAR(dunkel.alphaF(), 1.0, 1e-6);
    EXPECT_NEAR(Marke::schatten.aufloesen(Erscheinung::hell).alphaF(), 0.11, 1e-3);
}

TEST(Marke, FaintFillsFollowTheLabelColour) {
    QColor hell = Marke::hauch.aufloesen(Erscheinung::hell);
    QColor dunkel = Marke::hauch.aufloesen(Erscheinung::dunkel);
    // rgb() leaves the alpha out, so this compares the colour alone; the faintness is checked
    // separately below.
    EXPECT_EQ(hell.rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(dunkel.rgb(), QColor(Qt::white).rgb());
    EXPECT_LT(hell.alphaF(), 0.06);
    EXPECT_GT(hell.alphaF(), 0.03);
    EXPECT_NEAR(Marke::kontur.alpha(), 2 * Marke::hauch.alpha(), 1e-9);
}

TEST(Marke, FindsColoursByName) {
    struct Fall {
        const char* name;
        Ton hell;
    };
    for (const Fall& f : {Fall{"tinte", {0.16, 0.14, 0.12}}, Fall{"hervorhebung", {0.66, 0.13, 0.15}},
                          Fall{"tinteLeise", {0.36, 0.33, 0.3}}, Fall{"absatzTinte", {0.37, 0.34, 0.32}},
                          Fall{"akzentTief", {0.43, 0.07, 0.1}}, Fall{"akzent", {0.7, 0.15, 0.17}},
                          Fall{"papierTief", {0.894, 0.871, 0.842}}}) {
        auto farbe = Marke::nachName(f.name);
        ASSERT_TRUE(farbe) << f.name;
        EXPECT_EQ(farbe->komponenten(Erscheinung::hell), f.hell) << f.name;
    }
    ASSERT_TRUE(Marke::nachName("hauch"));
    EXPECT_NEAR(Marke::nachName("hauch")->alpha(), Marke::hauch.alpha(), 1e-12);
    // The lookup is case-sensitive, and an unknown name gives an empty result instead of a default
    // colour.
    EXPECT_FALSE(Marke::nachName("Tinte"));
    EXPECT_FALSE(Marke::nachName(""));
}

TEST(Erscheinung, IsDarkWhenTheWindowColourIsDark) {
    // A QPalette built from one colour uses it for the window role too, which is what decides
    // here.
    QPalette hell(QColor(240, 240, 240));
    QPalette dunkel(QColor(30, 30, 30));
    EXPECT_EQ(erscheinungVon(hell), Erscheinung::hell);
    EXPECT_EQ(erscheinungVon(dunkel), Erscheinung::dunkel);
}

TEST(Erscheinung, WatcherReportsAChangedApplicationPalette) {
    const QPalette vorher = QApplication::palette();
    ErscheinungsWaechter waechter;
    std::vector<Erscheinung> gemeldet;
    QObject::connect(&waechter, &ErscheinungsWaechter::erscheinungGeaendert,
                     [&](Erscheinung e) { gemeldet.push_back(e); });
    const bool warDunkel = waechter.erscheinung() == Erscheinung::dunkel;

    // Takes the opposite of the current appearance, so the test works whichever one the desktop
    // starts with.
    QApplication::setPalette(QPalette(warDunkel ? QColor(240, 240, 240) : QColor(30, 30, 30)));
    // No event loop runs in between, so the signal must have been emitted before setPalette
    // returns.
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0], warDunkel ? Erscheinung::hell : Erscheinung::dunkel);
    EXPECT_EQ(waechter.erscheinung(), gemeldet[0]);

    // A palette change that keeps the appearance reports nothing.
    QApplication::setPalette(QPalette(warDunkel ? QColor(250, 250, 250) : QColor(20, 20, 20)));
    EXPECT_EQ(gemeldet.size(), 1u);
    QApplication::setPalette(vorher);
}

TEST(Korn, IsTheFixedNoiseOfTheXorshiftSequence) {
    for (auto e : {Erscheinung::hell, Erscheinung::dunkel}) {
        auto bytes = Marke::kornTextur(e);
        // 128 × 128 pixels of 4 bytes each, with the alpha as the fourth byte.
        ASSERT_EQ(bytes.size(), 65536u);
        const std::vector<int> ersteAlpha{1, 8, 5, 4, 0, 7, 6, 7, 5, 7, 2, 7, 7, 8, 8, 5};
        for (std::size_t i = 0; i < ersteAlpha.size(); ++i) EXPECT_EQ(bytes[4 * i + 3], ersteAlpha[i]) << i;
        long summe = 0;
        int hoechste = 0;
        for (std::size_t i = 3; i < bytes.size(); i += 4) {
            summe += bytes[i];
            hoechste = std::max<int>(hoechste, bytes[i]);
        }
        // The sum over 16384 pixels, about 4.5 on average, catches a change in the sequence after
        // the sixteen values listed above.
        EXPECT_EQ(summe, 73909);
        EXPECT_LE(hoechste, 9);
        const int farbe = e == Erscheinung::dunkel ? 255 : 0;
        EXPECT_EQ(bytes[0], farbe);
        // Index 65533 is 4 × 16383 + 1, a colour byte of the last pixel.
        EXPECT_EQ(bytes[65534 - 1], farbe);
    }
}

TEST(Korn, ImagesCarryTheTileAsStraightAlpha) {
    const QImage& dunkel = Marke::kornDunkel();
    ASSERT_EQ(dunkel.size(), QSize(128, 128));
    // Straight alpha leaves the colour at 255 beside an alpha of 8, the second value of the
    // sequence; premultiplied bytes would hold 8 in all four.
    EXPECT_EQ(dunkel.pixelColor(1, 0), QColor(255, 255, 255, 8));
    EXPECT_EQ(Marke::kornHell().pixelColor(1, 0), QColor(0, 0, 0, 8));
    EXPECT_EQ(&Marke::korn(Erscheinung::hell), &Marke::kornHell());
}

}  // namespace
