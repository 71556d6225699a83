#pragma once
// Children for the layout tests: text of a given ideal width that wraps into lines of a fixed
// height when offered less, with its first baseline a fixed distance below its top.

#include <algorithm>
#include <cmath>

#include "normtext/views/geometrie.h"

namespace normtext::views::layoutkinder {

inline Kind text(double idealBreite, double zeilenhoehe = 16, double grundlinie = 12) {
    return Kind{[=](std::optional<double> b) {
                    if (!b || *b >= idealBreite) return Groesse{idealBreite, zeilenhoehe};
                    const double zeilen = std::ceil(idealBreite / std::max(*b, 1.0));
                    return Groesse{*b, zeilen * zeilenhoehe};
                },
                [=](std::optional<double>) { return grundlinie; }};
}

// Text as above whose widest word is `wort` wide.
inline Kind woerter(double idealBreite, double wort) {
    Kind k = text(idealBreite);
    k.mindestbreite = [=] { return wort; };
    return k;
}

inline Kind trenner() {
    return Kind{[](std::optional<double> b) {
                    return Groesse{b.value_or(0), 1};
                },
                [](std::optional<double>) { return 0.0; }};
}

}  // namespace normtext::views::layoutkinder
