/*
 * Writes bytes as lower-case hexadecimal text and passes the hashing itself on to basis.
 */
#include "library/digest_hex.h"

#include "basis/sha256.h"

namespace library {

std::string digestHex(std::span<const std::uint8_t> digest) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t b : digest) {
        // The byte 0xA7 gives index 10, then 7: "a7".
        hex += ziffern[b >> 4];
        hex += ziffern[b & 0x0F];
    }
    return hex;
}

std::string sha256Hex(std::string_view bytes) { return basis::sha256Hex(bytes); }

}  // namespace library
