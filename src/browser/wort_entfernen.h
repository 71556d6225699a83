#pragma once
// Taking a law's name out of a search text: "Kündigung bgb" searches "Kündigung".

#include <string>
#include <string_view>

namespace browser {

// The text without every occurrence of the word that stands as a word of its own, ignoring case;
// inside a longer word it stays ("GG" leaves "Beflaggung" whole).
std::string wortEntfernen(std::string_view text, std::string_view wort);

}  // namespace browser
