#pragma once
// Turns the loose lines of one screen capture into one text in reading order and marks which
// parts of it lay under the magnifier lens. Boxes are normalised image rectangles: 0 to 1 across
// the image, origin bottom-left, y upwards (a larger y is higher on the screen). Ranges count
// UTF-8 bytes, half-open, as the citation parser's do.

#include <QRectF>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zitat/textbereich.h"

namespace scanner::TextBand {

struct Line {
    std::string text;  // never empty, without surrounding blanks
    QRectF box;        // x, y = left, bottom edge
    // The part of `text` under the lens; absent when no character lay under it, possibly empty.
    std::optional<zitat::Textbereich> unterDerLupe;
    // The height of the baseline, as the box's y; absent when recognition gave none.
    std::optional<double> grundlinie = std::nullopt;

    bool operator==(const Line&) const = default;
};

struct Result {
    std::string text;  // repaired lines, separated by "\n"
    zitat::Textbereich focus;
    std::vector<zitat::Textbereich> focusRanges;

    bool operator==(const Result&) const = default;
};

using Reparatur = std::function<std::string(std::string_view)>;

// How close to the capture's top or bottom edge a line's box may come before it touches it:
// less than a pixel of an enlarged lens capture. A row whose ink ends a pixel before the edge is
// read as well as any other; one with ink in the edge's own pixels may be cut.
inline constexpr double randToleranz = 0.003;

// Nothing when the composed text is empty. Lines touching the capture's top or bottom edge are
// left out while any other line was read, unless their baseline lies inside and their letters
// reach as high above it as every other line's: then the edge only touched them. `lupeVon`/`lupeBis`
// is the lens's vertical range in the image; `seitenverhaeltnis` the capture's width divided by
// its height in points.
std::optional<Result> compose(const std::vector<Line>& lines, const Reparatur& reparatur, double lupeVon,
                              double lupeBis, double seitenverhaeltnis);

// One line per block, rows from top to bottom, blocks from left to right.
std::vector<Line> readingOrder(const std::vector<Line>& lines, double seitenverhaeltnis);
std::vector<std::vector<Line>> splitRow(std::vector<Line> row, double blockabstand);
Line mergeBlock(std::vector<Line> block);

}  // namespace scanner::TextBand
