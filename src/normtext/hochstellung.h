#pragma once
// Raised and lowered characters of norm wording: sentence numbers are stored as superscript
// digits („¹Der … ²Die …“), footnote signs as „¹⁾“, chemical indices as subscript digits.

#include "normtext/stiltext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace normtext::Hochstellung {

// Every digit 0–9 replaced by its superscript (or subscript) form; all else unchanged.
std::string hochstellen(std::string_view text);
std::string tiefstellen(std::string_view text);

// One of the ten superscript digits ⁰ ¹ ² ³ ⁴ ⁵ ⁶ ⁷ ⁸ ⁹ (the parentheses ⁽ ⁾ are none).
bool istHochziffer(std::string_view zeichen);
// The plain digit of a superscript digit, "(" for "⁽", ")" for "⁾"; nothing for anything else.
std::optional<char> normalzeichen(std::string_view zeichen);
// The value of a text made only of superscript digits; nothing when empty, when any other
// character occurs or when the value does not fit 64 bits.
std::optional<std::int64_t> hochzahlWert(std::string_view text);

// The text cut before every line that begins with a paragraph marker such as "(2)" or „(2a)“;
// each piece keeps its trailing line feed. Never empty: a text without markers is one piece.
std::vector<std::string> absatzweiseTeilen(std::string_view text);

// Removes a sentence number "¹" that stands alone in its paragraph: a paragraph with a single
// sentence carries no numbering. Paragraphs with several numbers stay as they are.
std::string alleinigeSatznummerEntfernen(std::string_view text);
// The name under which the library build tooling calls the same rule.
inline std::string ohneEinzelzaehlung(std::string_view text) { return alleinigeSatznummerEntfernen(text); }

// The runs of raised characters (superscript digits, "⁽", "⁾") set in the system font of the
// given size and weight, so that they do not fall back to a serif font without those glyphs.
// Every other attribute stays; a text without raised characters comes back unchanged.
StilText hochzahlenSetzen(const StilText& text, double groesse, Schriftgewicht gewicht);

// Replaces each match of the pattern (case-insensitive, "." matching line breaks) by its
// first group, trimmed and raised, followed by `anhang`. Matches without that group stay;
// a pattern that does not compile leaves the text unchanged.
std::string hochstellenNachMuster(std::string_view text, std::string_view muster, std::string_view anhang);

}  // namespace normtext::Hochstellung
