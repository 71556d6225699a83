#include "normtext/views/tabellenlayout.h"

#include <algorithm>
#include <numeric>

namespace normtext::views {

std::size_t Tabellenlayout::spaltenanzahl() const {
    std::size_t c = std::max<std::size_t>(1, mindestSpalten);
    for (std::size_t n : zellenJeZeile) c = std::max(c, n);
    return c;
}

double Tabellenlayout::luecken() const {
    return spaltenabstand * static_cast<double>(spaltenanzahl() - 1);
}

std::vector<Tabellenlayout::Zeilenbereich> Tabellenlayout::zeilenbereiche() const {
    std::vector<Zeilenbereich> bereiche;
    std::size_t a = 0;
    for (std::size_t r = 0; r < zellenJeZeile.size(); ++r) {
        const std::size_t n = zellenJeZeile[r];
        const bool letzte = r + 1 == zellenJeZeile.size();
        bereiche.push_back({a, a + n, letzte ? std::nullopt : std::optional<std::size_t>(a + n)});
        a += n + (letzte ? 0 : 1);
    }
    return bereiche;
}

std::vector<double> Tabellenlayout::natuerlicheBreiten(const std::vector<Kind>& kinder) const {
    const std::size_t c = spaltenanzahl();
    std::vector<double> natuerlich(c, 0.0);
    if (mindestbreiten) {
        const auto mindest = mindestbreiten();
        std::copy_n(mindest.begin(), std::min(mindest.size(), c), natuerlich.begin());
    }
    for (const auto& zeile : zeilenbereiche()) {
        const std::size_t n = zeile.bis - zeile.von;
        for (std::size_t k = 0; k < n && zeile.von + k < kinder.size(); ++k) {
            if (n < c && k + 1 == n) continue;  // spans the remaining columns: no width of its own
            natuerlich[k] = std::max(natuerlich[k], kinder[zeile.von + k].groesse(std::nullopt).breite);
        }
    }
    return natuerlich;
}

std::vector<double> Tabellenlayout::spaltenbreiten(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    const std::size_t c = spaltenanzahl();
    const std::vector<double> natuerlich = natuerlicheBreiten(kinder);
    const double summe = std::accumulate(natuerlich.begin(), natuerlich.end(), 0.0);
    if (!breite || summe + luecken() <= *breite) return natuerlich;

    // Too wide: every column gets an equal share of what is left, but never more than it
    // needs, so narrow columns keep their width and the wide ones give way.
    std::vector<std::size_t> reihenfolge(c);
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return natuerlich[a] < natuerlich[b]; });
    double verfuegbar = std::max(*breite - luecken(), 0.0);
    std::vector<double> breiten(c, 0.0);
    for (std::size_t i = 0; i < c; ++i) {
        const std::size_t k = reihenfolge[i];
        const double offen = static_cast<double>(c - i);
        breiten[k] = std::min(verfuegbar / offen, natuerlich[k]);
        verfuegbar -= breiten[k];
    }
    return breiten;
}

double Tabellenlayout::zellenbreite(std::size_t k, std::size_t n, const std::vector<double>& breiten) const {
    const std::size_t c = breiten.size();
    if (n < c && k + 1 == n) {
        double b = spaltenabstand * static_cast<double>(c - n);
        for (std::size_t i = n - 1; i < c; ++i) b += breiten[i];
        return b;
    }
    return k < c ? breiten[k] : 0;
}

double Tabellenlayout::zeilenhoehe(const std::vector<Kind>& kinder, const Zeilenbereich& zeile,
                                   const std::vector<double>& breiten) const {
    const std::size_t n = zeile.bis - zeile.von;
    double h = 0;
    for (std::size_t k = 0; k < n && zeile.von + k < kinder.size(); ++k)
        h = std::max(h, kinder[zeile.von + k].groesse(zellenbreite(k, n, breiten)).hoehe);
    return h;
}

Groesse Tabellenlayout::groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    const auto breiten = spaltenbreiten(kinder, breite);
    double h = 0;
    for (const auto& zeile : zeilenbereiche()) {
        h += zeilenhoehe(kinder, zeile, breiten);
        if (zeile.trenner) h += 2 * zeilenabstand + trennerhoehe;
    }
    const double w = breite ? *breite : std::accumulate(breiten.begin(), breiten.end(), 0.0) + luecken();
    return {w, h};
}

std::vector<Platz> Tabellenlayout::platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const {
    const auto breiten = spaltenbreiten(kinder, rahmen.breite);
    std::vector<Platz> plaetze(kinder.size());
    double y = rahmen.y;
    for (const auto& zeile : zeilenbereiche()) {
        const std::size_t n = zeile.bis - zeile.von;
        double x = rahmen.x;
        for (std::size_t k = 0; k < n && zeile.von + k < kinder.size(); ++k) {
            const double w = zellenbreite(k, n, breiten);
            plaetze[zeile.von + k] = {{x, y, w, kinder[zeile.von + k].groesse(w).hoehe}, w};
            x += (k < breiten.size() ? breiten[k] : 0) + spaltenabstand;
        }
        y += zeilenhoehe(kinder, zeile, breiten);
        if (zeile.trenner && *zeile.trenner < kinder.size()) {
            plaetze[*zeile.trenner] = {{rahmen.x, y + zeilenabstand, rahmen.breite, trennerhoehe}, rahmen.breite};
            y += 2 * zeilenabstand + trennerhoehe;
        }
    }
    return plaetze;
}

}  // namespace normtext::views
