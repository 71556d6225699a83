#pragma once
// How the outline-heading recovery reads single lines and blocks of lines: which line is a
// heading, which may continue one, and where the heading block at the end of a list of lines
// begins.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "tooling/import/gliederungsreste.h"

namespace tooling::Gliederungsreste {

// The last user-perceived character of the text; empty for the empty text.
std::string_view letztesZeichen(std::string_view text);
// Ends with ".", ";" or ":": sentence text, not a heading.
bool endetWieSatzteil(std::string_view text);
// A line that begins with "(" and a digit: a paragraph of a norm.
bool beginntMitAbsatzmarke(std::string_view zeile);
// A line that begins a norm or an attachment („§ 5“, „Art. 3“, „Anlage 1“).
bool beginntNorm(std::string_view zeile);

// A line (trimmed of blanks) that may continue a heading on the line above it.
bool kannFortsetzen(std::string_view zeile);

// Scans the lines (each trimmed of blanks) from `ab` upwards: the index of the topmost heading
// line of the block that ends there, or nothing.
std::optional<std::size_t> blockAnfang(const std::vector<std::string_view>& zeilen, std::size_t ab);

// A line that is no heading becomes, or extends, the title of the heading before it.
void titelFortsetzen(Ueberschrift& ueberschrift, std::string_view zeile);
// The headings of the lines from `von` to `bis` (inclusive); empty lines are skipped, and lines
// before the first heading are dropped.
std::vector<Ueberschrift> blockLesen(const std::vector<std::string_view>& zeilen, std::size_t von, std::size_t bis);

}  // namespace tooling::Gliederungsreste
