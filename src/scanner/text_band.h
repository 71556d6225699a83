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
    // The lens's top or bottom edge cuts its ink: what is read there are other letters.
    bool angeschnitten = false;
    // The row may go on beyond the capture's left or right side.
    bool linksOffen = false;
    bool rechtsOffen = false;

    bool operator==(const Line&) const = default;
};

// One row of the composed text: where it stands and whether it may go on beyond either side.
struct Zeile {
    zitat::Textbereich bereich;
    bool linksOffen = false;
    bool rechtsOffen = false;

    bool operator==(const Zeile&) const = default;
};

struct Result {
    std::string text;  // repaired lines, separated by "\n"
    zitat::Textbereich focus;
    std::vector<zitat::Textbereich> focusRanges;
    std::vector<Zeile> zeilen;  // in text order

    bool operator==(const Result&) const = default;
};

using Reparatur = std::function<std::string(std::string_view)>;

// Nothing when the composed text is empty. Lines the lens's edge cuts are left out, whatever else
// was read: the lens does not hold them whole. `lupeVon`/`lupeBis`
// is the lens's vertical range in the image; `seitenverhaeltnis` the capture's width divided by
// its height in points.
std::optional<Result> compose(const std::vector<Line>& lines, const Reparatur& reparatur, double lupeVon,
                              double lupeBis, double seitenverhaeltnis);

// One line per block, rows from top to bottom, blocks from left to right.
std::vector<Line> readingOrder(const std::vector<Line>& lines, double seitenverhaeltnis);
std::vector<std::vector<Line>> splitRow(std::vector<Line> row, double blockabstand);
Line mergeBlock(std::vector<Line> block);

}  // namespace scanner::TextBand
