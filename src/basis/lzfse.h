#pragma once
// Decoder for LZFSE streams: a sequence of blocks ("bvx-" stored, "bvxn" LZVN, "bvx1"/"bvx2"
// finite-state-entropy coded) closed by the end mark "bvx$". Every read of the input and every
// copy into the output is bounds-checked, so damaged or hostile input ends in `Fehler`.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "basis/lzfse_fehler.h"

namespace basis::lzfse {

// Decodes a whole stream up to its end mark; bytes after the end mark are ignored.
// A stream that would decode to more than `hoechstens` bytes is refused before the memory
// for the block that passes the limit is taken. Throws Fehler.
std::string dekodieren(std::string_view strom, std::size_t hoechstens);

// Decodes the same way, handing the output on in pieces instead of keeping it: only the bytes
// that later matches may reach back into stay, beside the block being decoded, so memory stays
// fixed whatever the output's size. With each piece comes how far the stream has been read:
// the bytes before that are not looked at again. Returns the size of the whole output; throws
// Fehler (pieces already handed on stay handed on).
using Senke = std::function<void(std::string_view teil, std::size_t gelesen)>;
std::uint64_t dekodieren(std::string_view strom, std::size_t hoechstens, const Senke& senke);

}  // namespace basis::lzfse
