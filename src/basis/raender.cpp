/*
 * Narrows a view from the front, then from the back, without copying, so the result lives only as
 * long as the caller's bytes.
 */
#include "basis/raender.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace basis {

std::string_view ohneRaender(std::string_view utf8, bool (*istRand)(char32_t)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto laenge = static_cast<std::int32_t>(utf8.size());
    std::int32_t anfang = 0;
    while (anfang < laenge) {
        std::int32_t naechster = anfang;
        UChar32 c = 0;
        U8_NEXT(bytes, naechster, laenge, c);
        // ICU sets `c` below 0 for an ill-formed sequence.
        if (c < 0 || !istRand(static_cast<char32_t>(c))) break;
        anfang = naechster;
    }
    std::int32_t ende = laenge;
    while (ende > anfang) {
        std::int32_t start = ende;
        UChar32 c = 0;
        // Bounded by `anfang`, the step back never re-enters what the front loop cut.
        U8_PREV(bytes, anfang, start, c);
        if (c < 0 || !istRand(static_cast<char32_t>(c))) break;
        ende = start;
    }
    return utf8.substr(static_cast<std::size_t>(anfang), static_cast<std::size_t>(ende - anfang));
}

}  // namespace basis
