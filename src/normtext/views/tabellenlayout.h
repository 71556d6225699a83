#pragma once
// Tables: rows of cells in columns that keep their natural widths when the table fits and
// shrink, narrowest column first, when it does not; rows separated by thin dividers. Children
// come row by row: the row's cells, then (for every row but the last) one divider.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "normtext/views/geometrie.h"

namespace normtext::views {

struct Tabellenlayout {
    std::vector<std::size_t> zellenJeZeile;
    double spaltenabstand = 14;
    double zeilenabstand = 4;  // above and below each divider

    // The columns of the table's earlier rows when it is set in parts: as many, none narrower.
    std::size_t mindestSpalten = 0;
    std::function<std::vector<double>()> mindestbreiten{};

    static constexpr double trennerhoehe = 1;

    // The children of one row: its cells, and the divider after it when there is one.
    struct Zeilenbereich {
        std::size_t von = 0;
        std::size_t bis = 0;
        std::optional<std::size_t> trenner;
        bool operator==(const Zeilenbereich&) const = default;
    };

    std::size_t spaltenanzahl() const;
    std::vector<Zeilenbereich> zeilenbereiche() const;
    // The widths the columns take when nothing wraps.
    std::vector<double> natuerlicheBreiten(const std::vector<Kind>& kinder) const;
    std::vector<double> spaltenbreiten(const std::vector<Kind>& kinder, std::optional<double> breite) const;
    // The width of cell k of a row; the last cell of a short row spans the remaining columns.
    double zellenbreite(std::size_t zelle, std::size_t zellenDerZeile, const std::vector<double>& breiten) const;
    double zeilenhoehe(const std::vector<Kind>& kinder, const Zeilenbereich& zeile,
                       const std::vector<double>& breiten) const;

    Groesse groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const;
    // One place per child, in child order.
    std::vector<Platz> platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const;

private:
    double luecken() const;
};

}  // namespace normtext::views
