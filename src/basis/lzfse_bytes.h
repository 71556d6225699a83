/*
 * Assembles unsigned integers lowest byte first through one template, whose branch the host's byte
 * order picks at compile time.
 */
#pragma once
// Little-endian loads from byte buffers whose bounds the caller has checked.

#include <bit>
#include <cstdint>
#include <cstring>

namespace basis::lzfse::detail {

template <typename T>
inline T leLaden(const void* p) {
    if constexpr (std::endian::native == std::endian::little) {
        T wert;
        // memcpy, since `p` need not be aligned for T.
        std::memcpy(&wert, p, sizeof wert);
        return wert;
    } else {
        const auto* b = static_cast<const unsigned char*>(p);
        T wert = 0;
        // Widened to T before the shift: a promoted int could not be shifted by 56 for the top
        // byte of 64 bits.
        for (unsigned i = 0; i < sizeof(T); ++i) wert |= static_cast<T>(static_cast<T>(b[i]) << (8 * i));
        return wert;
    }
}

inline std::uint16_t le16(const void* p) { return leLaden<std::uint16_t>(p); }
inline std::uint32_t le32(const void* p) { return leLaden<std::uint32_t>(p); }
inline std::uint64_t le64(const void* p) { return leLaden<std::uint64_t>(p); }

}  // namespace basis::lzfse::detail
