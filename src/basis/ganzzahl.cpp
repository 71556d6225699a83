#include "basis/ganzzahl.h"

#include <charconv>

namespace basis {

std::optional<std::int64_t> ganzzahlLesen(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a "-" of its own; "+-5" is no number.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int64_t wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

}  // namespace basis
