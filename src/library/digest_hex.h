#pragma once
// SHA-256 digests as the library stores them: 64 lower-case hexadecimal digits.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace library {

// Two digits ("%02x") per byte of a finished digest, without separators.
std::string digestHex(std::span<const std::uint8_t> digest);
// The SHA-256 of the bytes in that form.
std::string sha256Hex(std::string_view bytes);

}  // namespace library
