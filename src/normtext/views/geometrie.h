#pragma once
// What the typesetting layouts know of their children, without any widget: sizes for a
// proposed width (which may be left open), the first text baseline, and where each child goes.
// Units are device-independent pixels; y grows downwards.

#include <functional>
#include <optional>
#include <vector>

namespace normtext::views {

struct Groesse {
    double breite = 0;
    double hoehe = 0;
    bool operator==(const Groesse&) const = default;
};

struct Rechteck {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    double rechts() const { return x + breite; }
    double unten() const { return y + hoehe; }
    bool operator==(const Rechteck&) const = default;
};

// A child as a layout sees it. An open width asks for the child's ideal (unwrapped) size.
struct Kind {
    std::function<Groesse(std::optional<double> breite)> groesse;
    // Distance of the first text baseline from the child's top, for the same proposal.
    std::function<double(std::optional<double> breite)> grundlinie;
    // The narrowest width that breaks no word; without it, any width will do.
    std::function<double()> mindestbreite{};
};

// Where a layout puts one child: its frame, and the width proposed to it (open: its ideal width).
struct Platz {
    Rechteck rahmen;
    std::optional<double> vorschlag;
};

}  // namespace normtext::views
