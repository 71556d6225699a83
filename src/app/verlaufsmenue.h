#pragma once
// The tray menu's submenu of recent look-ups: the laws of the history and of today's reading,
// newest first, one item per law, each titled by its place and the law's name.

#include <string>
#include <vector>

#include "library/verlauf.h"

namespace app {

inline constexpr std::size_t verlaufMenueGrenze = 5;
// Titles of this many characters or more are cut to two fewer and end in "…".
inline constexpr std::size_t verlaufTitelGrenze = 73;

// The history's entries followed by today's, newest first (equal times keep that order), the
// first of each law, at most five.
std::vector<library::Verlauf::Eintrag> verlaufMenueeintraege(const library::Verlauf& verlauf);

// "§ 823 BGB · Schadensersatzpflicht", "§ 5 X · BW", "Art. 5 DSGVO".
std::string verlaufMenuetitel(const library::Verlauf::Eintrag& eintrag);

// The title as the menu shows it: at most 72 characters.
std::string verlaufMenuetitelGekuerzt(const std::string& titel);

}  // namespace app
