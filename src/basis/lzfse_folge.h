#pragma once
// What the encoder's match search hands to the block writers, and the block that holds raw
// bytes unchanged, which every writer falls back on when its code would not be smaller.

#include <cstdint>
#include <string>
#include <string_view>

namespace basis::lzfse::detail {

// `literale` bytes taken as they are, then `laenge` bytes repeated from `abstand` bytes back
// (`laenge` 0: no match, `abstand` then means nothing).
struct Folge {
    std::uint32_t literale = 0;
    std::uint32_t laenge = 0;
    std::uint32_t abstand = 0;
};

// "bvx-", the size as a 32-bit little-endian number, the bytes.
inline void gespeichertAnhaengen(std::string_view roh, std::string& aus) {
    const auto groesse = static_cast<std::uint32_t>(roh.size());
    aus += "bvx-";
    for (int i = 0; i < 4; ++i) aus += static_cast<char>((groesse >> (8 * i)) & 0xFF);
    aus += roh;
}

}  // namespace basis::lzfse::detail
