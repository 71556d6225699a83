#pragma once
// What the capture shows at the lens's edges. The capture reaches a little beyond the lens above
// and below, so that a row whose ink runs on across the lens's top or bottom edge can be told
// from one that only touches it; and the ink that the capture's own left or right side cuts marks
// the part of a row that is not whole. Rectangles are in pixels.

#include <QImage>
#include <QRect>
#include <utility>

namespace scanner::Lupenkante {

// The ink of one row: the pixels that stand out from the row's ground by more than half the row's
// strongest contrast, light on dark as well as dark on light.
class Tinte {
public:
    // `band` holds the row and its ground.
    Tinte(const QImage& bild, const QRect& band);
    // False outside the image.
    bool an(int x, int y) const;
    // Whether column `x` holds ink of a letter of the row in `zeile`. A column inked over the row's
    // whole box and on beyond it above and below, as far as the image goes, is no letter's but a
    // shape's beside the text, as the desktop's dark ground or a window's frame.
    bool buchstabe(int x, const QRect& zeile) const;
    int breite() const { return bild.width(); }
    int hoehe() const { return bild.height(); }

private:
    int grau(int x, int y) const;

    QImage bild;  // RGB32, as the capture gives it: grey values are taken where they are asked for
    int grund = 0;
    int schwelle = 256;  // no ink at all
};

// Where the lens lies in the capture: its first pixel row, the first row below it, and how many
// pixels of the capture one point of the screen is.
struct Lupenzeilen {
    int oben = 0;
    int unten = 0;
    double pixel = 1;
};

// The share of a row's letters' columns in `zeile` whose ink runs on across the edge: the ink runs in
// the pixel row `aussen` beyond the edge that meet ink in the pixel row `innen` inside it.
double anteilUeberDerKante(const Tinte& tinte, const QRect& zeile, int innen, int aussen);

// Whether the lens's top or bottom edge cuts the row in `zeile` (the row's box inside the lens),
// checked at an edge the box reaches:
// at the top any ink beyond the edge but the tips of accents and umlaut dots, at the bottom more
// than the descenders. A row that only touches an edge is whole, and so is one at an edge the
// capture shows nothing beyond (the screen ends there).
bool angeschnitten(const Tinte& tinte, const QRect& zeile, const Lupenzeilen& lupe);

// The columns of the word at the image's left and right side that the side may cut, or whose
// citation may go on beyond it, in the row `zeile`: the first column right of the left one and the
// first column of the right one. A word counts when its ink comes closer to the left side than
// `reichweiteLinks`, to the right one than `reichweiteRechts`; it is followed inwards across gaps
// narrower than `luecke`. {0, width} when the row's ink keeps that far from either side.
std::pair<int, int> seitlichAngeschnitten(const Tinte& tinte, const QRect& zeile, int reichweiteLinks,
                                          int reichweiteRechts, int luecke);

}  // namespace scanner::Lupenkante
