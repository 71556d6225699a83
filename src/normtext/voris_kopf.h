#pragma once
// The heading line of a unit of a law document („§ 12a Inkrafttreten“, „Artikel IV –
// Schlussbestimmungen“, „Anlage 2 (zu § 3)“, „Anhang zu Anlage B Muster“) split into the
// unit's designation and its title.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace basis {
struct Treffer;
}

namespace normtext::VorisKopf {

// Designation ("12a", "IV", "Anlage 2", "Anhang zu Anlage B"; empty when the heading names
// none) and title (the whole heading when nothing follows the designation).
std::pair<std::string, std::string> zerlegen(std::string_view kopf);
std::string bez(std::string_view kopf);
std::string titel(std::string_view kopf);

// Whether the text is a designation followed by one of the titles („§ 1 Geltungsbereich“,
// also with a dash and more after it).
bool wiederholtTitel(std::string_view text, const std::vector<std::string>& titel);

// A number suffix without white space, lower-cased when it starts with a digit ("2 a" → "2a",
// "2A" → "2a"; "B" stays).
std::string zusatzNormieren(std::string_view zusatz);

// The designation of an attachment or appendix: the word, then the first of the match's
// groups 1 to 4 that took part (numbers normalised, Roman numerals and capitals as written).
std::string anlagenBez(std::string_view wort, const basis::Treffer& treffer);

}  // namespace normtext::VorisKopf
