#pragma once
// The body of the entropy-coded LZFSE blocks ("bvx1", "bvx2"): four interleaved tANS streams of
// literal bytes, then one tANS stream of (L, M, D) triples, each triple meaning "copy L literals,
// then M bytes from D bytes back" (D = 0: the previous distance again, which a block starts
// without).

#include "basis/lzfse_ausgabe.h"
#include "basis/lzfse_kopf.h"

#include <cstdint>
#include <string_view>

namespace basis::lzfse::detail {

// The most a block with that header can decode to: every triple adds at most one longest
// match to the literals.
std::uint64_t entropieHoechstens(const Blockkopf& kopf);

// `nutzdaten` holds the literal stream followed by the L/M/D stream, sized as the header says.
// Appends exactly `kopf.rohBytes` bytes to the output or throws Fehler.
void entropieBlockDekodieren(const Blockkopf& kopf, std::string_view nutzdaten, Ausgabe& ausgabe);

}  // namespace basis::lzfse::detail
