#pragma once
// The fixed word lists of the sentence splitter: what a full stop after a word or a number
// may mean in German legal wording.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace normtext::Satzwoerter {

// Abbreviations that end with a full stop ("abs", "vgl", "bgbl"), in lower case.
const std::unordered_set<std::string>& abkuerzungen();
// Articles and prepositions that make the number after them an ordinal („die 2. Kammer“), lower case.
const std::unordered_set<std::string>& artikel();
// Words that follow an ordinal („1. Januar“, „3. Abschnitt“), matched as the case-sensitive
// beginning of the following text.
const std::vector<std::string_view>& ordinalfolgen();
// The longest look ahead for those words, in characters.
inline constexpr std::size_t ordinalfolgenReichweite = 20;
// Words that announce a single letter („Buchstabe a.“), lower case.
const std::unordered_set<std::string>& buchstabenbezeichnungen();

}  // namespace normtext::Satzwoerter
