#pragma once
// Enumerations with hanging markers: one marker column per list level in front of the text,
// marker and text sharing their first baseline. Children come in pairs: child 2i is the marker
// of line i, child 2i+1 its body.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "normtext/absatzgliederung.h"
#include "normtext/views/geometrie.h"

namespace normtext::views {

struct Gliederungslayout {
    std::vector<Absatzgliederung::Art> arten;  // one per line

    // Marker column widths: column 0 for paragraph markers, 1 to 4 for the list levels.
    using Spalten = std::array<double, 5>;
    struct Einzug {
        double marke = 0;
        double rumpf = 0;
    };

    // The columns of the enumeration's earlier lines when it is set in parts: no narrower.
    std::function<Spalten()> mindestSpalten{};

    static constexpr double markenabstand = 6;  // between a marker and its text

    Spalten markenbreiten(const std::vector<Kind>& kinder) const;
    static Einzug einzug(Absatzgliederung::Art art, const Spalten& breiten);
    // Space above a line: more before a paragraph than before a list item.
    static double abstandDavor(std::size_t zeile, Absatzgliederung::Art art);
    // How far the body's first baseline lies below the marker's, for a body width.
    static double grundlinienversatz(const Kind& marke, const Kind& rumpf, double rumpfbreite);
    static double zeilenhoehe(const Kind& marke, const Kind& rumpf, double rumpfbreite);

    Groesse groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const;
    std::vector<Platz> platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const;
};

}  // namespace normtext::views
