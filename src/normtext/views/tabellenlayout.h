#pragma once
// Tables: rows of cells in columns that keep their natural widths when the table fits and
// shrink, narrowest column first, when it does not, but not so far that a word has to break
// while there is room for it; rows separated by thin dividers. Children come row by row: the
// row's cells, then (for every row but the last) one divider.
//
// A cell runs on over the empty cells after it, and the last cell of a short row over the
// columns the row lacks: that is how a cell that spans several columns is stored.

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
    // Per row, which of its cells hold no text; rows not listed have none.
    std::vector<std::vector<bool>> leereZellen{};

    // What the columns need: their widths when nothing wraps, and the widths below which a
    // word would break.
    struct Spaltenmasse {
        std::vector<double> natuerlich;
        std::vector<double> mindest;
    };

    // The columns of the table's earlier rows when it is set in parts: as many, none narrower.
    std::size_t mindestSpalten = 0;
    std::function<Spaltenmasse()> fruehereZeilen{};

    static constexpr double trennerhoehe = 1;

    // The children of one row: its cells, and the divider after it when there is one.
    struct Zeilenbereich {
        std::size_t von = 0;
        std::size_t bis = 0;
        std::optional<std::size_t> trenner;
        bool operator==(const Zeilenbereich&) const = default;
    };

    // The columns a cell covers: `anzahl` of them from `erste`; none for an empty cell that
    // the cell before it runs on over.
    struct Zellspalten {
        std::size_t erste = 0;
        std::size_t anzahl = 1;
        bool operator==(const Zellspalten&) const = default;
    };

    std::size_t spaltenanzahl() const;
    std::vector<Zeilenbereich> zeilenbereiche() const;
    std::vector<Zellspalten> zellspalten(std::size_t zeile) const;
    Spaltenmasse spaltenmasse(const std::vector<Kind>& kinder) const;
    std::vector<double> spaltenbreiten(const std::vector<Kind>& kinder, std::optional<double> breite) const;
    double zellenbreite(const Zellspalten& zelle, const std::vector<double>& breiten) const;

    Groesse groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const;
    // One place per child, in child order.
    std::vector<Platz> platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const;

private:
    double luecken() const;
    double zeilenhoehe(const std::vector<Kind>& kinder, const Zeilenbereich& zeile,
                       const std::vector<Zellspalten>& spalten, const std::vector<double>& breiten) const;
};

}  // namespace normtext::views
