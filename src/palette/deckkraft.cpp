/*
 * Finds the lowest tried opacity at which the text colours keep a contrast of 4.5 over a given
 * screen colour. `mittlereFarbe` reduces an image to such a colour; `grundDeckkraft` mixes it with
 * paper and card and tests each mix by `kontrastverhaeltnis`. Channels run from 0 to 1.
 */
#include "palette/deckkraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace palette::Marke {

namespace {

double linear(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Ton mal(double f, const Ton& t) {
    return {f * t.r, f * t.g, f * t.b};
}

Ton plus(const Ton& x, const Ton& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b};
}

}  // namespace

double relativeLuminanz(const Ton& f) {
    return 0.2126 * linear(f.r) + 0.7152 * linear(f.g) + 0.0722 * linear(f.b);
}

// The order of the colours does not matter: black and white give 1.05 / 0.05 = 21, equal colours
// 1.
double kontrastverhaeltnis(const Ton& a, const Ton& b) {
    double la = relativeLuminanz(a), lb = relativeLuminanz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double grundDeckkraft(const std::optional<Ton>& bildschirm, Erscheinung erscheinung) {
    constexpr double ohneProbe = 0.9;
    if (!bildschirm) return ohneProbe;
    const double anhebung = erscheinung == Erscheinung::dunkel ? 0.3 : 0.0;

    const Ton p = papier.komponenten(erscheinung);
    const Ton k = mal(0.9, karte.komponenten(erscheinung));
    const std::array<Ton, 4> schriften{hervorhebung.komponenten(erscheinung), absatzTinte.komponenten(erscheinung),
                                       tinte.komponenten(erscheinung), tinteLeise.komponenten(erscheinung)};
    // In dark appearance white becomes 0.7 + 0.3 = 1.0 and black 0.3; in light appearance they
    // become 0.7 and 0.
    const Ton schirm = plus(mal(0.7, *bildschirm), {anhebung, anhebung, anhebung});

    // 0.55, 0.60, … 0.85: counted in whole steps so that 0.9 is never tried by rounding.
    for (int stufe = 0; stufe < 7; ++stufe) {
        const double a = 0.55 + 0.05 * stufe;
        const Ton grund = plus(mal(1 - a, schirm), mal(a, p));
        // The card covers nine tenths of the ground, and text must be readable on both.
        const Ton flaeche = plus(mal(0.1, grund), k);
        bool lesbar = std::all_of(schriften.begin(), schriften.end(), [&](const Ton& t) {
            return kontrastverhaeltnis(t, grund) >= 4.5 && kontrastverhaeltnis(t, flaeche) >= 4.5;
        });
        if (lesbar) return a;
    }
    // Reached when even 0.85 fails; this value itself is not tested.
    return ohneProbe;
}

std::optional<Ton> mittlereFarbe(const QImage& bild) {
    if (bild.isNull()) return std::nullopt;
    // Fixes the byte order to R, G, B, A, on which the index `4 * x + kanal` relies.
    const QImage pixel = bild.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // 32-bit sums would overflow beyond about 16.8 million white pixels.
    std::array<std::uint64_t, 3> summe{};
    for (int y = 0; y < pixel.height(); ++y) {
        const auto* zeile = pixel.constScanLine(y);
        for (int x = 0; x < pixel.width(); ++x)
            for (int kanal = 0; kanal < 3; ++kanal) summe[kanal] += zeile[4 * x + kanal];
    }
    const double anzahl = static_cast<double>(pixel.width()) * pixel.height();
    // The average is one 8-bit pixel, as if the image had been drawn into a single pixel.
    auto kanal = [&](int i) { return std::round(static_cast<double>(summe[i]) / anzahl) / 255.0; };
    return Ton{kanal(0), kanal(1), kanal(2)};
}

}  // namespace palette::Marke
