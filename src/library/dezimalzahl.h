#pragma once
// Whole numbers written as text in the library's manifest and state.

#include <cstdint>
#include <optional>
#include <string_view>

namespace library {

// An optional "+" or "-" followed by one or more ASCII digits, fitting into 64 bits; anything
// else (blanks, letters, an empty text) gives nothing.
std::optional<std::int64_t> dezimalzahl(std::string_view text);

}  // namespace library
