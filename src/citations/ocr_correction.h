#pragma once
// Repairs of the typical misreadings of text recognition in German citations, applied to each
// recognised line before the citation parser reads it: a "§" read as "8", "&", "$", "S" or "5",
// a "§§" read as "§" plus such a character, Roman numerals read as "|" or "l" or glued to the
// paragraph number as a digit run, and Roman numerals after designator words.
// Typed and pasted text is not repaired.

#include <string>
#include <string_view>

namespace citations::OCRCorrection {

// Runs the five repairs in their fixed order, each on the result of the one before. Never fails;
// a text without anything to repair comes back unchanged.
std::string correct(std::string_view text);

}  // namespace citations::OCRCorrection
