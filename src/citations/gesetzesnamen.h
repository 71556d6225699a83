#pragma once
// The law named after a citation: an abbreviation ("BGB", "DS-GVO"), a written-out name ("des
// Bürgerlichen Gesetzbuchs"), an introductory act ("Einführungsgesetz zum BGB"), a book of the
// social code ("SGB V"), a Land law with its suffix ("PolG NRW") or an EU act ("Verordnung (EU)
// 2016/679"), read at the cursor and turned into one canonical abbreviation.
//
// Readers return the law and leave the cursor behind it, or return nothing and restore it.

#include "citations/lesecursor.h"

#include <optional>
#include <string>
#include <string_view>

namespace citations::NormParser {

// The law at the end of a "§" or article chain, "der" or "des" before it allowed.
std::optional<std::string> gesetzNachKette(Leser& leser);
// An abbreviation-like law; also the law of an annex citation.
std::optional<std::string> gesetzLesen(Leser& leser);
std::optional<std::string> langnameLesen(Leser& leser);
// "Einführungsgesetz zum …" after its first word was read; sets the cursor's
// `gesetzUnaufgeloest` when the phrase names no law it knows.
std::optional<std::string> einfuehrungsgesetzLesen(Leser& leser, std::string_view wort);
std::optional<std::string> unionsrechtsaktLesen(Leser& leser);
std::optional<std::string> landesgesetzLesen(Leser& leser);
// A numbered act as it is named after an article word: an ordinal, white space and an
// abbreviation-like law ("der 18. BImSchV" gives "18. BImSchV", the form the library files it
// under).
std::optional<std::string> nummeriertesGesetzLesen(Leser& leser);

// An upper-case character, then letters and "-", without trailing "-". Words are views into
// the parsed text.
std::optional<std::string_view> wortLesen(Leser& leser);
// Letters, digits, "-", "/" and ".", without trailing "-" and "."; the first character upper
// case, or also numeric when `ersteZifferErlaubt`.
std::optional<std::string_view> kuerzelwortLesen(Leser& leser, bool ersteZifferErlaubt);

// The canonical abbreviation of a known law ("bgb" → "BGB", "DS-GVO" → "DSGVO").
std::optional<std::string> bekanntesGesetz(std::string_view text);
// Whether the text may be a law abbreviation at all ("StrlSchG" may, "Satzung" and "BGH" not).
bool siehtAusWieGesetz(std::string_view text);
// The text with its first word in canonical form ("sgb V" → "SGB V").
std::string gesetzKanonisch(std::string_view text);
// The abbreviation of a written-out law name of one word ("Grundgesetzes") or two
// ("Bürgerlichen Gesetzbuchs").
std::optional<std::string> gesetzAusLangname(std::string_view wort);
std::optional<std::string> gesetzAusLangname(std::string_view erstes, std::string_view zweites);

}  // namespace citations::NormParser
