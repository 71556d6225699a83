/*
 * Decides where a paragraph's text breaks into sub-paragraphs, working on the lines that
 * Absatzgliederung::gliedern delivers. A first pass flags groups of plain lines that sit inside a
 * running list; a second starts a new range at an unflagged plain line that opens a sentence after
 * a line that closed one. Both passes need the same character list and lines, because flags are
 * matched by line index and ranges are offsets into that list.
 */
#include "normtext/unterabsaetze.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "normtext/hochstellung.h"
#include "normtext/zeichenliste.h"

#include <array>
#include <optional>

namespace normtext::Unterabsaetze {
namespace {

using Absatzgliederung::Art;
using Absatzgliederung::Zeile;

bool beginntMitStrich(std::string_view marke) {
    for (std::string_view strich : {"—", "–", "-", "•"}) {
        // substr stops at the marker's end, so a shorter or empty marker simply does not match.
        if (marke.substr(0, strich.size()) == strich) return true;
    }
    return false;
}

// Markers with which a list starts afresh rather than going on.
bool istListenanfang(std::string_view marke) {
    return marke == "1." || marke == "a)" || marke == "aa)" || marke == "aaa)" || marke == "i)";
}

std::optional<std::size_t> letztesSichtbares(const std::vector<std::string>& z, Zeichenbereich bereich) {
    for (std::size_t i = bereich.bis; i > bereich.von; --i) {
        if (!basis::istLeerraum(z[i - 1])) return i - 1;
    }
    return std::nullopt;
}

// Characters that may follow the full stop of a sentence: quotes, footnote signs, sentence numbers.
bool istNachsatzzeichen(std::string_view z) {
    static constexpr std::array<std::string_view, 11> zeichen{"“", "”", "\"", "«", "»", "'", "´", "*", "⁾", "[", "]"};
    for (auto s : zeichen) {
        if (s == z) return true;
    }
    return basis::istLeerraum(z) || Hochstellung::istHochziffer(z);
}

// Walks back over closing quotes, footnote signs and blanks; the first other character alone
// decides. A body that is empty or holds nothing else gives false.
bool endetMitSatzzeichen(const std::vector<std::string>& z, Zeichenbereich rumpf) {
    for (std::size_t i = rumpf.bis; i > rumpf.von; --i) {
        if (istNachsatzzeichen(z[i - 1])) continue;
        return z[i - 1] == "." || z[i - 1] == "?" || z[i - 1] == "!";
    }
    return false;
}

// The first character that is neither blank nor a raised digit decides: "¹Die" opens a sentence,
// "die" or "3 Tage" does not.
bool beginntSatz(const std::vector<std::string>& z, Zeichenbereich zeile) {
    for (std::size_t i = zeile.von; i < zeile.bis; ++i) {
        if (basis::istLeerraum(z[i]) || Hochstellung::istHochziffer(z[i])) continue;
        return (basis::istBuchstabe(z[i]) && basis::istGross(z[i])) || z[i] == "§" || z[i] == "„" || z[i] == "\"";
    }
    return false;
}

}  // namespace

// Levels come from the line's column and must lie in 1 to 4. Neighbouring plain lines share one
// flag, decided by the list item that directly follows the group.
std::vector<bool> fortsetzungszeilen(const std::vector<std::string>& zeichen, const std::vector<Zeile>& zeilen) {
    std::vector<bool> flaggen(zeilen.size(), false);
    // The marker last seen at each level 1 to 4 (index 0 unused).
    std::array<std::optional<std::string>, 5> zuletzt;
    auto vergessenAb = [&](int ebene) {
        for (int e = ebene; e <= 4; ++e) zuletzt[static_cast<std::size_t>(e)].reset();
    };

    for (std::size_t i = 0; i < zeilen.size();) {
        const Zeile& zeile = zeilen[i];
        if (zeile.art.fall == Art::Fall::punkt) {
            int ebene = *zeile.art.spalte();
            zuletzt[static_cast<std::size_t>(ebene)] = zusammenfuegen(zeichen, *zeile.marke);
            // A new item ends the lists nested below it: an "a)" one level under "1." is forgotten
            // at "2.".
            vergessenAb(ebene + 1);
            ++i;
            continue;
        }
        if (zeile.art.fall == Art::Fall::absatz) {
            vergessenAb(1);
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < zeilen.size() && zeilen[ende].art.fall == Art::Fall::text) ++ende;

        bool fortsetzung = false;
        auto letztes = letztesSichtbares(zeichen, zeilen[ende - 1].rumpf);
        // A colon announces a new list, so the items after it do not continue the old one.
        bool mitDoppelpunkt = letztes && zeichen[*letztes] == ":";
        if (ende < zeilen.size() && !mitDoppelpunkt) {
            const Zeile& naechste = zeilen[ende];
            if (naechste.art.fall == Art::Fall::punkt && naechste.marke) {
                const auto& vorher = zuletzt[static_cast<std::size_t>(*naechste.art.spalte())];
                std::string marke = zusammenfuegen(zeichen, *naechste.marke);
                // With "1." remembered on the same level, "2." continues the list, while a second
                // "1." or an "a)" starts another. Dash items can repeat the same marker, so a
                // remembered dash is enough.
                if (vorher) fortsetzung = beginntMitStrich(*vorher) || (marke != *vorher && !istListenanfang(marke));
            }
        }
        // Plain text outside a list ends every open one; otherwise a later group could be joined
        // to markers from before it.
        if (!fortsetzung) vergessenAb(1);
        for (std::size_t k = i; k < ende; ++k) flaggen[k] = fortsetzung;
        i = ende;
    }
    return flaggen;
}

std::vector<Zeichenbereich> bereiche(std::string_view text) { return bereiche(basis::zeichenListe(text)); }

std::vector<Zeichenbereich> bereiche(const std::vector<std::string>& zeichen) {
    auto zeilen = Absatzgliederung::gliedern(zeichen);
    auto fortsetzung = fortsetzungszeilen(zeichen, zeilen);

    std::vector<std::size_t> anfaenge{0};
    for (std::size_t k = 1; k < zeilen.size(); ++k) {
        const Zeile& zeile = zeilen[k];
        if (zeile.art.fall != Art::Fall::text || fortsetzung[k]) continue;
        if (endetMitSatzzeichen(zeichen, zeilen[k - 1].rumpf) && beginntSatz(zeichen, zeile.rumpf)) {
            anfaenge.push_back(zeile.rumpf.von);
        }
    }
    std::vector<Zeichenbereich> ergebnis;
    for (std::size_t k = 0; k < anfaenge.size(); ++k) {
        // Each range ends where the next begins, so whatever lies between two line bodies falls to
        // the earlier one.
        ergebnis.push_back({anfaenge[k], k + 1 < anfaenge.size() ? anfaenge[k + 1] : zeichen.size()});
    }
    return ergebnis;
}

}  // namespace normtext::Unterabsaetze
