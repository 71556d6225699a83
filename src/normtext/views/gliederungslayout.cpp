/*
 * Measures and places the marker and body pairs of an enumeration. Both groesse and platzieren
 * derive the column widths with markenbreiten, then go through the lines, taking the indent from
 * einzug and the row height from zeilenhoehe. They have to add up the same spaces and heights, or
 * the measured height would not match the places given out.
 */
#include "normtext/views/gliederungslayout.h"

#include <algorithm>
#include <cmath>

namespace normtext::views {

using Fall = Absatzgliederung::Art::Fall;

Gliederungslayout::Spalten Gliederungslayout::markenbreiten(const std::vector<Kind>& kinder) const {
    Spalten breiten = mindestSpalten ? mindestSpalten() : Spalten{};
    for (std::size_t i = 0; i < arten.size() && 2 * i < kinder.size(); ++i) {
        auto s = arten[i].spalte();
        if (!s) continue;
        // Rounded up before the gap is added: a marker 13.2 wide needs a column of 14 + 6 = 20.
        const double kandidat = std::ceil(kinder[2 * i].groesse(std::nullopt).breite) + markenabstand;
        breiten[*s] = std::max(breiten[*s], kandidat);
    }
    return breiten;
}

Gliederungslayout::Einzug Gliederungslayout::einzug(Absatzgliederung::Art art, const Spalten& w) {
    switch (art.fall) {
        case Fall::absatz:
            return {0, w[0]};
        case Fall::text:
            return {w[0], w[0]};
        // The marker column starts where the columns before it end. With widths 20, 18 and 22, a
        // spalte() of 2 gives a marker column at 38 and a body at 60.
        case Fall::punkt: {
            const int k = *art.spalte();
            double marke = 0;
            for (int i = 0; i < k; ++i) marke += w[i];
            return {marke, marke + w[k]};
        }
    }
    return {};
}

double Gliederungslayout::abstandDavor(std::size_t zeile, Absatzgliederung::Art art) {
    if (zeile == 0) return 0;
    switch (art.fall) {
        case Fall::absatz:
            return 10;
        case Fall::text:
            return 6;
        case Fall::punkt:
            return 3;
    }
    return 0;
}

double Gliederungslayout::grundlinienversatz(const Kind& marke, const Kind& rumpf, double rumpfbreite) {
    return rumpf.grundlinie(rumpfbreite) - marke.grundlinie(std::nullopt);
}

double Gliederungslayout::zeilenhoehe(const Kind& marke, const Kind& rumpf, double rumpfbreite) {
    const double d = grundlinienversatz(marke, rumpf, rumpfbreite);
    // Whichever baseline sits higher in its box is pushed down by the difference. With a marker 12
    // high and a body 30 high, d = 4 gives max(16, 30) = 30 and d = -3 gives max(12, 33) = 33.
    return std::max(std::max(d, 0.0) + marke.groesse(std::nullopt).hoehe,
                    rumpf.groesse(rumpfbreite).hoehe + std::max(-d, 0.0));
}

Groesse Gliederungslayout::groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    const Spalten spalten = markenbreiten(kinder);
    // A line without both its children, or children without a line, are left out.
    const std::size_t zeilen = std::min(arten.size(), kinder.size() / 2);
    double b = 0;
    if (breite) {
        b = *breite;
    } else {
        for (std::size_t i = 0; i < zeilen; ++i)
            b = std::max(b, einzug(arten[i], spalten).rumpf + kinder[2 * i + 1].groesse(std::nullopt).breite);
    }
    double h = 0;
    for (std::size_t i = 0; i < zeilen; ++i) {
        // Stays at 0 when the indent alone exceeds the width.
        const double rumpfbreite = std::max(b - einzug(arten[i], spalten).rumpf, 0.0);
        h += abstandDavor(i, arten[i]) + zeilenhoehe(kinder[2 * i], kinder[2 * i + 1], rumpfbreite);
    }
    return {b, h};
}

std::vector<Platz> Gliederungslayout::platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const {
    const Spalten spalten = markenbreiten(kinder);
    const std::size_t zeilen = std::min(arten.size(), kinder.size() / 2);
    std::vector<Platz> plaetze;
    double y = rahmen.y;
    for (std::size_t i = 0; i < zeilen; ++i) {
        const Kind& marke = kinder[2 * i];
        const Kind& rumpf = kinder[2 * i + 1];
        y += abstandDavor(i, arten[i]);
        const Einzug e = einzug(arten[i], spalten);
        const double b = std::max(rahmen.breite - e.rumpf, 0.0);
        const double d = grundlinienversatz(marke, rumpf, b);
        const Groesse markengroesse = marke.groesse(std::nullopt);
        // List markers stand right-aligned just before their text; paragraph markers at their column.
        const double markenX =
            arten[i].fall == Fall::punkt ? e.rumpf - markenabstand - markengroesse.breite : e.marke;
        // At most one of the two offsets, here and for the body, is above 0, so one child stays at
        // the top of the row.
        plaetze.push_back({{rahmen.x + markenX, y + std::max(d, 0.0), markengroesse.breite, markengroesse.hoehe},
                           std::nullopt});
        plaetze.push_back({{rahmen.x + e.rumpf, y + std::max(-d, 0.0), b, rumpf.groesse(b).hoehe}, b});
        y += zeilenhoehe(marke, rumpf, b);
    }
    return plaetze;
}

}  // namespace normtext::views
