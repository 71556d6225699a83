#include "normtext/views/stapellayout.h"

#include <algorithm>

namespace normtext::views {

Groesse Stapellayout::groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    double b = 0;
    if (breite) {
        b = *breite;
    } else {
        for (const auto& k : kinder) b = std::max(b, k.groesse(std::nullopt).breite);
    }
    double h = obenFrei;
    for (std::size_t i = 0; i < kinder.size(); ++i) h += (i ? abstand : 0) + kinder[i].groesse(b).hoehe;
    return {b, h};
}

std::vector<Platz> Stapellayout::platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const {
    std::vector<Platz> plaetze;
    double y = rahmen.y + obenFrei;
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        if (i) y += abstand;
        const double h = kinder[i].groesse(rahmen.breite).hoehe;
        plaetze.push_back({{rahmen.x, y, rahmen.breite, h}, rahmen.breite});
        y += h;
    }
    return plaetze;
}

}  // namespace normtext::views
