#pragma once
// Punctuation clings to the words of citations ("BGB,", "(Abs."): readers strip it from both
// ends before they compare a word with their vocabularies.

#include <string_view>

namespace citations {

// The punctuation that most readers strip: . , ; : ( ) [ ]
inline constexpr std::string_view satzzeichen = ".,;:()[]";

// The text without any of the (ASCII) characters of `zeichen` at either end.
std::string_view ohneRandzeichen(std::string_view text, std::string_view zeichen = satzzeichen);

}  // namespace citations
