#pragma once
// The law key: the form of a law's abbreviation under which the library files the law, so that
// "SGB IX", "sgb 9" and "SGB  IX 2001" meet with the stored abbreviation on one key.

#include <string>
#include <string_view>

namespace library {

// Upper case, trimmed of blanks and tabs, a trailing Roman numeral written in digits, a trailing
// year from 1900 to 2099 dropped, and a few historical or alternative abbreviations mapped to
// the one the library uses ("EGBGB" → "BGBEG", "WEG" → "WOEIGG").
std::string kuerzelNormalisieren(std::string_view kuerzel);

}  // namespace library
