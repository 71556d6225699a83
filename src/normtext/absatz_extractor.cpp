/*
 * Finds the paragraph markers with one shared pattern, cuts the text at them and sorts the pieces
 * into cited and other paragraphs. The position given to a paragraph when the text is cut is its
 * identity from then on: citations are resolved to it, and it tells which paragraphs come before
 * the first cited one.
 */
#include "normtext/absatz_extractor.h"

#include "basis/ganzzahl.h"
#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"

#include <algorithm>
#include <set>

namespace normtext::AbsatzExtractor {
namespace {

// A number in parentheses at the start of the text or of a line; group 1 is the designation.
const basis::Regex& absatzmarke() {
    // `\h*` takes blanks but no line break, because the match of a marker on the next line begins
    // with that break.
    static const basis::Regex muster(R"((?:^|\n)\((\d+[a-z]?)\)\h*)");
    return muster;
}

// The leading digits of a designation as a number; nothing when they are digits of another
// script or too large.
std::optional<std::int64_t> fuehrendeZahl(std::string_view bezeichnung) {
    std::string ziffern;
    for (char32_t c : basis::zuUtf32(bezeichnung)) {
        if (!basis::istNumerisch(c)) break;
        if (c < U'0' || c > U'9') return std::nullopt;
        ziffern += static_cast<char>(c);
    }
    return basis::ganzzahlLesen(ziffern);
}

// The designation as written is tried first, ignoring case, so "2A" finds "2a". Only then is it
// read as a number, so that "02" finds "2". If a designation occurs twice in the text, the first
// one is taken.
std::optional<std::int64_t> gesuchterAbsatz(const std::vector<Absatz>& liste, std::string_view gewuenscht) {
    std::string_view bezeichnung = basis::blanksTrimmen(gewuenscht);
    if (bezeichnung.empty()) return std::nullopt;
    std::string klein = basis::klein(bezeichnung);
    for (const auto& a : liste) {
        if (basis::klein(a.bezeichnung) == klein) return a.id;
    }
    if (auto zahl = basis::ganzzahlLesen(bezeichnung)) {
        std::string dezimal = std::to_string(*zahl);
        for (const auto& a : liste) {
            if (a.bezeichnung == dezimal) return a.id;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Absatz> absaetze(std::string_view text) {
    std::vector<Absatz> liste;
    auto marken = absatzmarke().alle(text);
    for (std::size_t k = 0; k < marken.size(); ++k) {
        const auto& marke = marken[k];
        // In "Vor\n(1) A\n(2) B" the first match covers 3 to 8 and starts with the line break. The
        // paragraph therefore begins at 4 and ends at 9, where the next match starts, which gives
        // "(1) A" with the marker and "A" without.
        std::size_t anfang = marke.bereich().von;
        if (text[anfang] == '\n') ++anfang;
        std::size_t ende = k + 1 < marken.size() ? marken[k + 1].bereich().von : text.size();
        std::size_t rumpf = marke.bereich().bis;

        Absatz absatz;
        absatz.id = static_cast<std::int64_t>(liste.size());
        absatz.bezeichnung = std::string(marke.gruppe(1));
        // Without a usable number the position counted from 1 stands in.
        absatz.nummer = fuehrendeZahl(absatz.bezeichnung).value_or(static_cast<std::int64_t>(k + 1));
        absatz.text = basis::trimmen(text.substr(rumpf, ende - rumpf));
        absatz.fullText = basis::trimmen(text.substr(anfang, ende - anfang));
        liste.push_back(std::move(absatz));
    }
    return liste;
}

std::string vorspann(std::string_view text) {
    const auto erste = absatzmarke().suchen(text);
    if (!erste) return {};
    return basis::trimmen(text.substr(0, erste->bereich().von));
}

ExtractionResult extract(std::string_view text, const std::vector<std::string>& gewuenscht) {
    ExtractionResult ergebnis;
    ergebnis.fullText = std::string(text);
    auto liste = absaetze(text);
    if (liste.empty()) return ergebnis;
    ergebnis.hasAbsaetze = true;

    // A set, so that "2" and "02" select the same paragraph once.
    std::set<std::int64_t> gewaehlt;
    for (const auto& g : gewuenscht) {
        if (auto id = gesuchterAbsatz(liste, g)) gewaehlt.insert(*id);
    }
    // Going through the text rather than the citation keeps both lists in text order, whatever
    // order was asked for.
    for (auto& a : liste) {
        (gewaehlt.count(a.id) ? ergebnis.hervorgehoben : ergebnis.others).push_back(std::move(a));
    }
    if (!ergebnis.hervorgehoben.empty()) {
        std::int64_t erster = ergebnis.hervorgehoben.front().id;
        // Example: of four paragraphs only the third is cited, with id 2; the others have ids 0, 1
        // and 3, so the count is 2.
        ergebnis.anzahlDavor = std::count_if(ergebnis.others.begin(), ergebnis.others.end(),
                                             [&](const Absatz& a) { return a.id < erster; });
    }
    return ergebnis;
}

ExtractionResult extract(std::string_view text, const std::optional<std::string>& gewuenscht) {
    return extract(text, gewuenscht ? std::vector<std::string>{*gewuenscht} : std::vector<std::string>{});
}

}  // namespace normtext::AbsatzExtractor
