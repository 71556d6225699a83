#include "scanner/lupenkante.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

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

bool Tinte::form(int x) const {
    if (formen.empty()) formen.assign(static_cast<std::size_t>(bild.width()), -1);
    signed char& bekannt = formen[static_cast<std::size_t>(x)];
    if (bekannt < 0) {
        bekannt = 1;
        for (int y = 0; y < bild.height() && bekannt; ++y)
            if (!an(x, y)) bekannt = 0;
    }
    return bekannt == 1;
}

bool Tinte::buchstabe(int x, const QRect& zeile) const {
    if (x < 0 || x >= breite()) return false;
    const int oben = std::max(0, zeile.top() - 1);
    const int unten = std::min(hoehe() - 1, zeile.bottom() + 1);
    bool tintig = false;
    for (int y = oben; y <= unten && !tintig; ++y) tintig = an(x, y);
    return tintig && !form(x);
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

namespace {

// Per pixel row of `box`, how many of its columns that hold letters have ink there.
std::vector<int> tintenprofil(const Tinte& tinte, const QRect& box) {
    std::vector<int> spalten;
    for (int x = box.left(); x <= box.right(); ++x)
        if (tinte.buchstabe(x, box)) spalten.push_back(x);
    std::vector<int> profil;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int anzahl = 0;
        for (const int x : spalten)
            if (tinte.an(x, y)) ++anzahl;
        profil.push_back(anzahl);
    }
    return profil;
}

// Runs of inked entries of a profile, as first and last index.
std::vector<std::pair<int, int>> baender(const std::vector<int>& profil) {
    std::vector<std::pair<int, int>> liste;
    for (int i = 0; i < static_cast<int>(profil.size()); ++i) {
        if (profil[static_cast<std::size_t>(i)] == 0) continue;
        if (liste.empty() || liste.back().second != i - 1) liste.emplace_back(i, i);
        liste.back().second = i;
    }
    return liste;
}

}  // namespace

QImage zumLesen(const QImage& ganz, const Lupenzeilen& lupe) {
    const QRect lupenzeilen(0, lupe.oben, ganz.width(), lupe.unten - lupe.oben);
    QImage bild = ganz.copy(lupenzeilen).convertToFormat(QImage::Format_RGB32);
    if (lupenzeilen.isEmpty()) return bild;
    const Tinte tinte(ganz, lupenzeilen);
    // The page's ground: the colour most of the lens shows.
    std::map<QRgb, int> farben;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) ++farben[zeile[x]];
    }
    const QRgb grund = std::max_element(farben.begin(), farben.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    const auto malen = [&](int erste, int letzte, const auto& wo) {
        for (int y = erste; y <= letzte; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                if (wo(x)) zeile[x] = grund;
        }
    };
    const auto teile = baender(tintenprofil(tinte, lupenzeilen));
    if (teile.size() >= 2) {
        for (const auto& [erste, letzte] : teile) {
            const QRect band(0, lupe.oben + erste, ganz.width(), letzte - erste + 1);
            if (angeschnitten(tinte, band, lupe)) malen(erste, letzte, [&](int x) { return !tinte.form(x); });
        }
    }
    // A glyph the capture's side cuts that stands a word gap from the rest of its row is a word of
    // its own, cut and left out in any case; read, it puts the engine off the whole word beside it.
    for (const auto& [erste, letzte] : baender(tintenprofil(tinte, lupenzeilen))) {
        const QRect band(0, lupe.oben + erste, ganz.width(), letzte - erste + 1);
        const auto buchstabe = [&](int x) { return x >= 0 && x < bild.width() && tinte.buchstabe(x, band); };
        const int wortabstand = std::max(3, band.height() / 5);
        const auto seite = [&](int aussen, int schritt) {
            if (!buchstabe(aussen) && !buchstabe(aussen + schritt)) return;
            int x = buchstabe(aussen) ? aussen : aussen + schritt;
            while (buchstabe(x + schritt)) x += schritt;
            int luecke = 0;
            for (int y = x + schritt; y >= 0 && y < bild.width() && !buchstabe(y); y += schritt) ++luecke;
            if (luecke < wortabstand) return;
            // Into the gap, with the glyph's smoothed edge.
            const int innen = x + schritt * (luecke / 2);
            const int von = std::min(aussen, innen), bis = std::max(aussen, innen);
            malen(erste, letzte, [&](int s) { return s >= von && s <= bis && !tinte.form(s); });
        };
        seite(0, 1);
        seite(bild.width() - 1, -1);
    }
    // Only a shape beside the page: where it covers most of the lens, the page is what lies beside it.
    int formen = 0;
    for (int x = 0; x < bild.width(); ++x) formen += tinte.form(x) ? 1 : 0;
    // With the smoothed column or two at its edge.
    const auto amRand = [&](int x) {
        for (int d = -2; d <= 2; ++d)
            if (x + d >= 0 && x + d < bild.width() && tinte.form(x + d)) return true;
        return false;
    };
    if (2 * formen < bild.width()) malen(0, bild.height() - 1, amRand);
    return bild;
}

QRect eigeneZeilen(const Tinte& tinte, const QRect& box) {
    const auto profil = tintenprofil(tinte, box);
    const auto teile = baender(profil);
    if (teile.empty()) return box;
    const auto summe = [&](const std::pair<int, int>& band) {
        int tinte = 0;
        for (int y = band.first; y <= band.second; ++y) tinte += profil[static_cast<std::size_t>(y)];
        return tinte;
    };
    const auto [erste, letzte] =
        *std::max_element(teile.begin(), teile.end(), [&](const auto& a, const auto& b) { return summe(a) < summe(b); });
    return QRect(box.left(), box.top() + erste, box.width(), letzte - erste + 1);
}

}  // namespace scanner::Lupenkante
