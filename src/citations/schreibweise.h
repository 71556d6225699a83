#pragma once
// Case forms of words as the law vocabularies compare them. Law words are mostly ASCII, and
// these helpers spare them the trip through ICU.

#include <string>
#include <string_view>

namespace citations::NormParser {

bool istAscii(std::string_view text);
// Full upper case ("ß" becomes "SS").
std::string gross(std::string_view text);
// Lower case with "ß" written "ss", the form in which written-out names are compared.
std::string falten(std::string_view text);

}  // namespace citations::NormParser
