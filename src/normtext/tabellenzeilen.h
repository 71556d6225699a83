#pragma once
// Tables in norm wording are stored as lines whose cells are separated by TAB characters.
// Offsets count user-perceived characters; only a line feed on its own ends a line
// (CR LF is one character and ends none).

#include "normtext/zeichenbereich.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace normtext::Tabellenzeilen {

// Consecutive lines without TAB; the line feeds between them belong to the range,
// the one after the last line does not.
struct Fliesstext {
    Zeichenbereich bereich;
    bool operator==(const Fliesstext&) const = default;
};

// Consecutive lines with a TAB: one list of cell ranges per line, TABs excluded.
struct Tabelle {
    std::vector<std::vector<Zeichenbereich>> zeilen;
    bool operator==(const Tabelle&) const = default;
};

using Block = std::variant<Fliesstext, Tabelle>;

// The cell separator of the federal portal's table rows, U+E000.
inline constexpr std::string_view zellentrenner = "\xEE\x80\x80";

// The prose and table runs of a text, in text order.
std::vector<Block> bloecke(std::string_view text);

// A portal row with U+E000 between its cells as a TAB-separated row; other text unchanged.
std::string tabulatorZeile(std::string_view text);

}  // namespace normtext::Tabellenzeilen
