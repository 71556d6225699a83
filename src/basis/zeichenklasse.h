#pragma once
// Unicode character classes as citation readers see them. A user-perceived character
// (a grapheme cluster, given as its UTF-8 text) belongs to the class of its first code point,
// so "a" followed by a combining diaeresis is a lower-case letter.

#include <string_view>

namespace basis {

// Alphabetic characters of any script (ä, ß, é, Greek, Cyrillic …).
bool istBuchstabe(char32_t c);
// Characters with a numeric value: decimal digits of any script, superscript digits, ½ …
bool istNumerisch(char32_t c);
// Cased letters in upper or in lower case.
bool istGross(char32_t c);
bool istKlein(char32_t c);

bool istBuchstabe(std::string_view zeichen);
bool istNumerisch(std::string_view zeichen);
bool istGross(std::string_view zeichen);
bool istKlein(std::string_view zeichen);
bool istLeerraum(std::string_view zeichen);

}  // namespace basis
