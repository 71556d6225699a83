#pragma once
// Decoder for LZFSE streams: a sequence of blocks ("bvx-" stored, "bvxn" LZVN, "bvx1"/"bvx2"
// finite-state-entropy coded) closed by the end mark "bvx$". Every read of the input and every
// copy into the output is bounds-checked, so damaged or hostile input ends in `Fehler`.

#include <cstddef>
#include <string>
#include <string_view>

#include "basis/lzfse_fehler.h"

namespace basis::lzfse {

// Decodes a whole stream up to its end mark; bytes after the end mark are ignored.
// A stream that would decode to more than `hoechstens` bytes is refused before the memory
// for the block that passes the limit is taken. Throws Fehler.
std::string dekodieren(std::string_view strom, std::size_t hoechstens);

}  // namespace basis::lzfse
