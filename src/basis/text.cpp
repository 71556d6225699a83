/*
 * Converts text between UTF-8, UTF-16 and code points, changes its case, normalises and trims it,
 * and maps positions between its units. Case mapping and normalisation take a round trip through
 * an ICU string. The code point loops share one decoder, so malformed bytes advance all of them by
 * the same amount. Positionen fills its sorted offset tables once in the constructor, and its
 * lookups then only index or binary-search them.
 */
#include "basis/text.h"

#include "basis/raender.h"
#include "basis/zeichengrenzen.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace basis {
namespace {

// The length is passed explicitly as a 32-bit number, so NUL bytes inside the text survive and the
// text must stay below 2 GiB.
icu::UnicodeString alsUnicode(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string alsUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Decodes one code point; an ill-formed sequence yields U+FFFD, the same way the
// character boundaries read it.
char32_t naechsterCodepunkt(std::string_view s, std::size_t& i) {
    UChar32 c = 0;
    // U8_NEXT moves i past at least one byte even on malformed input, which is what ends the
    // callers' loops. The caller must ensure that i is below the size.
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, s.size(), c);
    return c < 0 ? 0xFFFD : static_cast<char32_t>(c);
}

}  // namespace

std::u16string zuUtf16(std::string_view utf8) {
    auto u = alsUnicode(utf8);
    return std::u16string(reinterpret_cast<const char16_t*>(u.getBuffer()), static_cast<std::size_t>(u.length()));
}

std::string zuUtf8(std::u16string_view utf16) {
    icu::UnicodeString u(utf16.data(), static_cast<int32_t>(utf16.size()));
    return alsUtf8(u);
}

std::u32string zuUtf32(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(naechsterCodepunkt(utf8, i));
    return out;
}

// The lead byte holds the length mark and the top bits, and each further byte holds six bits.
// U+00E4 gives C3 A4, and U+20AC gives E2 82 AC. The branches look only at magnitude, so the
// caller must pass a valid code point.
std::string zuUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string zuUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t c : utf32) out += zuUtf8(c);
    return out;
}

std::string gueltigesUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t start = i;
        char32_t c = naechsterCodepunkt(bytes, i);
        // A U+FFFD that was already in the input takes the copying branch, so valid text comes
        // back byte for byte. A single stray byte grows to three: 61 FF 62 becomes 61 EF BF BD 62.
        if (c == 0xFFFD && !(i - start == 3 && bytes.substr(start, 3) == "\xEF\xBF\xBD")) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(bytes.substr(start, i - start));
        }
    }
    return out;
}

std::string gross(std::string_view utf8) {
    auto u = alsUnicode(utf8);
    // The root locale keeps the result independent of the user's language; under Turkish rules "i"
    // would become a dotted capital. The length can change, so offsets taken before do not fit the
    // result.
    u.toUpper(icu::Locale::getRoot());
    return alsUtf8(u);
}

std::string klein(std::string_view utf8) {
    auto u = alsUnicode(utf8);
    u.toLower(icu::Locale::getRoot());
    return alsUtf8(u);
}

std::string nfc(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(status);
    // If ICU fails here or while normalising, the caller gets the text back unchanged rather than
    // empty. The instance belongs to ICU and must not be deleted.
    if (U_FAILURE(status)) return std::string(utf8);
    auto u = alsUnicode(utf8);
    auto out = n->normalize(u, status);
    return U_FAILURE(status) ? std::string(utf8) : alsUtf8(out);
}

bool istLeerraum(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

std::string trimmen(std::string_view utf8) {
    return std::string(ohneRaender(utf8, [](char32_t c) { return istLeerraum(c); }));
}

// Two tables run in parallel, so one index means the same code point in both. For "aä😀" the byte
// table is 0, 1, 3, 7 and the UTF-16 table 0, 1, 2, 4.
Positionen::Positionen(std::string_view utf8) : text_(utf8) {
    // Code point table: byte and UTF-16 offset of each code point.
    codepunktByte_.reserve(utf8.size() + 1);
    utf16Start_.reserve(utf8.size() + 1);
    std::size_t einheiten = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        codepunktByte_.push_back(i);
        utf16Start_.push_back(einheiten);
        char32_t c = naechsterCodepunkt(utf8, i);
        // Code points from 0x10000 on need a surrogate pair in UTF-16.
        einheiten += c >= 0x10000 ? 2 : 1;
    }
    // The closing entry exists even for empty text, so back() and size() - 1 are valid in the
    // lookups.
    codepunktByte_.push_back(utf8.size());
    utf16Start_.push_back(einheiten);

    zeichenStart_ = zeichenAnfaenge(utf8);
}

std::size_t Positionen::byteVonZeichen(std::size_t zeichen) const {
    return zeichenStart_[std::min(zeichen, zeichenStart_.size() - 1)];
}

std::size_t Positionen::zeichenVonByte(std::size_t byte) const {
    if (byte >= text_.size()) return zeichenAnzahl();
    // Finds the first character that starts after the byte; the one before it contains the byte.
    // With starts 0, 3, 4, byte 2 gives character 0.
    auto it = std::upper_bound(zeichenStart_.begin(), zeichenStart_.end(), byte);
    return static_cast<std::size_t>(it - zeichenStart_.begin()) - 1;
}

std::size_t Positionen::utf16VonByte(std::size_t byte) const {
    if (byte >= text_.size()) return utf16Start_.back();
    // A byte in the middle of a code point yields the UTF-16 offset at which that code point
    // starts.
    auto it = std::upper_bound(codepunktByte_.begin(), codepunktByte_.end(), byte);
    return utf16Start_[static_cast<std::size_t>(it - codepunktByte_.begin()) - 1];
}

std::size_t Positionen::byteVonUtf16(std::size_t einheit) const {
    if (einheit >= utf16Start_.back()) return text_.size();
    // The index found in one table is used in the other. The second half of a surrogate pair leads
    // back to the first byte of its code point.
    auto it = std::upper_bound(utf16Start_.begin(), utf16Start_.end(), einheit);
    return codepunktByte_[static_cast<std::size_t>(it - utf16Start_.begin()) - 1];
}

std::string_view Positionen::zeichen(std::size_t i) const {
    return teil(i, i + 1);
}

std::string_view Positionen::teil(std::size_t von, std::size_t bis) const {
    std::size_t a = byteVonZeichen(von);
    // Raising the end to at least the start makes a reversed range empty; otherwise b - a would
    // wrap around. Past the end both offsets clamp to the text length, which also gives an empty
    // view.
    std::size_t b = byteVonZeichen(std::max(von, bis));
    return text_.substr(a, b - a);
}

std::size_t zeichenAnzahl(std::string_view utf8) {
    return zeichenZaehlen(utf8);
}

std::vector<std::string> zeichenListe(std::string_view utf8) {
    Positionen p(utf8);
    std::vector<std::string> out;
    out.reserve(p.zeichenAnzahl());
    // The views point into the caller's text, and emplace_back copies each into a string of its
    // own.
    for (std::size_t i = 0; i < p.zeichenAnzahl(); ++i) out.emplace_back(p.zeichen(i));
    return out;
}

}  // namespace basis
