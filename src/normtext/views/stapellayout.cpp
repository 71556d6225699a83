/*
 * Measures and places a stack in one pass downwards. `groesse` and `platzieren` add up the same
 * gaps and the same child heights, so the measured height fits the placed children as long as both
 * work with the same width.
 */
#include "normtext/views/stapellayout.h"

#include <algorithm>

namespace normtext::views {

double Stapellayout::abstandVor(std::size_t kind) const {
    // A space given in `abstaende` counts even above the first child; children beyond its end fall
    // back to `abstand`, the first to 0.
    if (kind < abstaende.size()) return abstaende[kind];
    return kind ? abstand : 0;
}

Groesse Stapellayout::groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    double b = 0;
    if (breite) {
        b = *breite;
    } else {
        for (const auto& k : kinder) b = std::max(b, k.groesse(std::nullopt).breite);
    }
    double h = obenFrei;
    for (std::size_t i = 0; i < kinder.size(); ++i) h += abstandVor(i) + kinder[i].groesse(b).hoehe;
    return {b, h};
}

std::vector<Platz> Stapellayout::platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const {
    std::vector<Platz> plaetze;
    double y = rahmen.y + obenFrei;
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        y += abstandVor(i);
        const double h = kinder[i].groesse(rahmen.breite).hoehe;
        plaetze.push_back({{rahmen.x, y, rahmen.breite, h}, rahmen.breite});
        y += h;
    }
    return plaetze;
}

}  // namespace normtext::views
