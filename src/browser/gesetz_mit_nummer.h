#pragma once
// A law whose abbreviation ends in a number, as a reader types it into the citation field: the
// book of a code in lower case or with Arabic digits ("1 sgb v", "1 SGB 5"). The citation parser
// reads such a number only as an upper-case Roman numeral after "SGB", and the words of the text
// alone name no law.

#include <string>
#include <string_view>
#include <vector>

namespace browser {

struct GesetzMitNummer {
    std::string wort;     // the word before the number, as typed: "sgb"
    std::string kuerzel;  // the law key of the word and the number: "SGB 5"
    std::string rest;     // the typed text without the numbers that name this law: "1 sgb"
};

// Every law key the text names by a word and a number after it (Arabic digits, or a Roman numeral
// in either case), once each, in order of the text; whether a law has that key is for the caller
// to ask.
std::vector<GesetzMitNummer> gesetzeMitNummer(std::string_view text);

}  // namespace browser
