#pragma once
// Where the user-perceived characters (grapheme clusters) of a UTF-8 text begin. Gives the same
// boundaries as ICU's character break iterator, but decides the common case locally: between two
// code points that neither join nor extend each other (letters, digits, punctuation, line breaks)
// there is always a boundary, so only stretches with combining marks, emoji sequences, Hangul
// syllables or regional indicators go to ICU. Latin-script text is split many times faster so.

#include <cstddef>
#include <string_view>
#include <vector>

namespace basis {

// The byte offset of each character's first byte, followed by the text's length ([0] for "").
// Invalid UTF-8 is read as U+FFFD, one character per ill-formed sequence.
std::vector<std::size_t> zeichenAnfaenge(std::string_view utf8);

// The number of user-perceived characters.
std::size_t zeichenZaehlen(std::string_view utf8);

}  // namespace basis
