#pragma once
// The body of "bvxn" blocks: LZVN, a byte-oriented LZ code whose opcodes carry a literal
// length L, a match length M and a match distance D (or reuse the previous distance).

#include "basis/lzfse_ausgabe.h"

#include <cstdint>
#include <string_view>

namespace basis::lzfse::detail {

// Decodes one LZVN payload, which must end with its end-of-stream opcode exactly at its last
// byte, into exactly `rohBytes` output bytes; throws Fehler otherwise.
void lzvnBlockDekodieren(std::string_view nutzdaten, std::uint32_t rohBytes, Ausgabe& ausgabe);

}  // namespace basis::lzfse::detail
