#pragma once
// Captures through QScreen::grabWindow on the root window. Must run on the GUI thread, after the
// program's overlays are off the screen: X11 hands back what is on the screen, our windows included.
// Waiting for the display server is the X11 capture's (plattform/x11/x11_bildschirmaufnahme.h).

#include "plattform/bildschirmaufnahme.h"

namespace plattform {

class QtBildschirmaufnahme : public Bildschirmaufnahme {
public:
    std::vector<Bildschirm> bildschirme() const override;
    Aufnahme aufnehmen(const Bildschirm& bildschirm, const QRectF& ausschnitt, QSize pixel) override;
};

}  // namespace plattform
