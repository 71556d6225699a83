#pragma once
// The vocabularies behind the law that closes a citation: known abbreviations, alternative
// forms, written-out names, words that are never a law, introductory acts and Land suffixes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace citations::NormParser {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using Textmenge = std::unordered_set<std::string, TextHash, std::equal_to<>>;
using Texttabelle = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

struct Gesetzeslisten {
    // Upper-cased known abbreviation → its form as listed ("BGB", "GmbHG", "GRCh").
    Texttabelle bekannteKuerzel;
    // Upper-cased alternative form → law ("DS-GVO" → "DSGVO").
    Texttabelle gesetzAliase;
    // Folded written-out name (lower case, "ß" as "ss") → law: the register's long names,
    // then the parser's own, which win on equal keys.
    Texttabelle langnamenTabelle;
    Textmenge stoppwoerter;
    Textmenge stoppwoerterGross;  // the same, upper-cased, for comparisons that ignore case
    Textmenge einfuehrungsgesetzWoerter;
    // Law named after "Einführungsgesetz zum" → its introductory act.
    Texttabelle einfuehrungsgesetze;
    Textmenge landesZusaetze;
    // Bytes of the longest key of the tables above: a longer word cannot be a known law.
    std::size_t laengsterSchluessel = 0;
    // Bytes of the shortest written-out name of one word: a shorter word names no law by itself.
    std::size_t kuerzesterLangname = 0;
};

// Built once, on first use from any thread, and never changed.
const Gesetzeslisten& gesetzeslisten();

}  // namespace citations::NormParser
