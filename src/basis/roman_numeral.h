#pragma once
// Roman numerals as German citations write them (SGB IX, Art. 3 Abs. II): a lenient reader
// that also takes non-canonical forms such as IIII, and a writer of the canonical form.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace basis::RomanNumeral {

// Upper-case numeral letter → value; only I, V, X, L, C, D and M count.
const std::map<char32_t, std::int64_t>& letterValues();

// Reads the text from right to left, subtracting a letter worth less than the largest one
// already met and adding any other. Lower case is accepted; any other character, the
// empty text and a sum below 1 give nothing.
std::optional<std::int64_t> parse(std::string_view text);

// The canonical numeral (1994 → "MCMXCIV"); zero and negative numbers give "".
std::string format(std::int64_t zahl);

}  // namespace basis::RomanNumeral
