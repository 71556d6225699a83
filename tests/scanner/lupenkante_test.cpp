#include "scanner/lupenkante.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

using scanner::Lupenkante::angeschnitten;
using scanner::Lupenkante::Lupenzeilen;
using scanner::Lupenkante::Tinte;

namespace {

// "Letters" as filled rectangles (left, top, right, bottom inclusive) on a grey image, dark on
// light or light on dark.
QImage bild(int breite, int hoehe, const std::vector<QRect>& striche, bool dunkel = false) {
    QImage b(breite, hoehe, QImage::Format_Grayscale8);
    b.fill(dunkel ? QColor(30, 30, 30) : Qt::white);
    QPainter maler(&b);
    for (const QRect& strich : striche) maler.fillRect(strich, dunkel ? QColor(220, 220, 220) : QColor(20, 20, 20));
    return b;
}

// Ten letters 8 pixels wide, 4 apart, from row `oben` to row `unten`.
std::vector<QRect> reihe(int oben, int unten) {
    std::vector<QRect> striche;
    for (int i = 0; i < 10; ++i) striche.push_back(QRect(QPoint(10 + 12 * i, oben), QPoint(17 + 12 * i, unten)));
    return striche;
}

std::vector<QRect> mit(std::vector<QRect> striche, const QRect& noch) {
    striche.push_back(noch);
    return striche;
}

}  // namespace

// A lens from row 10 to row 49 of a capture 60 rows high, two pixels per point; the row's box is
// what lies inside the lens.
TEST(LupenkanteTest, ARowIsCutWhenItsInkRunsOnAcrossTheEdgeBeyondTipsAndDescenders) {
    const Lupenzeilen lupe{10, 50, 2.0};
    struct Fall {
        const char* name;
        std::vector<QRect> striche;
        QRect box;
        bool geschnitten;
        Lupenzeilen lupe{10, 50, 2.0};
    };
    const QRect obenBox(QPoint(10, 10), QPoint(125, 22));
    const QRect untenBox(QPoint(10, 36), QPoint(125, 49));
    const std::vector<Fall> faelle = {
        {"touching the top edge", reihe(10, 22), obenBox, false},
        {"a pixel of room at the top", reihe(11, 22), QRect(QPoint(10, 11), QPoint(125, 22)), false},
        {"the top edge takes the letters' first rows", reihe(7, 22), obenBox, true},
        {"one letter's top beyond the top edge", mit(reihe(10, 22), QRect(QPoint(10, 8), QPoint(17, 9))), obenBox, true},
        {"an umlaut dot's tip beyond the top edge", mit(reihe(10, 22), QRect(QPoint(30, 7), QPoint(30, 9))), obenBox,
         false},
        {"another row's descenders beyond the top edge, apart from this row",
         mit(reihe(10, 22), QRect(QPoint(10, 2), QPoint(60, 8))), obenBox, false},
        {"a row in the middle beside a row cut above it", mit(reihe(20, 30), QRect(QPoint(10, 5), QPoint(125, 12))),
         QRect(QPoint(10, 20), QPoint(125, 30)), false},
        {"nothing of the screen above the lens: whole", reihe(0, 12), QRect(QPoint(10, 0), QPoint(125, 12)), false,
         Lupenzeilen{0, 40, 2.0}},
        {"touching the bottom edge with the baseline on it", reihe(36, 49), untenBox, false},
        {"descenders beyond the bottom edge", mit(reihe(36, 49), QRect(QPoint(22, 36), QPoint(29, 54))), untenBox,
         false},
        {"the bottom edge takes the letters' feet", reihe(36, 52), untenBox, true},
        {"light letters on a dark page, cut at the top", reihe(7, 22), obenBox, true, lupe},
        // The desktop's dark ground beside a window, whose row the engine's box takes in.
        {"a dark ground across the capture beside a row touching the top edge",
         mit(reihe(10, 22), QRect(QPoint(0, 0), QPoint(6, 59))), QRect(QPoint(0, 10), QPoint(125, 22)), false},
    };
    for (const auto& fall : faelle) {
        const bool dunkel = std::string(fall.name).starts_with("light");
        const QImage b = bild(140, 60, fall.striche, dunkel);
        const Tinte tinte(b, fall.box.adjusted(0, -6, 0, 6));
        EXPECT_EQ(angeschnitten(tinte, fall.box, fall.lupe), fall.geschnitten) << fall.name;
    }
}

// The screen at one pixel per point, enlarged smoothly to two as a capture is: the smoothing's
// shade beyond an edge that letters only touch is no ink, a row one point beyond it is.
TEST(LupenkanteTest, TheSmoothingOfTheEnlargementIsNoInkBeyondTheEdge) {
    for (const int ueber : {0, 1}) {
        const QImage schirm = bild(70, 30, reihe(5 - ueber, 11));
        const QImage gross = schirm.scaled(140, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect box(QPoint(20, 10), QPoint(250, 23));
        const Tinte tinte(gross, box.adjusted(0, -6, 0, 6));
        EXPECT_EQ(angeschnitten(tinte, box.intersected(gross.rect()), Lupenzeilen{10, 50, 2.0}), ueber > 0) << ueber;
    }
}

// The engine reads the lens's rows with what the lens cuts painted over: rows whose ink runs on
// across its top or bottom edge, and the desktop's dark ground beside the page. A row alone stays.
TEST(LupenkanteTest, TheEngineReadsTheLensWithCutRowsAndShapesPaintedOver) {
    const Lupenzeilen lupe{10, 50, 2.0};
    const QRect ganzeReihe(QPoint(20, 24), QPoint(125, 35));
    const QRect obenGeschnitten(QPoint(20, 4), QPoint(125, 13));
    const QRect untenGeschnitten(QPoint(20, 46), QPoint(125, 55));
    const QRect desktop(QPoint(0, 0), QPoint(8, 59));
    const auto gelesen = [&](const std::vector<QRect>& striche) {
        return scanner::Lupenkante::zumLesen(bild(140, 60, striche), lupe).convertToFormat(QImage::Format_RGB32);
    };
    const QRgb weiss = QColor(Qt::white).rgb();
    const QImage b = gelesen({ganzeReihe, obenGeschnitten, untenGeschnitten, desktop});
    ASSERT_EQ(b.size(), QSize(140, 40));
    EXPECT_EQ(b.pixel(60, 0), weiss);         // the row cut at the top
    EXPECT_EQ(b.pixel(60, 38), weiss);        // the row cut at the bottom
    EXPECT_NE(b.pixel(60, 20), weiss);        // the whole row
    EXPECT_EQ(b.pixel(3, 20), weiss);         // the dark ground beside the page
    // A cut row that is all the lens holds is left to the engine's own rows.
    EXPECT_NE(gelesen({obenGeschnitten}).pixel(60, 0), weiss);
    // The row's own ink rows within a box that took in the others' slivers.
    const QImage seite = bild(140, 60, {ganzeReihe, obenGeschnitten, untenGeschnitten});
    const QRect box(QPoint(0, 10), QPoint(139, 49));
    EXPECT_EQ(scanner::Lupenkante::eigeneZeilen(Tinte(seite, box), box), QRect(QPoint(0, 24), QPoint(139, 35)));
}
