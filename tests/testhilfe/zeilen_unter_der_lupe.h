#pragma once
// Running text as a screen shows it and the magnifier's lens placed on it, for the lens-edge tests
// and measurements: lines one under the other, 1.6 times the font size apart, dark on a light page
// or light on a dark one, at a given number of device pixels per point; lenses whose edges fall
// on a line's first or last ink row or across a word; and what a read of such a lens gave,
// against the lines it holds.

#include <QFont>
#include <QImage>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

#include "scanner/texterkenner.h"

namespace testhilfe {

struct GesetzteZeilen {
    QImage bild;  // device pixels
    double dichte = 1;
    QFont schrift;
    std::vector<std::string> zeilen;
    // The first and the last device pixel row that each line's ink reaches.
    std::vector<std::pair<int, int>> tinte;
    // Where each line starts, in points from the left.
    static constexpr double kLinks = 40;
};

// Four empty lines' room above the first line and below the last, 1300 points across.
GesetzteZeilen zeilenSetzen(const std::string& schrift, int groesse, const std::vector<std::string>& zeilen,
                            double dichte, bool dunkel);

// The four-row lens, 1200 × 136 points from 30 points in, in device pixels: its top edge `versatz`
// pixels below line `zeile`'s first ink row, its bottom edge `versatz` above its last one
// (negative: room), or centred on the line.
QRect lupeOben(const GesetzteZeilen& seite, int zeile, int versatz);
QRect lupeUnten(const GesetzteZeilen& seite, int zeile, int versatz);
QRect lupeMittig(const GesetzteZeilen& seite, int zeile);
// Lenses 500 points wide centred on line `zeile`, with the left edge at every other device pixel
// across `wort` (its first occurrence in the line), or the right edge.
std::vector<QRect> lupenQuer(const GesetzteZeilen& seite, int zeile, const std::string& wort, bool rechts);

// The text the reader gives for the lens, through the capture of the page's screen.
std::string lesen(const GesetzteZeilen& seite, const QRect& lupe, scanner::Texterkenner& erkenner);

// The citations of the lines the lens holds whole, those of them not read back, and the ones read
// that no line under the lens holds, whole or cut: wrong records.
struct Abgleich {
    std::vector<std::string> erwartet, verloren, falsch;
};
Abgleich abgleichen(const GesetzteZeilen& seite, const QRect& lupe, const std::string& gelesen);

}  // namespace testhilfe
