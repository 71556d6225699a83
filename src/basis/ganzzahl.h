#pragma once
// Reading a text as a decimal integer the way stored and cited numbers are read throughout:
// the whole text is an optional "+" or "-" followed by ASCII digits and fits 64 bits.
// Digits of other scripts, blanks, a second sign and overflow give nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace basis {

std::optional<std::int64_t> ganzzahlLesen(std::string_view text);

}  // namespace basis
