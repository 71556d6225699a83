/*
 * Puts the recognised lines of a capture into reading order and composes them into one repaired
 * text with the ranges that lay under the lens. Lines are grouped into rows by their vertical
 * centre, rows are split into blocks at wide gaps, and each block is merged into one line whose
 * lens range is shifted along. compose filters the lines first, then decides which rows the lens
 * covers, and repairs the text piece by piece so that the byte offsets fit the repaired text.
 */
#include "scanner/text_band.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace scanner::TextBand {

namespace {

double mitteY(const QRectF& box) {
    return box.y() + box.height() / 2.0;
}

// QRectF::united skips rectangles of zero size; a line box of zero height still counts here.
QRectF vereinigt(const QRectF& a, const QRectF& b) {
    const double links = std::min(a.left(), b.left());
    // With y upwards, QRectF's top() is the lower edge and bottom() the upper one.
    const double unten = std::min(a.top(), b.top());
    const double rechts = std::max(a.right(), b.right());
    const double oben = std::max(a.bottom(), b.bottom());
    return {links, unten, rechts - links, oben - unten};
}

void nachLinks(std::vector<Line>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.box.left() < b.box.left(); });
}

}  // namespace

// The gap runs from the right edge of the line before; overlapping lines give a negative gap and
// stay together. With a blockabstand of 0.03, a line ending at 0.40 and one starting at 0.42 share
// a block, while a start at 0.45 opens a new one.
std::vector<std::vector<Line>> splitRow(std::vector<Line> row, double blockabstand) {
    nachLinks(row);
    std::vector<std::vector<Line>> bloecke;
    for (auto& line : row) {
        if (bloecke.empty() || line.box.left() - bloecke.back().back().box.right() > blockabstand) {
            bloecke.emplace_back();
        }
        bloecke.back().push_back(std::move(line));
    }
    return bloecke;
}

Line mergeBlock(std::vector<Line> block) {
    nachLinks(block);
    Line ergebnis;
    if (block.empty()) return ergebnis;
    ergebnis.box = block.front().box;
    // Only the outer ends of the block can go on beyond the capture, so the flags come from its
    // first and last line.
    ergebnis.linksOffen = block.front().linksOffen;
    ergebnis.rechtsOffen = block.back().rechtsOffen;
    std::optional<zitat::Textbereich> teil;
    bool irgendeinTeil = false;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const Line& line = block[i];
        if (i > 0) {
            ergebnis.text += ' ';
            ergebnis.box = vereinigt(ergebnis.box, line.box);
        }
        ergebnis.angeschnitten = ergebnis.angeschnitten || line.angeschnitten;
        // Taken after the joining blank: "§ 195" is 6 bytes, so a range 0 to 3 in a following
        // "BGB" becomes 7 to 10.
        const std::size_t versatz = ergebnis.text.size();
        ergebnis.text += line.text;
        if (!line.unterDerLupe) continue;
        irgendeinTeil = true;
        if (line.unterDerLupe->leer()) continue;
        const zitat::Textbereich verschoben{line.unterDerLupe->von + versatz, line.unterDerLupe->bis + versatz};
        if (!teil) {
            teil = verschoben;
        } else {
            // Only the end moves, so the range also covers blanks and lines between the parts: 2
            // to 6 and 7 to 10 become 2 to 10.
            teil->bis = verschoben.bis;
        }
    }
    if (teil) {
        ergebnis.unterDerLupe = teil;
    } else if (irgendeinTeil) {
        // An empty range differs from none: compose drops such a line as long as others remain,
        // but keeps one without a range.
        ergebnis.unterDerLupe = zitat::Textbereich{0, 0};
    }
    return ergebnis;
}

// Both thresholds derive from the typical line height. At a height of 0.04 and an aspect ratio of
// 2, centres up to 0.02 apart share a row, and a gap over 1.5 * 0.04 / 2 = 0.03 of the width
// splits it.
std::vector<Line> readingOrder(const std::vector<Line>& lines, double seitenverhaeltnis) {
    if (lines.empty()) return {};
    std::vector<double> hoehen;
    hoehen.reserve(lines.size());
    for (const auto& line : lines) hoehen.push_back(line.box.height());
    std::sort(hoehen.begin(), hoehen.end());
    // The median, so that a single tall heading does not widen the thresholds; for an even count
    // it is the upper of the middle two.
    const double typisch = hoehen[hoehen.size() / 2];

    std::vector<Line> sortiert = lines;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const Line& a, const Line& b) { return mitteY(a.box) > mitteY(b.box); });

    // The floor keeps a usable tolerance when the boxes have no height.
    const double toleranz = std::max(0.001, 0.5 * typisch);
    std::vector<std::vector<Line>> zeilen;
    for (auto& line : sortiert) {
        // Measured against the row's first line, so a slowly sloping run does not chain into one row.
        if (zeilen.empty() || std::abs(mitteY(line.box) - mitteY(zeilen.back().front().box)) > toleranz) {
            zeilen.emplace_back();
        }
        zeilen.back().push_back(std::move(line));
    }

    // The typical height is a fraction of the image height; dividing by the aspect ratio gives the
    // same length as a fraction of the image width.
    const double blockabstand = 1.5 * typisch / std::max(0.001, seitenverhaeltnis);
    std::vector<Line> ergebnis;
    for (auto& zeile : zeilen) {
        for (auto& block : splitRow(std::move(zeile), blockabstand)) ergebnis.push_back(mergeBlock(std::move(block)));
    }
    return ergebnis;
}

std::optional<Result> compose(const std::vector<Line>& lines, const Reparatur& reparatur, double lupeVon,
                              double lupeBis, double seitenverhaeltnis) {
    // A row cut by the lens's top or bottom edge shows only a part of its letters, and what is read
    // there are wrong citations ("§ 199 BGB" for a cut "§ 195 BGB").
    std::vector<Line> ganz;
    for (const auto& line : lines)
        if (!line.angeschnitten) ganz.push_back(line);
    std::vector<Line> kandidaten;
    for (const auto& line : ganz) {
        if (!line.unterDerLupe || !line.unterDerLupe->leer()) kandidaten.push_back(line);
    }
    // When the lens range of every whole line is empty, all of them are used rather than nothing.
    if (kandidaten.empty()) kandidaten = std::move(ganz);

    const std::vector<Line> geordnet = readingOrder(kandidaten, seitenverhaeltnis);
    if (geordnet.empty()) return std::nullopt;

    std::set<std::string> band;
    for (const auto& line : geordnet) {
        const double m = mitteY(line.box);
        // Both edges of the lens count as inside. Rows are remembered by their text, so rows of
        // equal wording are marked together.
        if (m >= lupeVon && m <= lupeBis) band.insert(line.text);
    }
    // With no centre inside the lens, the row nearest its middle stands in: for a lens from 0.4 to
    // 0.6, a centre at 0.35 wins over one at 0.7. A tie keeps the earlier row in reading order.
    if (band.empty()) {
        const double mitte = (lupeVon + lupeBis) / 2.0;
        const Line* naechste = &geordnet.front();
        for (const auto& line : geordnet) {
            if (std::abs(mitteY(line.box) - mitte) < std::abs(mitteY(naechste->box) - mitte)) naechste = &line;
        }
        band.insert(naechste->text);
    }

    Result ergebnis;
    auto& text = ergebnis.text;
    for (const auto& line : geordnet) {
        if (!text.empty() && text.back() != '\n') text += '\n';
        const std::size_t anfang = text.size();
        // To be called after the row's text is appended; a row repaired to nothing is not
        // recorded, and the range leaves out the line break.
        const auto zeileMerken = [&] {
            if (text.size() > anfang) ergebnis.zeilen.push_back({{anfang, text.size()}, line.linksOffen, line.rechtsOffen});
        };
        const bool imBand = band.contains(line.text);
        if (imBand && line.unterDerLupe) {
            // Limited to the text's length, since substr throws on a start past the end.
            const std::size_t von = std::min(line.unterDerLupe->von, line.text.size());
            const std::size_t bis = std::clamp(line.unterDerLupe->bis, von, line.text.size());
            const std::string_view ganz = line.text;
            const std::size_t vorher = text.size();
            // Repairs may change the length, so the parts before, under and after the lens are
            // repaired separately. If the first shrinks from 5 to 4 bytes, the focus starts 4
            // bytes into the row.
            text += reparatur(ganz.substr(0, von));
            const std::string teil = reparatur(ganz.substr(von, bis - von));
            if (!teil.empty()) ergebnis.focusRanges.push_back({text.size(), text.size() + teil.size()});
            text += teil;
            text += reparatur(ganz.substr(bis));
            // Nothing was added, so the line break set for this row is taken back and no empty row
            // remains.
            if (text.size() == vorher && !text.empty() && text.back() == '\n') text.pop_back();
            zeileMerken();
            continue;
        }
        const std::string repariert = reparatur(line.text);
        if (!repariert.empty()) {
            // A row in the band without a lens range of its own is in focus as a whole.
            if (imBand) ergebnis.focusRanges.push_back({text.size(), text.size() + repariert.size()});
            text += repariert;
            zeileMerken();
        } else if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
    }
    if (text.empty()) return std::nullopt;

    // The rows in the band may all have been repaired to nothing; then the whole text is the
    // focus.
    if (ergebnis.focusRanges.empty()) {
        ergebnis.focusRanges.push_back({0, text.size()});
        ergebnis.focus = {0, text.size()};
    } else {
        // The ranges were added in text order, so the first and last bound them all: 4 to 9 and 12
        // to 20 give a focus of 4 to 20.
        const std::size_t von = ergebnis.focusRanges.front().von;
        ergebnis.focus = {von, std::max(von, ergebnis.focusRanges.back().bis)};
    }
    return ergebnis;
}

}  // namespace scanner::TextBand
