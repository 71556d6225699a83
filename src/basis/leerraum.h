#pragma once
// White space that stays on one line. Many texts are trimmed of blanks and tabs while their
// line breaks keep their meaning; these helpers draw that line.

#include <string_view>

namespace basis {

// U+000A to U+000D, U+0085, U+2028 and U+2029.
bool istZeilenumbruch(char32_t c);
// Unicode white space that is not a line break: the tab and the space separators.
bool istBlank(char32_t c);
// The text without blanks (as above) at both ends; line breaks stay.
std::string_view blanksTrimmen(std::string_view utf8);

}  // namespace basis
