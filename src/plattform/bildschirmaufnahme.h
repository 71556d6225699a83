#pragma once
// Reading pixels of one screen. Screens are described in points with the origin at the bottom
// left of the primary screen and y upwards; the capture itself takes a rectangle in the screen's
// own points (origin top-left) and the pixel size the caller wants.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plattform {

struct Bildschirm {
    QRectF rahmen;  // y-up points
    double pixelProPunkt = 1.0;
    std::optional<std::uint32_t> nummer;
};

struct Aufnahme {
    QImage bild;         // null on failure
    std::string fehler;  // German reason when `bild` is null
};

class Bildschirmaufnahme {
public:
    virtual ~Bildschirmaufnahme() = default;
    // In the platform's order; the primary screen need not be first.
    virtual std::vector<Bildschirm> bildschirme() const = 0;
    virtual Aufnahme aufnehmen(const Bildschirm& bildschirm, const QRectF& ausschnitt, QSize pixel) = 0;
    // Returns once the display server has handled every request sent so far, so that windows
    // just hidden are off the screen before it is read. One round trip; nothing where there is no server.
    virtual void abgleichen() {}
};

}  // namespace plattform
