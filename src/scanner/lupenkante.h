#pragma once
// What the capture shows at the lens's edges. The capture reaches a little beyond the lens above
// and below, so that a row whose ink runs on across the lens's top or bottom edge can be told
// from one that only touches it; and the ink that the capture's own left or right side cuts marks
// the part of a row that is not whole (`Lupenregel`). Rectangles are in pixels.

#include <QImage>
#include <QRect>
#include <vector>

namespace scanner::Lupenkante {

// The ink of one row: the pixels that stand out from the row's ground by more than half the row's
// strongest contrast, light on dark as well as dark on light.
class Tinte {
public:
    // `band` holds the row and its ground.
    Tinte(const QImage& bild, const QRect& band);
    // False outside the image.
    bool an(int x, int y) const;
    // Whether column `x` holds ink of a letter of the row in `zeile`. A column inked from the
    // image's top to its bottom is no letter's but a shape's beside the text, as the desktop's dark
    // ground or a window's frame: a letter's stroke, however tall, ends within the capture.
    bool buchstabe(int x, const QRect& zeile) const;
    // Whether column `x` is such a shape.
    bool form(int x) const;
    int breite() const { return bild.width(); }
    int hoehe() const { return bild.height(); }

private:
    int grau(int x, int y) const;

    QImage bild;  // RGB32, as the capture gives it: grey values are taken where they are asked for
    int grund = 0;
    int schwelle = 256;  // no ink at all
    mutable std::vector<signed char> formen;  // per column: unknown (-1), no (0), yes (1)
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

// The capture's lens rows as the engine is to read them: the rows of ink that the lens's top or
// bottom edge cuts, and shapes beside the text such as the desktop's dark ground, painted over in
// the page's ground. Cut rows are not read (`angeschnitten`), and their slivers beside a whole row
// lead the engine's page layout astray: it reads them as lines of their own, or takes the whole row
// and them together for one line it cannot read; a dark ground beside the text it reads as letters.
// A band of ink is a run of pixel rows with ink between blank ones; a band that is all the lens
// holds stays, whatever the edge does to it.
QImage zumLesen(const QImage& ganz, const Lupenzeilen& lupe);

// The pixel rows of `box` that hold the row's own ink: the unbroken run of inked rows with the
// most ink. Ink of the rows above and below that the engine's box took in lies apart from it,
// and so does the blank the box holds above and below.
QRect eigeneZeilen(const Tinte& tinte, const QRect& box);

}  // namespace scanner::Lupenkante
