/*
 * Answers class questions about single code points from ICU's property tables, and the same
 * questions about characters given as UTF-8 text. The text versions decode the first code point
 * and hand it to the code point version, so both give the same answer. Empty text belongs to no
 * class.
 */
#include "basis/zeichenklasse.h"

#include "basis/text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace basis {
namespace {

// The first code point of a UTF-8 text; invalid or empty text gives U+FFFD / nothing.
bool ersterCodepunkt(std::string_view zeichen, char32_t& c) {
    if (zeichen.empty()) return false;
    int32_t i = 0;
    UChar32 cp = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(zeichen.data()), i, static_cast<int32_t>(zeichen.size()), cp);
    // U8_NEXT reports a malformed sequence as a negative value, which must be replaced before the
    // cast to an unsigned type.
    c = cp < 0 ? U'\uFFFD' : static_cast<char32_t>(cp);
    return true;
}

template <typename Test>
bool ersterCodepunktIst(std::string_view zeichen, Test test) {
    char32_t c = 0;
    // The test runs only if a code point was read; for empty text c holds just its initial zero.
    return ersterCodepunkt(zeichen, c) && test(c);
}

}  // namespace

bool istBuchstabe(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

bool istNumerisch(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool istGross(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }
bool istKlein(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE); }

// The lambda selects the code point overload; the bare function name would be ambiguous as a
// template argument.
bool istBuchstabe(std::string_view zeichen) { return ersterCodepunktIst(zeichen, [](char32_t c) { return istBuchstabe(c); }); }
bool istNumerisch(std::string_view zeichen) { return ersterCodepunktIst(zeichen, [](char32_t c) { return istNumerisch(c); }); }
bool istGross(std::string_view zeichen) { return ersterCodepunktIst(zeichen, [](char32_t c) { return istGross(c); }); }
bool istKlein(std::string_view zeichen) { return ersterCodepunktIst(zeichen, [](char32_t c) { return istKlein(c); }); }
bool istLeerraum(std::string_view zeichen) {
    return ersterCodepunktIst(zeichen, [](char32_t c) { return istLeerraum(c); });
}

}  // namespace basis
