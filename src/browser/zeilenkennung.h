#pragma once
// The ids of the reading pane's rows, through which the model scrolls the pane and learns what is
// at its top: an outline entry's place for its first row, a negative number for each further
// section of an expanded long norm, and the smallest number for the invisible edge above it all.
// They are computed from the entry's place alone, so that no row needs a lookup.

#include <cstdint>
#include <limits>

namespace browser {

inline constexpr long long oberkante = std::numeric_limits<long long>::min();

// How many sections a norm's ids leave room for below its place.
inline constexpr long long abschnittsraum = 100000;

// Section 0 is the entry's own row; section n ≥ 1 gets −(reihenfolge × 100000 + n).
constexpr long long zeilenKennung(long long reihenfolge, int abschnitt) {
    return abschnitt == 0 ? reihenfolge : -(reihenfolge * abschnittsraum + abschnitt);
}

// The place of the entry whose row or section `kennung` is; the top edge (the smallest number,
// which has no negation) stays itself and so stands before every entry.
constexpr long long eintragsplatz(long long kennung) {
    return kennung < 0 && kennung != oberkante ? -kennung / abschnittsraum : kennung;
}

}  // namespace browser
