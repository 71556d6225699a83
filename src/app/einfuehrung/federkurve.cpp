#include "app/einfuehrung/federkurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace einfuehrung {

namespace {

constexpr double federRest = 0.001;

double federKreisfrequenz(Feder f) {
    return 2 * std::numbers::pi / std::max(f.antwort, 1e-3);
}

}  // namespace

double federAuslenkung(Feder f, double t) {
    if (t <= 0) return 0;
    const double w0 = federKreisfrequenz(f);
    const double zeta = std::max(f.daempfung, 0.0);
    if (zeta >= 1) return 1 - (1 + w0 * t) * std::exp(-w0 * t);
    const double wd = w0 * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * w0 * t) * (std::cos(wd * t) + zeta * w0 / wd * std::sin(wd * t));
}

double federDauer(Feder f) {
    const double w0 = federKreisfrequenz(f);
    const double zeta = std::max(f.daempfung, 0.0);
    if (zeta >= 1) {
        // (1 + w0·t)·e^(−w0·t) falls monotonically; find where it drops below the rest.
        double t = 0;
        while ((1 + w0 * t) * std::exp(-w0 * t) > federRest) t += 0.001;
        return t;
    }
    if (zeta == 0) return 10;  // an undamped spring never settles; stop somewhere
    const double wd = w0 * std::sqrt(1 - zeta * zeta);
    // The oscillation stays within its envelope e^(−ζ·w0·t)·√(1 + (ζ·w0/wd)²).
    const double huelle = std::sqrt(1 + std::pow(zeta * w0 / wd, 2));
    return std::log(huelle / federRest) / (zeta * w0);
}

int federDauerMs(Feder f) {
    return int(std::ceil(federDauer(f) * 1000));
}

}  // namespace einfuehrung
