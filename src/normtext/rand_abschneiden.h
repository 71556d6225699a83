#pragma once
// Cutting unwanted characters off both ends of a word, for the rules that compare words
// without the punctuation or brackets around them.

#include <string>
#include <string_view>

namespace normtext {

// The text without the code points at its start and end for which `weg` holds.
std::string randAbschneiden(std::string_view text, bool (*weg)(char32_t));

}  // namespace normtext
