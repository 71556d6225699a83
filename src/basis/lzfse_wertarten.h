#pragma once
// The L, M and D values of the entropy-coded blocks: each symbol stands for a range of values,
// a base plus a number of extra bits that follow the state bits in the stream.

#include "basis/lzfse_kopf.h"

#include <array>
#include <bit>
#include <cstdint>

namespace basis::lzfse::detail {

struct Wertart {
    std::array<std::uint8_t, 64> zusatzBits{};
    std::array<std::uint32_t, 64> basis{};
};

constexpr Wertart wertart(std::array<std::uint8_t, 64> zusatzBits, int symbole) {
    Wertart a;
    a.zusatzBits = zusatzBits;
    std::uint32_t wert = 0;
    for (int s = 0; s < symbole; ++s) {
        a.basis[s] = wert;
        wert += std::uint32_t{1} << zusatzBits[s];
    }
    return a;
}

inline constexpr Wertart lArt = wertart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 5, 8}, lSymbole);
inline constexpr Wertart mArt = wertart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5, 8, 11}, mSymbole);
inline constexpr Wertart dArt = [] {
    std::array<std::uint8_t, 64> bits{};
    for (int s = 0; s < dSymbole; ++s) bits[s] = static_cast<std::uint8_t>(s / 4);
    return wertart(bits, dSymbole);
}();

inline constexpr std::uint32_t hoechstesL = lArt.basis[lSymbole - 1] + (1u << lArt.zusatzBits[lSymbole - 1]) - 1;
inline constexpr std::uint32_t hoechstesM = mArt.basis[mSymbole - 1] + (1u << mArt.zusatzBits[mSymbole - 1]) - 1;

// The symbol of a value: L and M below 16 stand for themselves, D falls into groups of four
// symbols, group g covering 4·(2^g − 1) up to 4·(2^(g+1) − 1) − 1.
inline int lSymbol(std::uint32_t l) { return l < 16 ? int(l) : l < 20 ? 16 : l < 28 ? 17 : l < 60 ? 18 : 19; }
inline int mSymbol(std::uint32_t m) { return m < 16 ? int(m) : m < 24 ? 16 : m < 56 ? 17 : m < 312 ? 18 : 19; }
inline int dSymbol(std::uint32_t d) {
    const int g = std::bit_width(d + 4) - 3;
    return 4 * g + int((d - 4 * ((1u << g) - 1)) >> g);
}

}  // namespace basis::lzfse::detail
