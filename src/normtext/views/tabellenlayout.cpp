#include "normtext/views/tabellenlayout.h"

#include <algorithm>
#include <numeric>

namespace normtext::views {

namespace {

double summe(const std::vector<double>& werte) {
    return std::accumulate(werte.begin(), werte.end(), 0.0);
}

// Every column at one level, but none below its floor nor above its ceiling: the level at
// which they fill the space. Between two neighbouring floors or ceilings the filled width
// grows in a straight line, so the level is found there exactly.
std::vector<double> aufPegel(const std::vector<double>& unten, const std::vector<double>& oben, double platz) {
    const auto fuellung = [&](double pegel) {
        double f = 0;
        for (std::size_t k = 0; k < unten.size(); ++k) f += std::clamp(pegel, unten[k], oben[k]);
        return f;
    };
    std::vector<double> stufen = unten;
    stufen.insert(stufen.end(), oben.begin(), oben.end());
    std::sort(stufen.begin(), stufen.end());
    double pegel = stufen.empty() ? 0 : stufen.back();
    for (std::size_t i = 0; i + 1 < stufen.size(); ++i) {
        const double a = stufen[i];
        const double b = stufen[i + 1];
        const double fa = fuellung(a);
        const double fb = fuellung(b);
        if (fb < platz) continue;
        pegel = fb > fa ? a + (platz - fa) * (b - a) / (fb - fa) : a;
        break;
    }
    std::vector<double> breiten(unten.size());
    for (std::size_t k = 0; k < breiten.size(); ++k) breiten[k] = std::clamp(pegel, unten[k], oben[k]);
    return breiten;
}

double mindestbreite(const Kind& kind) {
    return kind.mindestbreite ? kind.mindestbreite() : 0;
}

}  // namespace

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

std::vector<Tabellenlayout::Zellspalten> Tabellenlayout::zellspalten(std::size_t zeile) const {
    const std::size_t n = zeile < zellenJeZeile.size() ? zellenJeZeile[zeile] : 0;
    const auto leer = [&](std::size_t k) {
        return zeile < leereZellen.size() && k < leereZellen[zeile].size() && leereZellen[zeile][k];
    };
    std::vector<Zellspalten> spalten(n);
    std::optional<std::size_t> laeuft;  // the cell with text that runs on
    for (std::size_t k = 0; k < n; ++k) {
        if (leer(k) && laeuft) {
            spalten[k] = {k, 0};
            ++spalten[*laeuft].anzahl;
            continue;
        }
        spalten[k] = {k, 1};
        laeuft = leer(k) ? std::nullopt : std::optional<std::size_t>(k);
    }
    const std::size_t c = spaltenanzahl();
    if (n > 0 && n < c) {
        // Cells that cover columns end with the row's last one.
        auto letzte = std::find_if(spalten.rbegin(), spalten.rend(), [](const Zellspalten& z) { return z.anzahl > 0; });
        letzte->anzahl += c - n;
    }
    return spalten;
}

Tabellenlayout::Spaltenmasse Tabellenlayout::spaltenmasse(const std::vector<Kind>& kinder) const {
    const std::size_t c = spaltenanzahl();
    Spaltenmasse masse{std::vector<double>(c, 0.0), std::vector<double>(c, 0.0)};
    if (fruehereZeilen) {
        const auto frueher = fruehereZeilen();
        std::copy_n(frueher.natuerlich.begin(), std::min(frueher.natuerlich.size(), c), masse.natuerlich.begin());
        std::copy_n(frueher.mindest.begin(), std::min(frueher.mindest.size(), c), masse.mindest.begin());
    }
    const auto bereiche = zeilenbereiche();
    std::vector<std::vector<Zellspalten>> spalten;
    for (std::size_t r = 0; r < bereiche.size(); ++r) spalten.push_back(zellspalten(r));
    // A cell of one column decides that column's widths; one that spans columns has no natural
    // width of its own, and needs more only when its widest word is wider than its columns.
    for (std::size_t r = 0; r < bereiche.size(); ++r) {
        for (std::size_t k = 0; k < spalten[r].size() && bereiche[r].von + k < kinder.size(); ++k) {
            const Zellspalten& z = spalten[r][k];
            if (z.anzahl != 1) continue;
            const Kind& kind = kinder[bereiche[r].von + k];
            masse.natuerlich[z.erste] = std::max(masse.natuerlich[z.erste], kind.groesse(std::nullopt).breite);
            masse.mindest[z.erste] = std::max(masse.mindest[z.erste], mindestbreite(kind));
        }
    }
    for (std::size_t r = 0; r < bereiche.size(); ++r) {
        for (std::size_t k = 0; k < spalten[r].size() && bereiche[r].von + k < kinder.size(); ++k) {
            const Zellspalten& z = spalten[r][k];
            if (z.anzahl < 2) continue;
            const double fehlt = mindestbreite(kinder[bereiche[r].von + k]) - zellenbreite(z, masse.mindest);
            if (fehlt > 0) masse.mindest[z.erste + z.anzahl - 1] += fehlt;
        }
    }
    for (std::size_t k = 0; k < c; ++k) masse.natuerlich[k] = std::max(masse.natuerlich[k], masse.mindest[k]);
    return masse;
}

std::vector<double> Tabellenlayout::spaltenbreiten(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    auto [natuerlich, mindest] = spaltenmasse(kinder);
    if (!breite || summe(natuerlich) + luecken() <= *breite) return natuerlich;

    // Too wide: every column gets an equal share of what is left, but never more than it
    // needs, so narrow columns keep their width and the wide ones give way, down to their
    // widest word. When even the words do not fit, the longest words break, and only they.
    const double verfuegbar = std::max(*breite - luecken(), 0.0);
    if (summe(mindest) > verfuegbar) mindest = aufPegel(std::vector<double>(mindest.size(), 0.0), mindest, verfuegbar);
    return aufPegel(mindest, natuerlich, verfuegbar);
}

double Tabellenlayout::zellenbreite(const Zellspalten& zelle, const std::vector<double>& breiten) const {
    if (zelle.anzahl == 0) return 0;
    double b = spaltenabstand * static_cast<double>(zelle.anzahl - 1);
    for (std::size_t k = zelle.erste; k < zelle.erste + zelle.anzahl && k < breiten.size(); ++k) b += breiten[k];
    return b;
}

double Tabellenlayout::zeilenhoehe(const std::vector<Kind>& kinder, const Zeilenbereich& zeile,
                                   const std::vector<Zellspalten>& spalten, const std::vector<double>& breiten) const {
    double h = 0;
    for (std::size_t k = 0; k < spalten.size() && zeile.von + k < kinder.size(); ++k)
        if (spalten[k].anzahl > 0)
            h = std::max(h, kinder[zeile.von + k].groesse(zellenbreite(spalten[k], breiten)).hoehe);
    return h;
}

Groesse Tabellenlayout::groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const {
    const auto breiten = spaltenbreiten(kinder, breite);
    const auto bereiche = zeilenbereiche();
    double h = 0;
    for (std::size_t r = 0; r < bereiche.size(); ++r) {
        h += zeilenhoehe(kinder, bereiche[r], zellspalten(r), breiten);
        if (bereiche[r].trenner) h += 2 * zeilenabstand + trennerhoehe;
    }
    const double w = breite ? *breite : summe(breiten) + luecken();
    return {w, h};
}

std::vector<Platz> Tabellenlayout::platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const {
    const auto breiten = spaltenbreiten(kinder, rahmen.breite);
    std::vector<double> links(breiten.size(), rahmen.x);
    for (std::size_t k = 1; k < breiten.size(); ++k) links[k] = links[k - 1] + breiten[k - 1] + spaltenabstand;
    std::vector<Platz> plaetze(kinder.size());
    const auto bereiche = zeilenbereiche();
    double y = rahmen.y;
    for (std::size_t r = 0; r < bereiche.size(); ++r) {
        const auto& zeile = bereiche[r];
        const auto spalten = zellspalten(r);
        for (std::size_t k = 0; k < spalten.size() && zeile.von + k < kinder.size(); ++k) {
            const double w = zellenbreite(spalten[k], breiten);
            // An empty cell that another runs on over takes no room, so that it lies over nothing.
            const double h = spalten[k].anzahl > 0 ? kinder[zeile.von + k].groesse(w).hoehe : 0;
            const double x = spalten[k].erste < links.size() ? links[spalten[k].erste] : rahmen.rechts();
            plaetze[zeile.von + k] = {{x, y, w, h}, w};
        }
        y += zeilenhoehe(kinder, zeile, spalten, breiten);
        if (zeile.trenner && *zeile.trenner < kinder.size()) {
            plaetze[*zeile.trenner] = {{rahmen.x, y + zeilenabstand, rahmen.breite, trennerhoehe}, rahmen.breite};
            y += 2 * zeilenabstand + trennerhoehe;
        }
    }
    return plaetze;
}

}  // namespace normtext::views
