/*
 * Converts normalised coordinates between an image and its padded copy by way of pixels: with
 * width 100 and margin 10, 0 becomes 10/120 and 1 becomes 110/120.
 */
#include "scanner/nachleserand.h"

namespace scanner {

std::pair<double, double> Nachleserand::bereichHinein(double von, double bis) const {
    const double b = gepolsterteBreite();
    return {(rand + breite * von) / b, (rand + breite * bis) / b};
}

// Nothing is clamped: a box lying in the margin comes out below 0 or above 1.
QRectF Nachleserand::boxZurueck(const QRectF& box) const {
    const double b = gepolsterteBreite();
    const double h = gepolsterteHoehe();
    return {(box.x() * b - rand) / breite, hoeheZurueck(box.y()), box.width() * b / breite, box.height() * h / hoehe};
}

double Nachleserand::hoeheZurueck(double y) const {
    return (y * gepolsterteHoehe() - rand) / hoehe;
}

}  // namespace scanner
