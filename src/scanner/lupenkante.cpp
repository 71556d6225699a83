#include "scanner/lupenkante.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace scanner::Lupenkante {

namespace {

// Below this the "ink" is noise of the smoothing, not a letter: a grey step of one in six.
constexpr int kKleinsterKontrast = 40;

// How much of a row's ink may lie beyond an edge. At the top only the tips of accents, umlaut dots
// and round letters' overshoot; a cut through the capitals, digits and ascenders takes far more,
// and even one pixel of them turns "5" into "9" and "f" into "t". At the bottom the descenders
// ("g", "p", a "§" that reaches below the line), which only few letters have; a cut above the
// baseline takes the foot of every letter.
constexpr double kHoechstensOben = 0.02;
constexpr double kHoechstensUnten = 0.15;

// Half a point of the screen in pixels of the capture, at least one: the row beside an edge is
// sampled in its middle, where the smoothing of the enlargement mixes the least of the other side in.
int halbePunkte(double pixel) {
    return std::max(1, static_cast<int>(std::ceil(pixel / 2.0)));
}

}  // namespace

Tinte::Tinte(const QImage& bild, const QRect& band)
    : bild(bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32
               ? bild
               : bild.convertToFormat(QImage::Format_RGB32)) {
    const QRect teil = band.intersected(this->bild.rect());
    if (teil.isEmpty()) return;
    std::array<int, 256> anzahl{};
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x) ++anzahl[grau(x, y)];
    grund = static_cast<int>(std::max_element(anzahl.begin(), anzahl.end()) - anzahl.begin());
    int kontrast = 0;
    for (int wert = 0; wert < 256; ++wert)
        if (anzahl[wert] > 0) kontrast = std::max(kontrast, std::abs(wert - grund));
    if (kontrast >= kKleinsterKontrast) schwelle = kontrast / 2;
}

int Tinte::grau(int x, int y) const {
    return qGray(reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x]);
}

bool Tinte::an(int x, int y) const {
    if (x < 0 || y < 0 || x >= bild.width() || y >= bild.height()) return false;
    return std::abs(grau(x, y) - grund) > schwelle;
}

bool Tinte::buchstabe(int x, const QRect& zeile) const {
    const int oben = std::max(0, zeile.top() - 1);
    const int unten = std::min(hoehe() - 1, zeile.bottom() + 1);
    int tintig = 0;
    for (int y = oben; y <= unten; ++y)
        if (an(x, y)) ++tintig;
    return tintig > 0 && tintig <= unten - oben;
}

double anteilUeberDerKante(const Tinte& tinte, const QRect& zeile, int innen, int aussen) {
    int spalten = 0;
    for (int x = zeile.left(); x <= zeile.right(); ++x)
        if (tinte.buchstabe(x, zeile)) ++spalten;
    if (spalten == 0) return 0;
    const auto ueberDerKante = [&](int x) { return tinte.an(x, aussen) && tinte.buchstabe(x, zeile); };
    int ueber = 0;
    for (int x = zeile.left(); x <= zeile.right();) {
        if (!ueberDerKante(x)) {
            ++x;
            continue;
        }
        const int anfang = x;
        bool haelt = false;
        for (; x <= zeile.right() && ueberDerKante(x); ++x)
            haelt = haelt || tinte.an(x - 1, innen) || tinte.an(x, innen) || tinte.an(x + 1, innen);
        if (haelt) ueber += x - anfang;
    }
    return static_cast<double>(ueber) / spalten;
}

bool angeschnitten(const Tinte& tinte, const QRect& zeile, const Lupenzeilen& lupe) {
    const int halb = halbePunkte(lupe.pixel);
    // Another row's ink at the edge is no matter of this one: only an edge its box reaches counts.
    const bool raumOben = lupe.oben - halb >= 0 && zeile.top() <= lupe.oben + 2 * halb;
    if (raumOben && anteilUeberDerKante(tinte, zeile, lupe.oben + halb - 1, lupe.oben - halb) > kHoechstensOben)
        return true;
    const bool raumUnten = lupe.unten + halb - 1 < tinte.hoehe() && zeile.bottom() >= lupe.unten - 1 - 2 * halb;
    return raumUnten && anteilUeberDerKante(tinte, zeile, lupe.unten - halb, lupe.unten + halb - 1) > kHoechstensUnten;
}

std::pair<int, int> seitlichAngeschnitten(const Tinte& tinte, const QRect& zeile, int reichweiteLinks,
                                          int reichweiteRechts, int luecke) {
    const auto spalteMitTinte = [&](int x) { return tinte.buchstabe(x, zeile); };
    const int breite = tinte.breite();
    // The first ink within reach of the side: the row runs on beyond it, and that word may
    // be cut or the citation's rest lie beyond. From there inwards while the gaps stay narrower
    // than `luecke`. The last column with ink, or none.
    const auto folgen = [&](int seite, int schritt, int reichweite) -> std::optional<int> {
        int x = seite;
        while (x >= 0 && x < breite && std::abs(x - seite) < reichweite && !spalteMitTinte(x)) x += schritt;
        if (x < 0 || x >= breite || std::abs(x - seite) >= reichweite) return std::nullopt;
        int letzte = x;
        for (; x >= 0 && x < breite && std::abs(x - letzte) < luecke; x += schritt)
            if (spalteMitTinte(x)) letzte = x;
        return letzte;
    };
    const auto links = folgen(0, 1, reichweiteLinks);
    const auto rechts = folgen(breite - 1, -1, reichweiteRechts);
    return {links ? *links + 1 : 0, rechts ? *rechts : breite};
}

}  // namespace scanner::Lupenkante
