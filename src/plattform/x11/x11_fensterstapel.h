#pragma once
// The X server's top-level windows, read from the root window's stacking order on Qt's own
// connection. X11 has no settings program that hands out the screen-capture permission, so no
// such program is ever in front.

#include "plattform/fensterstapel.h"

namespace plattform::x11 {

class X11Fensterstapel : public Fensterstapel {
public:
    bool hatEinstellungsprogramm() const override { return false; }
    std::optional<std::int64_t> einstellungsprogrammVorn() const override { return std::nullopt; }
    // Mapped input-output children of the root window; with a window manager the frame stands
    // for its client, whose process and state it reports. Absent off X11.
    std::optional<std::vector<Stapelfenster>> fenster() const override;
};

}  // namespace plattform::x11
