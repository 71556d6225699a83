#pragma once
// A half-open range of user-perceived characters in one text, the unit in which the norm text
// analysis exchanges positions.

#include <cstddef>

namespace normtext {

struct Zeichenbereich {
    std::size_t von = 0;
    std::size_t bis = 0;

    std::size_t laenge() const { return bis > von ? bis - von : 0; }
    bool leer() const { return bis <= von; }
    bool operator==(const Zeichenbereich&) const = default;
};

}  // namespace normtext
