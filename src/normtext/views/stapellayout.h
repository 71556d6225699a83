#pragma once
// Children one below the other at the leading edge, each offered the whole width, with fixed
// space between them (or, where given, a space of its own above each child) and optional empty
// space above the first.

#include <optional>
#include <vector>

#include "normtext/views/geometrie.h"

namespace normtext::views {

struct Stapellayout {
    double abstand = 0;
    double obenFrei = 0;
    std::vector<double> abstaende{};

    double abstandVor(std::size_t kind) const;

    Groesse groesse(const std::vector<Kind>& kinder, std::optional<double> breite) const;
    std::vector<Platz> platzieren(const std::vector<Kind>& kinder, const Rechteck& rahmen) const;
};

}  // namespace normtext::views
