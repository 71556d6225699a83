#pragma once
// End dates that German laws name for themselves: expiry sentences in a norm's wording, repeal
// notes and expiry formulas in the status comments. Every date comes back as "yyyy-MM-dd".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/regex.h"

namespace tooling {

// The three expiry sentences ("Diese Verordnung tritt am 31. Dezember 2019 außer Kraft", the same
// after the entry-into-force sentence, and both in one sentence); group 1 is the date.
const std::array<basis::Regex, 3>& befristungsSaetze();
// Words that keep a law partly alive ("soweit", "gilt … fort", "verlängert", …), any case.
const basis::Regex& vorbehaltsMuster();
// A comment that begins as a repeal note ("aufgeh. durch", "außer Kraft seit 1…").
const basis::Regex& aufhebungsMuster();

// The dates of all expiry sentences of a wording: those of the first sentence form first, each
// form in text order; a date found twice is listed twice.
std::vector<std::string> enddatenImWortlaut(std::string_view wortlaut);
// A comment that notes a repeal without any reservation.
bool istAufhebungsvermerk(std::string_view kommentar);
// The next calendar day of a "yyyy-MM-dd" day; nothing for a text that is no such day.
std::optional<std::string> folgetag(std::string_view isoTag);
// The first day on which a repeal note says the law is no longer in force: the day after
// "mit Ablauf des …", else the date after "mWv", "mit Wirkung vom", "außer Kraft seit" or
// "gegenstandslos ab".
std::optional<std::string> enddatumAusVermerk(std::string_view kommentar);
// The date of a status comment that repeats the law's own expiry formula ("Die V tritt gem. § 5
// am 31.12.2022 außer Kraft."), unless the formula carries an exception or an extension.
std::optional<std::string> enddatumAusStandFormel(std::string_view kommentar);

// Every pattern text these rules are built from, so that a test can compile each of them.
std::vector<std::string> enddatenMusterTexte();

}  // namespace tooling
