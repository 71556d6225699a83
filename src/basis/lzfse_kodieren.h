#pragma once
// The block writers of the encoder. Each takes the bytes a run of `Folge`s describes, starting
// at `daten`; matches may reach back before `daten` into bytes written in earlier blocks (the
// caller keeps them in memory and in range of the block kind's distances). Each appends its
// blocks to `aus`, or a stored block where its code would not be smaller.

#include "basis/lzfse_folge.h"

#include <cstdint>
#include <span>
#include <string>

namespace basis::lzfse::detail {

// The farthest a match may reach back in an LZFSE or an LZVN block.
inline constexpr std::uint32_t entropieHoechstAbstand = 262139;
inline constexpr std::uint32_t lzvnHoechstAbstand = 65535;

// "bvx2" blocks, as many as the format's limits on literals and matches per block ask for.
void entropieBloeckeSchreiben(const std::uint8_t* daten, std::span<const Folge> folgen, std::string& aus);

// One "bvxn" block.
void lzvnBlockSchreiben(const std::uint8_t* daten, std::span<const Folge> folgen, std::string& aus);

}  // namespace basis::lzfse::detail
