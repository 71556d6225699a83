#pragma once
// What the screen shows in a rectangle, read with the program's own text recognition from a
// capture of the X server, and where a text stands there.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>
#include <optional>
#include <string>

namespace scanner {
class TesseractErkenner;
}

namespace ende_zu_ende {

class Bildschirmtext {
public:
    Bildschirmtext();
    ~Bildschirmtext();

    // The lines read in the rectangle (screen coordinates), joined by "\n".
    std::string lesen(const QRect& bereich);
    // The screen point at the middle of the first place the text is read in the rectangle.
    std::optional<QPoint> stelle(const QRect& bereich, const std::string& text);
    // The last capture, for a picture when a test fails.
    const QImage& letzteAufnahme() const { return aufnahme_; }

private:
    std::unique_ptr<scanner::TesseractErkenner> erkenner_;
    QImage aufnahme_;
};

}  // namespace ende_zu_ende
