/*
 * Cuts a stretch of running text into the terms that a citation can count. The start is set behind
 * a defining phrase, the rest is split at commas, and each piece is split once more at a joining
 * word. All of this runs on byte offsets into a copy of the text with one blank added; only the
 * finished pieces are converted to character ranges.
 */
#include "normtext/begriffsliste.h"

#include "basis/regex.h"
#include "basis/text.h"

#include <unicode/utf8.h>

#include <array>
#include <optional>
#include <string>

namespace normtext::Begriffsliste {
namespace {

// Half-open byte range, not characters.
struct Stueck {
    std::size_t von;
    std::size_t bis;
};

// The order decides which phrase sets the start. The blanks on both sides keep a phrase from
// matching inside a longer word.
const std::array<basis::Regex, 7>& definitionsphrasen() {
    static const std::array<basis::Regex, 7> phrasen{
        basis::Regex(" gehoeren ", basis::Regex::ohneGrossKlein),
        basis::Regex(" gehören ", basis::Regex::ohneGrossKlein),
        basis::Regex(" sind ", basis::Regex::ohneGrossKlein),
        basis::Regex(" umfasst ", basis::Regex::ohneGrossKlein),
        basis::Regex(" umfassen ", basis::Regex::ohneGrossKlein),
        basis::Regex(" einschliesslich ", basis::Regex::ohneGrossKlein),
        basis::Regex(" einschließlich ", basis::Regex::ohneGrossKlein),
    };
    return phrasen;
}

// The code point at (or, going back, before) a byte offset; the offset moves past it.
char32_t codepunktAb(std::string_view text, std::size_t& i) {
    auto stelle = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), stelle, static_cast<int32_t>(text.size()), c);
    i = static_cast<std::size_t>(stelle);
    // Malformed UTF-8 comes back negative from ICU and is replaced by U+FFFD, which the trimming
    // does not drop.
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

// Needs an offset above 0; trimmen ensures this by testing that the piece is not empty.
char32_t codepunktVor(std::string_view text, std::size_t& i) {
    auto stelle = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, stelle, c);
    i = static_cast<std::size_t>(stelle);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

// Drops white space at the start and white space, ",", ";" and ":" at the end; nothing when
// no character is left.
std::optional<Stueck> trimmen(std::string_view text, Stueck s) {
    while (s.von < s.bis) {
        std::size_t naechster = s.von;
        if (!basis::istLeerraum(codepunktAb(text, naechster))) break;
        s.von = naechster;
    }
    while (s.bis > s.von) {
        std::size_t davor = s.bis;
        char32_t c = codepunktVor(text, davor);
        if (!(basis::istLeerraum(c) || c == U',' || c == U';' || c == U':')) break;
        s.bis = davor;
    }
    if (s.bis <= s.von) return std::nullopt;
    return s;
}

// The last occurrence of a joining word inside a piece, as a byte range of the text.
std::optional<Stueck> letztesBindewort(std::string_view text, Stueck s) {
    // "und" is tried first, so a piece that holds both words is cut at its last "und", even if an
    // "oder" follows.
    static const basis::Regex und(" und ", basis::Regex::ohneGrossKlein);
    static const basis::Regex oder(" oder ", basis::Regex::ohneGrossKlein);
    std::string_view teil = text.substr(s.von, s.bis - s.von);
    for (const basis::Regex* wort : {&und, &oder}) {
        auto treffer = wort->alle(teil);
        // Matches count from the start of the piece; adding s.von makes them offsets of the whole
        // text.
        if (!treffer.empty()) return Stueck{s.von + treffer.back().bereich().von, s.von + treffer.back().bereich().bis};
    }
    return std::nullopt;
}

}  // namespace

std::vector<Zeichenbereich> begriffe(const Ausschnitt& umfang) {
    // The added blank lets a phrase match at the very end of the stretch. Trimming removes it from
    // the last piece, so no offset beyond the original text reaches the conversion.
    std::string mitBlank = umfang.text + " ";
    std::size_t anfang = 0;
    for (const auto& phrase : definitionsphrasen()) {
        if (auto treffer = phrase.suchen(mitBlank)) {
            anfang = treffer->bereich().bis - 1;  // the blank that ends the phrase
            break;
        }
    }

    std::vector<Stueck> stuecke;
    auto aufnehmen = [&](Stueck s) {
        if (auto getrimmt = trimmen(mitBlank, s)) stuecke.push_back(*getrimmt);
    };
    std::size_t von = anfang;
    // Runs one step past the last byte so that the piece after the last comma is closed too.
    // Comparing bytes is sound because a comma byte cannot occur inside a multi-byte UTF-8
    // character.
    for (std::size_t i = anfang; i <= mitBlank.size(); ++i) {
        if (i < mitBlank.size() && mitBlank[i] != ',') continue;
        auto stueck = trimmen(mitBlank, {von, i});
        von = i + 1;
        // Blank pieces, as between two adjacent commas, are dropped and do not shift the count.
        if (!stueck) continue;
        // One cut per piece: "Messer, Äxte und Keulen." gives "Messer", "Äxte" and "Keulen." with
        // its full stop, while "A und B und C" gives "A und B" and "C".
        if (auto wort = letztesBindewort(mitBlank, *stueck)) {
            aufnehmen({stueck->von, wort->von});
            aufnehmen({wort->bis, stueck->bis});
        } else {
            stuecke.push_back(*stueck);
        }
    }

    std::vector<Zeichenbereich> ergebnis;
    for (auto s : stuecke) ergebnis.push_back({umfang.zeichenVonByte(s.von), umfang.zeichenVonByte(s.bis)});
    return ergebnis;
}

}  // namespace normtext::Begriffsliste
