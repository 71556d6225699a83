#pragma once
// The places the reader left, for Back and Forward as in a web browser. Which place is current and
// how a place is shown belong to the model; this keeps only the two stacks.

#include <cstddef>
#include <optional>
#include <vector>

#include "library/lesestelle.h"

namespace browser {

using library::Lesestelle;

class Stellenverlauf {
public:
    // Deeper Back histories are not worth their memory; the oldest places go first.
    static constexpr std::size_t grenze = 100;

    // Leaving a place: a new road begins, so Forward is forgotten even when the place is not
    // pushed because it is already on top.
    void merken(const Lesestelle& stelle);

    // The place to go to, or nothing when no place differs from `aktuell`; the current place moves
    // onto the other stack only when there is somewhere to go.
    std::optional<Lesestelle> zurueck(const std::optional<Lesestelle>& aktuell);
    std::optional<Lesestelle> vorwaerts(const std::optional<Lesestelle>& aktuell);

    // Oldest first.
    const std::vector<Lesestelle>& zurueckStellen() const { return zurueck_; }
    const std::vector<Lesestelle>& vorwaertsStellen() const { return vorwaerts_; }

private:
    std::vector<Lesestelle> zurueck_;
    std::vector<Lesestelle> vorwaerts_;
};

// Takes entries off the end of the stack until one differs from `aktuell` (with no current place,
// simply the last one) and returns it; the equal ones stay dropped even when none differs.
std::optional<Lesestelle> naechsteAndereStelle(std::vector<Lesestelle>& stapel,
                                               const std::optional<Lesestelle>& aktuell);

}  // namespace browser
