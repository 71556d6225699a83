#pragma once
// A law's abbreviation taken from its title, where the title names it in parentheses:
// "Gesetz über Naturschutz (Bundesnaturschutzgesetz – BNatSchG)" gives "BNatSchG".

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace citations::TitelAbkuerzung {

// The texts between parentheses that hold no parenthesis and 2 to `hoechstLaenge` characters,
// left to right, trimmed; an unusable length gives none.
std::vector<std::string> klammerinhalte(std::string_view titel, int hoechstLaenge);

// The first parenthesised text, or its part after the last dash, that `passt` accepts. Of each
// text the part after an en dash, after an em dash and after a hyphen (each set off by blanks)
// are tried before the whole text; `vomEnde` tries the last parentheses first.
std::optional<std::string> abkuerzung(std::string_view titel, int hoechstLaenge, bool vomEnde,
                                      const std::function<bool(std::string_view)>& passt);

}  // namespace citations::TitelAbkuerzung
