#pragma once
// Text recognition behind a small interface, so that the reader's logic can be tested with a
// recogniser of the test's own and lookups can be fed text without an engine.

#include <QImage>
#include <QRectF>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace scanner {

// One character of a recognised line: its UTF-8 bytes in the untrimmed line text and the
// horizontal centre, left and right edge of its box (0 to 1 across the image). Blanks have no box.
struct ErkanntesZeichen {
    std::size_t von = 0;
    std::size_t bis = 0;
    std::optional<double> mitteX;
    std::optional<double> linksX = std::nullopt;
    std::optional<double> rechtsX = std::nullopt;
};

struct ErkannteZeile {
    std::string text;  // untrimmed
    QRectF box;        // normalised, origin bottom-left, y up
    std::vector<ErkanntesZeichen> zeichen;
};

class Texterkenner {
public:
    virtual ~Texterkenner() = default;
    // Starts the engine in the background, if it has one to start, and returns at once. A read
    // starts it as well, and waits for it.
    virtual void aufwaermen() {}
    // False when the engine cannot start (its model file is missing).
    virtual bool verfuegbar() = 0;
    // Nothing when recognition failed; otherwise the lines in the engine's order.
    virtual std::optional<std::vector<ErkannteZeile>> erkennen(const QImage& bild) = 0;
};

}  // namespace scanner
