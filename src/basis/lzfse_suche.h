#pragma once
// The encoder's match search: a hash of the next four bytes points to the last four places
// that began with bytes of the same hash; the longest true match among them is taken, unless
// the next position starts a longer one.

#include "basis/lzfse_folge.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace basis::lzfse::detail {

class Suche {
public:
    Suche();

    // Describes puffer[anfang, ende) as `Folge`s, appended to `folgen`; matches reach back at
    // most `hoechstAbstand` and never before the buffer. The buffer's bytes before `anfang`
    // must be those the earlier calls saw.
    void folgenFinden(const std::uint8_t* puffer, std::size_t anfang, std::size_t ende, std::uint32_t hoechstAbstand,
                      std::vector<Folge>& folgen);

    // The buffer lost its first `n` bytes: every remembered place moves down by them.
    void verschieben(std::uint32_t n);

private:
    std::vector<std::uint32_t> plaetze_;  // buckets of four, the latest first
};

}  // namespace basis::lzfse::detail
