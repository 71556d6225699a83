/*
 * Sorts single code points into line breaks and blanks; trimming strips by the blank test, so it
 * stops at a line break.
 */
#include "basis/leerraum.h"

#include "basis/raender.h"
#include "basis/text.h"

namespace basis {

bool istZeilenumbruch(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool istBlank(char32_t c) {
    return istLeerraum(c) && !istZeilenumbruch(c);
}

std::string_view blanksTrimmen(std::string_view utf8) {
    return ohneRaender(utf8, [](char32_t c) { return istBlank(c); });
}

}  // namespace basis
