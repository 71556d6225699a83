#pragma once
// Helpers for texts held as lists of user-perceived characters (each a UTF-8 string), the
// form in which the norm text analysis walks its texts so that positions are plain offsets.

#include "basis/text.h"
#include "normtext/zeichenbereich.h"

#include <string>
#include <string_view>
#include <vector>

namespace normtext {

// The characters of a half-open range (clamped to the list), joined into one text.
std::string zusammenfuegen(const std::vector<std::string>& zeichen, Zeichenbereich bereich);

// A stretch of a character list joined into one text, with the way back from byte offsets in
// that text (such as the results of a regular expression) to positions in the list.
struct Ausschnitt {
    std::string text;
    Zeichenbereich bereich;                // where the stretch lies in the list
    std::vector<std::size_t> byteAnfaenge;  // byte offset of each character in `text`, plus the end

    // The list position of the character that holds the byte; past the end gives the end.
    std::size_t zeichenVonByte(std::size_t byte) const;
};
Ausschnitt ausschneiden(const std::vector<std::string>& zeichen, Zeichenbereich bereich);

// The characters that cover bytes [von, bis) of the text of `pos`; a bound inside a
// character widens the range to that whole character.
Zeichenbereich umschliessendeZeichen(const basis::Positionen& pos, std::size_t von, std::size_t bis);

// A character whose first code point breaks a line (U+000A to U+000D, U+0085, U+2028, U+2029).
bool istZeilenumbruch(std::string_view zeichen);

// A single ASCII character, for the many rules that look for exactly one of them.
inline bool istAscii(std::string_view zeichen, char c) { return zeichen.size() == 1 && zeichen[0] == c; }
inline bool istAsciiZiffer(std::string_view zeichen) {
    return zeichen.size() == 1 && zeichen[0] >= '0' && zeichen[0] <= '9';
}
inline bool istAsciiKlein(std::string_view zeichen) {
    return zeichen.size() == 1 && zeichen[0] >= 'a' && zeichen[0] <= 'z';
}

}  // namespace normtext
