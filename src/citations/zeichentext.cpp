/*
 * Splits a UTF-8 text into characters once and packs each into one 32-bit word: the first code
 * point in the low 21 bits, above it a flag for a lone code point and the class bits. After
 * construction the class tests and run searches read these words, and the bytes serve only to hand
 * out parts of the text. The object keeps a view, so the caller's text must outlive it. The run
 * tables are filled on first need, inside const methods.
 */
#include "citations/zeichentext.h"

#include "basis/text.h"
#include "basis/zeichengrenzen.h"
#include "basis/zeichenklasse.h"

#include <unicode/utf8.h>

#include <array>

namespace citations {
namespace {

// Walking a run directly is cheaper than any table for the short words of real text; only a
// run longer than this is looked up, so that no run is walked again and again.
constexpr std::size_t kurzerLauf = 48;

}  // namespace

std::uint32_t Zeichentext::klassenBits(char32_t c) {
    return (basis::istBuchstabe(c) ? buchstabeBit : 0) | (basis::istNumerisch(c) ? numerischBit : 0) |
           (basis::istLeerraum(c) ? leerraumBit : 0) | (basis::istGross(c) ? grossBit : 0) |
           (basis::istKlein(c) ? kleinBit : 0);
}

Zeichentext::Zeichentext(std::string_view text) : text_(text), anfaenge_(basis::zeichenAnfaenge(text)) {
    // The classes of the first 256 code points are asked for so often that they are kept.
    static const std::array<std::uint32_t, 256> latin1 = [] {
        std::array<std::uint32_t, 256> tabelle{};
        for (char32_t c = 0; c < 256; ++c) {
            tabelle[c] = klassenBits(c);
        }
        return tabelle;
    }();

    anzahl_ = anfaenge_.size() - 1;
    info_ = std::make_unique_for_overwrite<std::uint32_t[]>(anzahl_);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t i = 0; i < anzahl_; ++i) {
        std::size_t von = anfaenge_[i];
        const std::size_t bis = anfaenge_[i + 1];
        if (bis == von + 1 && bytes[von] < 0x80) {
            info_[i] = latin1[bytes[von]] | bytes[von] | einzelnBit;
            continue;
        }
        // Both branches move von behind the first code point. If it then equals bis, the character
        // holds nothing more; an "e" followed by a combining accent stops short of bis and gets no
        // einzelnBit, so ist() does not take it for a plain "e".
        UChar32 c = bytes[von];
        if (c < 0x80) {
            ++von;
        } else {
            U8_NEXT(bytes, von, bis, c);
            // A malformed sequence decodes to a negative value, whose high bits would spill into
            // the flag and the classes.
            if (c < 0) c = 0xFFFD;
        }
        const char32_t code = static_cast<char32_t>(c);
        const std::uint32_t klassen = code < 256 ? latin1[code] : klassenBits(code);
        info_[i] = code | klassen | (von == bis ? einzelnBit : 0);
    }
}

std::string_view Zeichentext::teil(std::size_t von, std::size_t bis) const {
    const std::size_t a = position(von);
    // A reversed range is treated as empty, because the unsigned difference below would wrap
    // around.
    const std::size_t b = position(bis < von ? von : bis);
    return text_.substr(a, b - a);
}

bool Zeichentext::gehoertZu(Lauf lauf, std::size_t i) const {
    if (buchstabe(i) || ist(i, U'-')) return true;
    if (lauf == Lauf::buchstabenStrich) return false;
    if (numerisch(i)) return true;
    return lauf == Lauf::kuerzel && (ist(i, U'/') || ist(i, U'.'));
}

bool Zeichentext::schlusszeichen(std::size_t i, bool auchPunkt) const {
    return ist(i, U'-') || (auchPunkt && ist(i, U'.'));
}

std::size_t Zeichentext::laufEnde(Lauf lauf, std::size_t i) const {
    std::size_t j = i;
    const std::size_t grenze = i + kurzerLauf < anzahl() ? i + kurzerLauf : anzahl();
    while (j < grenze && gehoertZu(lauf, j)) ++j;
    // The table is needed only when all 48 characters walked belong to the run and the next one
    // does too.
    if (j < grenze || j == anzahl() || !gehoertZu(lauf, j)) return j;
    return laufTabelle(lauf)[i];
}

std::size_t Zeichentext::ohneSchluss(std::size_t von, std::size_t ende, bool auchPunkt) const {
    std::size_t j = ende;
    // The difference is unsigned, so von must not lie behind ende.
    const std::size_t grenze = ende - von > kurzerLauf ? ende - kurzerLauf : von;
    while (j > grenze && schlusszeichen(j - 1, auchPunkt)) --j;
    if (j > grenze || j == von || !schlusszeichen(j - 1, auchPunkt)) return j;
    const std::size_t anfang = schlussTabelle(auchPunkt)[ende];
    // The run of signs may begin before von, and the result must not.
    return anfang > von ? anfang : von;
}

const std::vector<std::size_t>& Zeichentext::laufTabelle(Lauf lauf) const {
    auto& tabelle = laufTabellen_[static_cast<int>(lauf)];
    // A built table has at least one entry, even for an empty text, so an empty one is not built
    // yet.
    if (tabelle.empty()) {
        tabelle.resize(anzahl() + 1);
        tabelle[anzahl()] = anzahl();
        // Filled from the back, so that each entry can copy the end its right neighbour already
        // knows.
        for (std::size_t i = anzahl(); i-- > 0;) tabelle[i] = gehoertZu(lauf, i) ? tabelle[i + 1] : i;
    }
    return tabelle;
}

const std::vector<std::size_t>& Zeichentext::schlussTabelle(bool auchPunkt) const {
    // Entry e: where the run of trailing signs that ends at e begins.
    auto& tabelle = schlussTabellen_[auchPunkt ? 1 : 0];
    if (tabelle.empty()) {
        tabelle.resize(anzahl() + 1);
        tabelle[0] = 0;
        for (std::size_t e = 1; e <= anzahl(); ++e) {
            tabelle[e] = schlusszeichen(e - 1, auchPunkt) ? tabelle[e - 1] : e;
        }
    }
    return tabelle;
}

}  // namespace citations
