#pragma once
// The texts of a quick-switch chip: its label, short enough for a row of six, and its tooltip.

#include <string>
#include <string_view>

namespace browser {

// Longer labels are cut; counted in user-perceived characters.
inline constexpr std::size_t chipHoechstlaenge = 16;

// The law as shown (its long name for a technical identifier, else the abbreviation), cut to 15
// characters and "…" when longer than 16, then " · " and the Land's short name for a Land law.
// `langname` is the long name the caller knows for the law, empty when none.
std::string kurzbezeichnung(std::string_view gesetz, std::string_view quelle, std::string_view langname);

// "<long name> – oft zusammen mit <open law> geöffnet" for a law often opened with the open one,
// "<long name> – zuletzt geöffnet" for a recent one; without a long name the hint alone.
std::string schnellwahlHinweis(bool gemeinsam, std::string_view offenesGesetz, std::string_view langname);

}  // namespace browser
