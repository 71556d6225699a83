#include "scanner/lupenregel.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace scanner::Lupenregel {

namespace {

bool leer(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

// The widest run of columns without ink in [von, bis].
int weitesteLuecke(const std::vector<bool>& tinte, int von, int bis) {
    int weiteste = 0, lauf = 0;
    for (int x = std::max(0, von); x <= std::min(bis, static_cast<int>(tinte.size()) - 1); ++x) {
        lauf = tinte[static_cast<std::size_t>(x)] ? 0 : lauf + 1;
        weiteste = std::max(weiteste, lauf);
    }
    return weiteste;
}

}  // namespace

std::vector<Wort> woerter(const ErkannteZeile& zeile) {
    std::vector<Wort> liste;
    std::optional<std::size_t> wortEnde;
    for (std::size_t k = 0; k < zeile.zeichen.size(); ++k) {
        const ErkanntesZeichen& z = zeile.zeichen[k];
        if (leer(std::string_view(zeile.text).substr(z.von, z.bis - z.von))) {
            wortEnde.reset();
            continue;
        }
        // A new word where the text between two characters is a blank.
        if (wortEnde != z.von) liste.push_back({k, k, 1.0, 0.0});
        Wort& wort = liste.back();
        wort.bis = k + 1;
        if (z.linksX) wort.links = std::min(wort.links, *z.linksX);
        if (z.rechtsX) wort.rechts = std::max(wort.rechts, *z.rechtsX);
        wortEnde = z.bis;
    }
    // A word of characters without boxes lies nowhere: it is never cut.
    for (Wort& wort : liste)
        if (wort.rechts < wort.links) wort.links = wort.rechts = 0.5;
    return liste;
}

Seiten seiten(const Lupenkante::Tinte& tinte, const QRect& box, const std::vector<Wort>& woerter) {
    const int breite = tinte.breite();
    std::vector<bool> spalten(static_cast<std::size_t>(std::max(0, breite)));
    for (int x = 0; x < breite; ++x) spalten[static_cast<std::size_t>(x)] = tinte.buchstabe(x, box);
    // The engine's boxes run on past a word's last letter, often to the next word; its blanks are
    // right. The gaps between its words are measured in the ink: the widest gap where it put one.
    std::vector<int> abstaende;
    for (std::size_t i = 1; i < woerter.size(); ++i) {
        const int von = static_cast<int>(woerter[i - 1].links * breite), bis = static_cast<int>(woerter[i].rechts * breite);
        abstaende.push_back(weitesteLuecke(spalten, von, bis));
    }
    // A row of one word has its gaps from its height.
    const double engster = abstaende.empty() ? box.height() / 5.0 : *std::min_element(abstaende.begin(), abstaende.end());
    const double weitester = abstaende.empty() ? box.height() / 2.0 : *std::max_element(abstaende.begin(), abstaende.end());
    const auto tintig = [&](int x) { return x >= 0 && x < breite && spalten[static_cast<std::size_t>(x)]; };
    int erste = 0;
    while (erste < breite && !tintig(erste)) ++erste;
    int letzte = breite - 1;
    while (letzte >= erste && !tintig(letzte)) --letzte;
    Seiten ergebnis;
    if (erste > letzte) return ergebnis;
    // The glyph at the side, as far as its ink is unbroken, and whether the gap beside it is as wide
    // as most of a word gap: a digit's side bearings leave a third of one between its neighbours.
    const auto glyph = [&](int x, int schritt, Seite& seite) {
        while (tintig(x + schritt)) x += schritt;
        int luecke = 0;
        for (int y = x + schritt; y >= 0 && y < breite && !tintig(y); y += schritt) ++luecke;
        seite.schnitt = (schritt > 0 ? x + 1.0 : static_cast<double>(x)) / breite;
        seite.wortabstand = luecke >= 0.75 * engster;
        seite.offen = true;
    };
    // Ink closer to the side than a letter gap may run on across it: the side may have fallen
    // between two letters of one word ("BG|B").
    const int buchstabenluecke = std::max(2, static_cast<int>(engster / 2));
    if (erste < buchstabenluecke)
        glyph(erste, 1, ergebnis.links);
    else
        ergebnis.links.offen = erste < weitester + box.height() / 8.0;
    if (letzte >= breite - buchstabenluecke)
        glyph(letzte, -1, ergebnis.rechts);
    else
        ergebnis.rechts.offen = breite - 1 - letzte < weitester + box.height() / 8.0;
    return ergebnis;
}

ErkannteZeile ohneAngeschnitteneWoerter(const ErkannteZeile& zeile, const Seiten& seiten) {
    const auto liste = woerter(zeile);
    std::vector<bool> weg(liste.size(), false);
    if (!liste.empty()) {
        const Wort& erstes = liste.front();
        const Wort& letztes = liste.back();
        const auto mitte = [](const Wort& w) { return (w.links + w.rechts) / 2; };
        if (const auto& s = seiten.links; s.schnitt)
            weg.front() = !s.wortabstand || mitte(erstes) <= *s.schnitt;
        if (const auto& s = seiten.rechts; s.schnitt)
            weg.back() = weg.back() || !s.wortabstand || mitte(letztes) >= *s.schnitt;
    }
    if (std::none_of(weg.begin(), weg.end(), [](bool b) { return b; })) return zeile;
    ErkannteZeile ergebnis{{}, zeile.box, {}};
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (weg[i]) continue;
        const Wort& wort = liste[i];
        if (!ergebnis.text.empty()) ergebnis.text += ' ';
        const std::size_t von = zeile.zeichen[wort.von].von;
        const std::size_t bis = zeile.zeichen[wort.bis - 1].bis;
        for (std::size_t k = wort.von; k < wort.bis; ++k) {
            ErkanntesZeichen z = zeile.zeichen[k];
            z.von = z.von - von + ergebnis.text.size();
            z.bis = z.bis - von + ergebnis.text.size();
            ergebnis.zeichen.push_back(z);
        }
        ergebnis.text += zeile.text.substr(von, bis - von);
    }
    return ergebnis;
}

}  // namespace scanner::Lupenregel
