#pragma once
// The body of "bvxn" blocks: LZVN, a byte-oriented LZ code whose opcodes carry a literal
// length L, a match length M and a match distance D (or reuse the previous distance).

#include "basis/lzfse_ausgabe.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace basis::lzfse::detail {

// The most `nutzBytes` of LZVN can decode to: "11110000 n" gives 271 bytes for two.
inline std::uint64_t lzvnHoechstens(std::size_t nutzBytes) { return std::uint64_t{136} * nutzBytes; }

// Decodes one LZVN payload, which must end with its end-of-stream opcode exactly at its last
// byte, into exactly `rohBytes` output bytes; throws Fehler otherwise.
void lzvnBlockDekodieren(std::string_view nutzdaten, std::uint32_t rohBytes, Ausgabe& ausgabe);

}  // namespace basis::lzfse::detail
