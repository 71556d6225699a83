#pragma once
// The folded form in which law names, aliases and search terms are compared, in memory and
// inside SQL: lower case with ä, ö, ü and ß written ae, oe, ue and ss.

#include <string>
#include <string_view>

namespace library {

// Lower case by the full Unicode rules, then ä, ö, ü, ß → ae, oe, ue, ss per user-perceived
// character, so a decomposed umlaut folds like the precomposed one ("Straße" → "strasse").
std::string falten(std::string_view text);

// The same rule as an SQL expression over a column expression, built from replace() and lower().
// SQLite's lower() folds A to Z only, so other capitals (É) stay as stored, unlike in `falten`.
// The argument is pasted into the statement: pass column names, never outside text.
std::string faltenSQL(std::string_view spaltenAusdruck);

}  // namespace library
