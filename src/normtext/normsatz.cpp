/*
 * Cuts styled wording into typeset pieces in two passes. The first pass analyses each block and
 * collects the bounds of the ranges it will need; these are then resolved together to places in
 * the run list, and the second pass slices the runs by that map. A range whose bounds were not
 * collected in the first pass would come out empty, so the two passes must cover the same ranges.
 */
#include "normtext/normsatz.h"

#include <algorithm>
#include <optional>
#include <set>

#include "basis/text.h"
#include "normtext/schlusszeichnung.h"

namespace normtext::Normsatz {

namespace {

// One prose block after its analysis: the body, the enumeration of the body (when it is one)
// and the lines of a signature block after it.
struct Prosa {
    Zeichenbereich rumpf;
    std::optional<std::vector<Absatzgliederung::Zeile>> gliederung;
    std::vector<Zeichenbereich> schlusszeilen;
};

using Analyse = std::variant<const Tabellenzeilen::Tabelle*, Prosa>;

// The lines count as an enumeration only if `istAufzaehlung` accepts them; nullopt makes the
// caller keep the range as running prose.
std::optional<std::vector<Absatzgliederung::Zeile>> aufzaehlung(const std::vector<std::string>& zeichen,
                                                                Zeichenbereich bereich) {
    auto zeilen = Absatzgliederung::gliedern(zeichen, bereich);
    if (!Absatzgliederung::istAufzaehlung(zeilen)) return std::nullopt;
    return zeilen;
}

// The signature block is split off first, so that the enumeration test sees only the body and the
// signatories' lines cannot influence it. Without a block the body is the whole range.
Prosa prosaAnalysieren(const std::vector<std::string>& zeichen, Zeichenbereich bereich) {
    Prosa p{bereich, std::nullopt, {}};
    if (auto fund = normtext::Schlusszeichnung::erkennen(zeichen, bereich)) {
        p.rumpf = fund->rumpf;
        p.schlusszeilen = std::move(fund->zeilen);
    }
    p.gliederung = aufzaehlung(zeichen, p.rumpf);
    return p;
}

void merken(std::set<std::size_t>& offsets, Zeichenbereich b) {
    offsets.insert(b.von);
    offsets.insert(b.bis);
}

// Resolves all offsets in one forward pass over the wording, so that cutting many cells or
// lines stays linear in the length of the wording.
Offsetkarte offsetkarte(const StilText& satz, const std::set<std::size_t>& offsets) {
    Offsetkarte karte;
    const std::string text = satz.reinerText();
    const basis::Positionen positionen(text);
    const auto& laeufe = satz.laeufe();
    std::size_t lauf = 0;
    std::size_t laufStart = 0;  // byte offset of the run's first byte in the whole text
    // The set yields the offsets in ascending order, which lets `lauf` and `laufStart` move
    // forward only.
    for (std::size_t o : offsets) {
        // An offset beyond the wording is clamped to its end, but stays in the map under its own
        // key.
        const std::size_t byte = positionen.byteVonZeichen(std::min(o, positionen.zeichenAnzahl()));
        // An offset on a run border belongs to the start of the following run, and empty runs are
        // passed over. With runs "ab" and "cd", offset 2 becomes run 1, byte 0, and offset 4
        // becomes run 2, byte 0, one past the last run.
        while (lauf < laeufe.size() && byte >= laufStart + laeufe[lauf].text.size()) {
            laufStart += laeufe[lauf].text.size();
            ++lauf;
        }
        karte[o] = Stelle{lauf, byte - laufStart};
    }
    return karte;
}

}  // namespace

StilText ausschnitt(const StilText& satz, Zeichenbereich bereich, const Offsetkarte& karte) {
    StilText out;
    auto von = karte.find(bereich.von);
    auto bis = karte.find(bereich.bis);
    if (von == karte.end() || bis == karte.end()) return out;
    const auto& laeufe = satz.laeufe();
    Stelle a = von->second;
    const Stelle b = bis->second;
    // With runs "ab" and "cd", the range 1 to 3 starts at run 0, byte 1 and ends at run 1, byte 1:
    // the first round takes "b", the second "c". An end at byte 0 of a run takes nothing from it,
    // and an inverted range gives empty text.
    while (a.lauf < laeufe.size() && (a.lauf < b.lauf || (a.lauf == b.lauf && a.byte < b.byte))) {
        const std::string_view lauf = laeufe[a.lauf].text;
        const std::size_t ende = a.lauf == b.lauf ? b.byte : lauf.size();
        out.anhaengen(lauf.substr(a.byte, ende - a.byte), laeufe[a.lauf].stil);
        a = Stelle{a.lauf + 1, 0};
    }
    return out;
}

std::vector<Stueck> zerlegen(const StilText& satz, const std::vector<std::string>& zeichen,
                             const std::vector<Tabellenzeilen::Block>& bloecke) {
    std::vector<Analyse> analysen;
    std::set<std::size_t> offsets;
    for (const auto& block : bloecke) {
        if (const auto* tabelle = std::get_if<Tabellenzeilen::Tabelle>(&block)) {
            // Only a pointer into `bloecke` is kept, so the blocks must outlive `analysen`.
            analysen.emplace_back(tabelle);
            for (const auto& zeile : tabelle->zeilen)
                for (const auto& zelle : zeile) merken(offsets, zelle);
            continue;
        }
        Prosa p = prosaAnalysieren(zeichen, std::get<Tabellenzeilen::Fliesstext>(block).bereich);
        merken(offsets, p.rumpf);
        if (p.gliederung)
            for (const auto& z : *p.gliederung) {
                merken(offsets, z.rumpf);
                if (z.marke) merken(offsets, *z.marke);
            }
        for (const auto& z : p.schlusszeilen) merken(offsets, z);
        analysen.emplace_back(std::move(p));
    }

    const Offsetkarte karte = offsetkarte(satz, offsets);
    auto teil = [&](Zeichenbereich b) { return ausschnitt(satz, b, karte); };

    std::vector<Stueck> stuecke;
    for (const auto& analyse : analysen) {
        if (const auto* tabelle = std::get_if<const Tabellenzeilen::Tabelle*>(&analyse)) {
            Tabelle t;
            for (const auto& zeile : (*tabelle)->zeilen) {
                auto& zellen = t.zeilen.emplace_back();
                for (const auto& zelle : zeile) zellen.push_back(teil(zelle));
            }
            stuecke.emplace_back(std::move(t));
            continue;
        }
        const Prosa& p = std::get<Prosa>(analyse);
        if (!p.rumpf.leer()) {
            if (p.gliederung) {
                Gegliedert g;
                for (const auto& z : *p.gliederung)
                    g.zeilen.push_back({z.art, z.marke ? teil(*z.marke) : StilText(), teil(z.rumpf)});
                stuecke.emplace_back(std::move(g));
            } else {
                stuecke.emplace_back(Fliesstext{teil(p.rumpf)});
            }
        }
        if (!p.schlusszeilen.empty()) {
            Schlusszeichnung s;
            for (const auto& z : p.schlusszeilen) s.zeilen.push_back(teil(z));
            stuecke.emplace_back(std::move(s));
        }
    }
    return stuecke;
}

std::vector<Stueck> stuecke(const StilText& satz) {
    const std::string text = satz.reinerText();
    const std::vector<std::string> zeichen = basis::zeichenListe(text);
    const auto bloecke = Tabellenzeilen::bloecke(text);
    if (bloecke.size() == 1) {
        if (const auto* prosa = std::get_if<Tabellenzeilen::Fliesstext>(&bloecke.front())) {
            // The common case: plain prose stays one piece, without any slicing.
            if (!normtext::Schlusszeichnung::erkennen(zeichen, prosa->bereich) &&
                !aufzaehlung(zeichen, prosa->bereich))
                return {Fliesstext{satz}};
        }
    }
    // Several blocks, a table, a signature block or an enumeration need the full cut; no block at
    // all gives an empty list.
    return zerlegen(satz, zeichen, bloecke);
}

}  // namespace normtext::Normsatz
