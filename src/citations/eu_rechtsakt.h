#pragma once
// EU regulations and directives are cited by kind and number ("Verordnung (EU) 2016/679",
// "RL 2011/83/EU"), not by an abbreviation. These operations give such an act one short name,
// "VO 2016/679" or "RL 2011/83", which the citation parser uses as the law of the citation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace citations::Unionsrechtsakt {

enum class Art { verordnung, richtlinie };

// "VO" or "RL".
std::string_view text(Art art);
// Exactly "VO" or "RL"; any other text gives nothing.
std::optional<Art> ausText(std::string_view text);

// A text that reads as a decimal integer ("0679", "+5") written again without leading zeros;
// anything else comes back unchanged.
std::string nummerNormalisieren(std::string_view nummer);
// A two-character year with its century: below 50 in the 2000s, otherwise in the 1900s.
std::string jahrVierstellig(std::string_view jahr);

// The short name of an act from its two numbers in their written order; the number that is
// the year for this kind (the first of a directive, the second of a regulation) gets its
// century when it is written with two digits.
std::string kurzname(Art art, std::string_view erste, std::string_view zweite);

// The short names of a CELEX document number at the start of the text ("32016R0679…"):
// year/number and number/year, or one name when both read the same; nothing without a number.
std::vector<std::string> ausCelex(std::string_view text);

}  // namespace citations::Unionsrechtsakt
