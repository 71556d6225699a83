#pragma once
// Headers of the entropy-coded LZFSE blocks. "bvx1" spells every field out; "bvx2" packs the
// counts and start states into three 64-bit words and the frequency tables into a short
// variable-length code. Both are read into one `Blockkopf`; the encoder writes "bvx2".

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace basis::lzfse::detail {

inline constexpr int lSymbole = 20;
inline constexpr int mSymbole = 20;
inline constexpr int dSymbole = 64;
inline constexpr int literalSymbole = 256;
inline constexpr int lZustaende = 64;
inline constexpr int mZustaende = 64;
inline constexpr int dZustaende = 256;
inline constexpr int literalZustaende = 1024;
// The format's block limits: the encoder starts a new block before either is passed.
inline constexpr std::uint32_t hoechstLiterale = 40000;
inline constexpr std::uint32_t hoechstTreffer = 10000;

struct Blockkopf {
    std::uint32_t rohBytes = 0;      // decoded size of the block
    std::uint32_t literale = 0;      // literal bytes in the literal stream (padded to fours)
    std::uint32_t treffer = 0;       // L/M/D triples
    std::uint32_t literalBytes = 0;  // payload bytes of the literal stream
    std::uint32_t lmdBytes = 0;      // payload bytes of the L/M/D stream, right after it
    int literalEndBits = 0;          // -7..0: minus the unused high bits of the stream's last byte
    int lmdEndBits = 0;
    std::array<std::uint16_t, 4> literalZustand{};
    std::uint16_t lZustand = 0;
    std::uint16_t mZustand = 0;
    std::uint16_t dZustand = 0;
    std::array<std::uint16_t, lSymbole> lHaeufigkeit{};
    std::array<std::uint16_t, mSymbole> mHaeufigkeit{};
    std::array<std::uint16_t, dSymbole> dHaeufigkeit{};
    std::array<std::uint16_t, literalSymbole> literalHaeufigkeit{};
};

struct GelesenerKopf {
    Blockkopf kopf;
    std::size_t groesse = 0;  // header bytes, including the block's magic
};

// The whole "bvx2" header of the block, its magic included: the frequencies must be valid
// tables (each summing to its number of states), the counts within the format's limits.
std::string kopfV2Schreiben(const Blockkopf& kopf);

// `daten` starts at the block's magic and runs to the end of the input. Throw Fehler when the
// header is cut short or holds values the format does not allow.
GelesenerKopf kopfV1Lesen(std::string_view daten);
GelesenerKopf kopfV2Lesen(std::string_view daten);

}  // namespace basis::lzfse::detail
