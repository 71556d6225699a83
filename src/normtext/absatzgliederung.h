#pragma once
// The list structure of a paragraph's lines: items marked "1.", "a)", "aa)", "ii)", dashes and
// bullets with their nesting level, lines that begin with a paragraph marker "(2)", and plain
// lines. Positions are offsets into a list of user-perceived characters; lines end at "\n".

#include "normtext/zeichenbereich.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace normtext::Absatzgliederung {

struct Art {
    enum class Fall { punkt, absatz, text };
    Fall fall = Fall::text;
    int ebene = 0;  // nesting level of a `punkt`, 1 to 4; unused otherwise

    static Art punkt(int ebene) { return {Fall::punkt, ebene}; }
    static Art absatz() { return {Fall::absatz, 0}; }
    static Art text() { return {Fall::text, 0}; }

    // The column of indented setting: items their level (held to 1–4), marker lines 0,
    // plain lines none.
    std::optional<int> spalte() const;
    bool operator==(const Art& andere) const {
        return fall == andere.fall && (fall != Fall::punkt || ebene == andere.ebene);
    }
};

struct Zeile {
    Art art;
    std::optional<Zeichenbereich> marke;  // "1.", "a)", "—", "(2)"; none for plain lines
    Zeichenbereich rumpf;                 // after the marker; the whole line for plain lines
    bool operator==(const Zeile&) const = default;
};

// The most lines that are still laid out as an enumeration.
inline constexpr std::size_t aufzaehlungsGrenze = 400;

// The lines inside `bereich` (the whole list when absent), classified in order. Empty lines
// yield no record; a marker alone on its line takes the next plain line as its body.
std::vector<Zeile> gliedern(const std::vector<std::string>& zeichen, std::optional<Zeichenbereich> bereich = std::nullopt);
// The same for a text; positions count the text's user-perceived characters.
std::vector<Zeile> gliedern(std::string_view text);

// Whether classified lines form an enumeration worth laying out as one: 1 to 400 lines of
// which at least one carries a marker.
bool istAufzaehlung(const std::vector<Zeile>& zeilen);

}  // namespace normtext::Absatzgliederung
