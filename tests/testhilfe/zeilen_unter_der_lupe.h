#pragma once
// Running text as a screen shows it and the magnifier's lens placed on it, for the lens-edge tests
// and measurements: lines one under the other, 1.6 times the font size apart, dark on a light page
// or light on a dark one, at a given number of device pixels per point, the page alone or beside
// the desktop's dark ground; lenses whose edges fall on a line's first or last ink row, across a
// word, or around a citation; and what a read of such a lens gave, against the citations it holds.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <string>
#include <utility>
#include <vector>

#include "scanner/texterkenner.h"

class QPainter;

namespace testhilfe {

// Where the page lies on the screen, in points: the columns from `seiteVon` to `seiteBis` (none
// given: the whole width) are the page, the rest is the desktop's dark ground. Lines start 10
// points inside the page's left margin, or end 10 points inside its right one.
struct Seitenlage {
    double breite = 1300;
    double seiteVon = 0;
    double seiteBis = 0;
    bool rechtsbuendig = false;
};

// A citation of a line, as the parser names it, and the device pixel columns of its chain from
// its sign to its law.
struct Zitatstelle {
    std::string beschreibung;
    int von = 0;
    int bis = 0;
    std::size_t textVon = 0, textBis = 0;  // UTF-8 bytes of the line
};

struct GesetzteZeilen {
    QImage bild;  // device pixels
    double dichte = 1;
    bool dunkel = false;
    Seitenlage lage;
    double hoehe = 0;  // points
    QFont schrift;
    std::vector<std::string> zeilen;
    // Per line: where it starts and its baseline, in points.
    std::vector<double> anfang, grundlinie;
    // The first and the last device pixel row that each line's ink reaches.
    std::vector<std::pair<int, int>> tinte;
    std::vector<std::vector<Zitatstelle>> zitate;
    // Where lines start on a page of the whole width, in points from the left.
    static constexpr double kLinks = 40;
};

// Four empty lines' room above the first line and below the last.
GesetzteZeilen zeilenSetzen(const std::string& schrift, int groesse, const std::vector<std::string>& zeilen,
                            double dichte, bool dunkel, const Seitenlage& lage = {});
// The page's ground, the desktop beside it and its lines, in points.
void malen(QPainter& maler, const GesetzteZeilen& seite);
// The ink rows and citation columns of the page's lines, from its picture.
void vermessen(GesetzteZeilen& seite);

// The four-row lens, 1200 × 136 points from 30 points in, in device pixels: its top edge `versatz`
// pixels below line `zeile`'s first ink row, its bottom edge `versatz` above its last one
// (negative: room), or centred on the line.
QRect lupeOben(const GesetzteZeilen& seite, int zeile, int versatz);
QRect lupeUnten(const GesetzteZeilen& seite, int zeile, int versatz);
QRect lupeMittig(const GesetzteZeilen& seite, int zeile);
// Lenses 500 points wide centred on line `zeile`, with the left edge at every other device pixel
// across `wort` (its first occurrence in the line), or the right edge.
std::vector<QRect> lupenQuer(const GesetzteZeilen& seite, int zeile, const std::string& wort, bool rechts);
// A lens of `groesse` points centred on the line's ink and on the citation's columns, moved
// `versatz` points to the right; none where the citation would not lie wholly inside, a point
// from either side at least.
std::vector<QRect> lupenUm(const GesetzteZeilen& seite, int zeile, const Zitatstelle& zitat, QSizeF groesse,
                           const std::vector<double>& versaetze);

// Lenses of `groesse` points centred on the line's ink whose left (or right) side runs through the
// middle of each digit of the citation.
std::vector<QRect> lupenDurchZiffern(const GesetzteZeilen& seite, int zeile, const Zitatstelle& zitat, QSizeF groesse,
                                     bool rechts);

// The text the reader gives for the lens, through the capture of the page's screen.
std::string lesen(const GesetzteZeilen& seite, const QRect& lupe, scanner::Texterkenner& erkenner);

// The citations the lens holds whole (their line's ink between its top and bottom edge, their
// columns between its sides), those of them not read back, and the ones read that no line under
// the lens holds, whole or cut: wrong records.
struct Abgleich {
    std::vector<std::string> erwartet, verloren, falsch;
};
Abgleich abgleichen(const GesetzteZeilen& seite, const QRect& lupe, const std::string& gelesen);

}  // namespace testhilfe
