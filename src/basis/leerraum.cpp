#include "basis/leerraum.h"

#include "basis/text.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace basis {

bool istZeilenumbruch(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool istBlank(char32_t c) {
    return istLeerraum(c) && !istZeilenumbruch(c);
}

std::string_view blanksTrimmen(std::string_view utf8) {
    // An ill-formed sequence decodes as negative and so is never a blank: it stays in the text.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto laenge = static_cast<std::int32_t>(utf8.size());
    std::int32_t anfang = 0;
    while (anfang < laenge) {
        std::int32_t naechster = anfang;
        UChar32 c = 0;
        U8_NEXT(bytes, naechster, laenge, c);
        if (c < 0 || !istBlank(static_cast<char32_t>(c))) break;
        anfang = naechster;
    }
    std::int32_t ende = laenge;
    while (ende > anfang) {
        std::int32_t start = ende;
        UChar32 c = 0;
        U8_PREV(bytes, anfang, start, c);
        if (c < 0 || !istBlank(static_cast<char32_t>(c))) break;
        ende = start;
    }
    return utf8.substr(static_cast<std::size_t>(anfang), static_cast<std::size_t>(ende - anfang));
}

}  // namespace basis
