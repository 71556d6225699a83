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
    const auto kante = [&](int x, int schritt) { return (schritt > 0 ? x + 1.0 : static_cast<double>(x)) / breite; };
    // From column `x` inwards across the ink and gaps narrower than a word gap; the last inked column.
    const auto wortBis = [&](int x, int schritt) {
        for (int y = x + schritt, luecke = 0; y >= 0 && y < breite && luecke < 0.75 * engster; y += schritt) {
            luecke = tintig(y) ? 0 : luecke + 1;
            if (tintig(y)) x = y;
        }
        return x;
    };
    const auto glyph = [&](int x, int schritt, Seite& seite) {
        while (tintig(x + schritt)) x += schritt;
        int luecke = 0;
        for (int y = x + schritt; y >= 0 && y < breite && !tintig(y); y += schritt) ++luecke;
        seite.schnitt = kante(x, schritt);
        seite.wortabstand = luecke >= 0.75 * engster;
        seite.wortende = kante(wortBis(x, schritt), schritt);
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
    // Per character whether it stays.
    std::vector<bool> bleibt(zeile.zeichen.size(), true);
    const auto mitte = [](const Wort& w) { return (w.links + w.rechts) / 2; };
    const auto schneiden = [&](const Wort& wort, const Seite& seite, bool links) {
        if (!seite.schnitt) return;
        const bool ueberDemGlyph = links ? mitte(wort) <= *seite.schnitt : mitte(wort) >= *seite.schnitt;
        if (seite.wortabstand && !ueberDemGlyph) return;
        for (std::size_t k = wort.von; k < wort.bis; ++k) {
            const auto& z = zeile.zeichen[k];
            // A character beyond the cut word's ink, where the engine read no blank before it.
            const bool dahinter = seite.wortende && z.mitteX && (links ? *z.mitteX > *seite.wortende : *z.mitteX < *seite.wortende);
            if (!dahinter) bleibt[k] = false;
        }
    };
    if (!liste.empty()) {
        schneiden(liste.front(), seiten.links, true);
        schneiden(liste.back(), seiten.rechts, false);
    }
    if (std::all_of(bleibt.begin(), bleibt.end(), [](bool b) { return b; })) return zeile;
    // The kept characters of each word, each run of them a word of its own.
    ErkannteZeile ergebnis{{}, zeile.box, {}};
    for (const Wort& wort : liste) {
        bool neu = true;
        for (std::size_t k = wort.von; k < wort.bis; ++k) {
            if (!bleibt[k]) {
                neu = true;
                continue;
            }
            if (neu && !ergebnis.text.empty()) ergebnis.text += ' ';
            neu = false;
            ErkanntesZeichen z = zeile.zeichen[k];
            const std::string_view text = std::string_view(zeile.text).substr(z.von, z.bis - z.von);
            z.von = ergebnis.text.size();
            z.bis = z.von + text.size();
            ergebnis.text += text;
            ergebnis.zeichen.push_back(z);
        }
    }
    return ergebnis;
}

}  // namespace scanner::Lupenregel
