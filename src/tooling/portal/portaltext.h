#pragma once
// The texts of the federal portal's XML turned into the values the library stores: collapsed
// white space, German dates, cleaned norm wording, attachment placeholders and footnote remarks.
// Character classes are Unicode's and apply to user-perceived characters; none of these fails.

#include <string>
#include <string_view>
#include <vector>

namespace tooling {

// Every run of white space as one blank, none at either end ("  a \n\t b  " gives "a b").
std::string leerraumVerdichten(std::string_view text);

// "2021-03-15" as "15.03.2021"; anything that is not three all-digit pieces with a
// four-character year comes back unchanged.
std::string isoDatumDeutsch(std::string_view text);

// Marks, on a line of its own, where a table of a norm's Content ends and the next begins with
// no text between them (U+E001).
inline constexpr std::string_view tabellengrenze = "\xEE\x80\x81";

// The wording collected from a norm's Content: each line collapsed, table rows (cells ended by
// U+E000) turned into TAB-separated cells, empty lines dropped, no line break at the end. Two
// tables that meet at a `tabellengrenze` keep one empty line between them, so that each is set
// in columns of its own.
std::string inhaltBereinigen(std::string_view text);

// The wording that stands for a norm made only of attachment files.
std::string anlagenPlatzhalter(const std::vector<std::string>& dateinamen);

// What a finished metadata element hands on to the element around it: a line break element
// gives one blank, a superscript only when it holds a letter or digit (a footnote sign "*)"
// disappears), everything else its text.
std::string metaTextFuerEltern(std::string_view text, std::string_view element);

// The remarks between "(+++" and "+++)" of a footnote block, trimmed, empty ones left out.
std::vector<std::string> hinweiseAusFussnoten(std::string_view text);

}  // namespace tooling
