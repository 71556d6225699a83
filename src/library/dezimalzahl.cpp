/*
 * Accepts or rejects the text character by character first and only then converts it to a signed
 * 64-bit number.
 */
#include "library/dezimalzahl.h"

#include <algorithm>
#include <charconv>

namespace library {

std::optional<std::int64_t> dezimalzahl(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const std::string_view ziffern = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (ziffern.empty() || !std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Digits alone do not guarantee a fit: 9223372036854775808 sets the error code and gives
    // nothing.
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

}  // namespace library
