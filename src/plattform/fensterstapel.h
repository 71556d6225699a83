#pragma once
// The windows of every program on the screen, front to back, and whether the desktop's settings
// program is the program in front: what the permission hint needs to sit below the settings
// window while that window is free.

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

namespace plattform {

struct Stapelfenster {
    std::uint64_t nummer = 0;  // the window's number on the desktop
    std::int64_t prozess = 0;  // the owning process, 0 when unknown
    // 0 for ordinary windows, 1…19 for windows kept above them (floating panels, alerts), higher
    // for menus and tool tips.
    int ebene = 0;
    QRect rahmen;                          // in Qt's global coordinates
    std::optional<double> deckkraft;       // 0…1, absent when the window does not say
};

class Fensterstapel {
public:
    virtual ~Fensterstapel() = default;
    // Whether the desktop has a settings program that hands out the permission at all; without one
    // there is nothing to follow.
    virtual bool hatEinstellungsprogramm() const = 0;
    // The process of the desktop's settings program while it is the program in front.
    virtual std::optional<std::int64_t> einstellungsprogrammVorn() const = 0;
    // The windows shown now, the frontmost first; absent when the list cannot be read.
    virtual std::optional<std::vector<Stapelfenster>> fenster() const = 0;
};

}  // namespace plattform
