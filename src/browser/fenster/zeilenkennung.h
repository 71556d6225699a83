#pragma once
// The ids of the reading pane's rows, through which the model scrolls the pane and learns what is
// at its top: an outline entry's place for its first row, a negative number for each further
// section of an expanded long norm, and the smallest number for the invisible edge above it all.
// They are computed from the entry's place alone, so that no row needs a lookup.

#include <cstdint>
#include <limits>

namespace browser::fenster {

inline constexpr long long oberkante = std::numeric_limits<long long>::min();

// Section 0 is the entry's own row; section n ≥ 1 gets −(reihenfolge × 100000 + n).
constexpr long long zeilenKennung(long long reihenfolge, int abschnitt) {
    return abschnitt == 0 ? reihenfolge : -(reihenfolge * 100000 + abschnitt);
}

}  // namespace browser::fenster
