#pragma once
// The margin of the second recognition pass: text that touches the image's edge is often found
// only once there is room around it.

#include <QRectF>
#include <utility>

namespace scanner {

struct Nachleserand {
    int rand = 0;
    int breite = 0;
    int hoehe = 0;

    Nachleserand(int breite, int hoehe) : rand(hoehe < 16 ? 4 : hoehe / 4), breite(breite), hoehe(hoehe) {}

    int gepolsterteBreite() const { return breite + 2 * rand; }
    int gepolsterteHoehe() const { return hoehe + 2 * rand; }
    // A horizontal range of the unpadded image (0 to 1) in the padded one.
    std::pair<double, double> bereichHinein(double von, double bis) const;
    // A normalised y-up box of the padded image in the unpadded one.
    QRectF boxZurueck(const QRectF& box) const;
    // A normalised height (y up) of the padded image in the unpadded one.
    double hoeheZurueck(double y) const;

    bool operator==(const Nachleserand&) const = default;
};

}  // namespace scanner
