#include "basis/lzfse_kodieren.h"
#include "basis/lzfse_kopf.h"
#include "basis/lzfse_wertarten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

namespace basis::lzfse::detail {
namespace {

// Bits written forwards, low bits of a byte first: the decoder reads them back from the end.
class Bitschreiber {
public:
    // Eight zero bytes before the first bits: a decoder that keeps its bit stock full may load
    // up to eight bytes ahead of those it uses, and these keep that load inside the stream.
    Bitschreiber() : bytes_(8, 0) {}

    void schreiben(std::uint32_t wert, unsigned n) {
        akku_ |= std::uint64_t{wert} << bits_;
        bits_ += n;
        if (bits_ >= 32) {
            const auto wort = static_cast<std::uint32_t>(akku_);
            for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(wort >> (8 * i)));
            akku_ >>= 32;
            bits_ -= 32;
        }
    }

    // The stream and minus the unused high bits of its last byte.
    int abschliessen(std::string& aus) {
        const int endBits = -static_cast<int>((8 - (bits_ & 7)) & 7);
        while (bits_ > 0) {
            bytes_.push_back(static_cast<std::uint8_t>(akku_));
            akku_ >>= 8;
            bits_ = bits_ > 8 ? bits_ - 8 : 0;
        }
        aus.append(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
        return endBits;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint64_t akku_ = 0;
    unsigned bits_ = 0;
};

// Scales the counts to frequencies that fill exactly `n` states, every symbol that occurs
// keeping at least one. An empty table gets all states on symbol 0, so that it stays valid.
void normieren(std::span<const std::uint32_t> zahl, int n, std::span<std::uint16_t> haeufigkeit) {
    std::uint64_t summe = 0;
    for (auto z : zahl) summe += z;
    if (summe == 0) {
        std::fill(haeufigkeit.begin(), haeufigkeit.end(), std::uint16_t{0});
        haeufigkeit[0] = static_cast<std::uint16_t>(n);
        return;
    }
    int verteilt = 0;
    std::size_t groesster = 0;
    for (std::size_t s = 0; s < zahl.size(); ++s) {
        int f = 0;
        if (zahl[s] > 0) f = std::max(1, static_cast<int>((zahl[s] * std::uint64_t(n) + summe / 2) / summe));
        haeufigkeit[s] = static_cast<std::uint16_t>(f);
        verteilt += f;
        if (f > haeufigkeit[groesster]) groesster = s;
    }
    // Rounding left the sum off by a little: the most frequent symbol loses the least by it.
    // Where it cannot give enough, the next largest give one each.
    int differenz = n - verteilt;
    if (differenz >= 0 || haeufigkeit[groesster] + differenz >= 1) {
        haeufigkeit[groesster] = static_cast<std::uint16_t>(haeufigkeit[groesster] + differenz);
        return;
    }
    while (differenz < 0) {
        --*std::max_element(haeufigkeit.begin(), haeufigkeit.end());
        ++differenz;
    }
}

// How the encoder turns a symbol and the state after it (the decoder's next state) into the
// state before it, the inverse of the decoder's table: states from `s0` on write k bits and
// reach the run's first j0 states, those below write k − 1 bits and reach the rest.
struct Kodiereintrag {
    std::int32_t s0 = 0;
    std::int32_t k = 0;
    std::int32_t delta0 = 0;
    std::int32_t delta1 = 0;
};

void kodiertabelleBauen(const std::uint16_t* haeufigkeit, int symbole, int n, Kodiereintrag* t) {
    const int nullenVonN = std::countl_zero(static_cast<std::uint32_t>(n));
    int anfang = 0;
    for (int s = 0; s < symbole; ++s) {
        const int f = haeufigkeit[s];
        if (f == 0) continue;
        const int k = std::countl_zero(static_cast<std::uint32_t>(f)) - nullenVonN;
        t[s].s0 = (f << k) - n;
        t[s].k = k;
        t[s].delta0 = anfang - f + (n >> k);
        t[s].delta1 = k > 0 ? anfang - f + (n >> (k - 1)) : 0;
        anfang += f;
    }
}

// The bits that take the decoder from the state before to `zustand`; `zustand` becomes the
// state before. Returns the bits in the low part and their number above bit 32.
inline std::uint64_t kodieren(std::uint32_t& zustand, const Kodiereintrag& e) {
    const auto z = static_cast<std::int32_t>(zustand);
    const int bits = z >= e.s0 ? e.k : e.k - 1;
    const std::int32_t delta = z >= e.s0 ? e.delta0 : e.delta1;
    const std::uint32_t wert = static_cast<std::uint32_t>(z) & ((1u << bits) - 1);
    zustand = static_cast<std::uint32_t>(delta + (z >> bits));
    return std::uint64_t(bits) << 32 | wert;
}

struct Tripel {
    std::uint32_t l, m, d;
};

// One block: its literals (unpadded) and its triples in decoding order.
void blockSchreiben(std::string_view roh, std::vector<std::uint8_t>& literale, const std::vector<Tripel>& tripel,
                    std::string& aus) {
    Blockkopf k;
    k.rohBytes = static_cast<std::uint32_t>(roh.size());
    // The decoder takes literals four at a time; the padding is never copied out.
    while (literale.size() % 4 != 0) literale.push_back(literale.back());
    k.literale = static_cast<std::uint32_t>(literale.size());
    k.treffer = static_cast<std::uint32_t>(tripel.size());

    std::array<std::uint32_t, literalSymbole> literalZahl{};
    for (auto b : literale) ++literalZahl[b];
    std::array<std::uint32_t, lSymbole> lZahl{};
    std::array<std::uint32_t, mSymbole> mZahl{};
    std::array<std::uint32_t, dSymbole> dZahl{};
    for (const auto& t : tripel) {
        ++lZahl[lSymbol(t.l)];
        ++mZahl[mSymbol(t.m)];
        ++dZahl[dSymbol(t.d)];
    }
    normieren(literalZahl, literalZustaende, k.literalHaeufigkeit);
    normieren(lZahl, lZustaende, k.lHaeufigkeit);
    normieren(mZahl, mZustaende, k.mHaeufigkeit);
    normieren(dZahl, dZustaende, k.dHaeufigkeit);

    std::string nutzdaten;
    {
        std::array<Kodiereintrag, literalSymbole> t{};
        kodiertabelleBauen(k.literalHaeufigkeit.data(), literalSymbole, literalZustaende, t.data());
        Bitschreiber bits;
        std::array<std::uint32_t, 4> zustand{};
        for (std::size_t i = literale.size(); i > 0;) {
            i -= 4;
            for (int j = 3; j >= 0; --j) {
                const std::uint64_t w = kodieren(zustand[j], t[literale[i + j]]);
                bits.schreiben(static_cast<std::uint32_t>(w), static_cast<unsigned>(w >> 32));
            }
        }
        for (int j = 0; j < 4; ++j) k.literalZustand[j] = static_cast<std::uint16_t>(zustand[j]);
        const std::size_t vorher = nutzdaten.size();
        k.literalEndBits = bits.abschliessen(nutzdaten);
        k.literalBytes = static_cast<std::uint32_t>(nutzdaten.size() - vorher);
    }
    {
        std::array<Kodiereintrag, lSymbole> lt{};
        std::array<Kodiereintrag, mSymbole> mt{};
        std::array<Kodiereintrag, dSymbole> dt{};
        kodiertabelleBauen(k.lHaeufigkeit.data(), lSymbole, lZustaende, lt.data());
        kodiertabelleBauen(k.mHaeufigkeit.data(), mSymbole, mZustaende, mt.data());
        kodiertabelleBauen(k.dHaeufigkeit.data(), dSymbole, dZustaende, dt.data());
        Bitschreiber bits;
        std::uint32_t lZ = 0, mZ = 0, dZ = 0;
        // State bits above the extra bits, read by the decoder as one value.
        auto wert = [&](std::uint32_t& zustand, const Kodiereintrag& e, const Wertart& art, int s, std::uint32_t v) {
            const std::uint64_t w = kodieren(zustand, e);
            const unsigned zusatz = art.zusatzBits[s];
            bits.schreiben(static_cast<std::uint32_t>(w) << zusatz | (v - art.basis[s]),
                           static_cast<unsigned>(w >> 32) + zusatz);
        };
        for (std::size_t i = tripel.size(); i > 0;) {
            const Tripel& t = tripel[--i];
            const int ds = dSymbol(t.d), ms = mSymbol(t.m), ls = lSymbol(t.l);
            wert(dZ, dt[ds], dArt, ds, t.d);
            wert(mZ, mt[ms], mArt, ms, t.m);
            wert(lZ, lt[ls], lArt, ls, t.l);
        }
        k.lZustand = static_cast<std::uint16_t>(lZ);
        k.mZustand = static_cast<std::uint16_t>(mZ);
        k.dZustand = static_cast<std::uint16_t>(dZ);
        const std::size_t vorher = nutzdaten.size();
        k.lmdEndBits = bits.abschliessen(nutzdaten);
        k.lmdBytes = static_cast<std::uint32_t>(nutzdaten.size() - vorher);
    }

    const std::string kopf = kopfV2Schreiben(k);
    if (kopf.size() + nutzdaten.size() >= roh.size() + 8) {
        gespeichertAnhaengen(roh, aus);
        return;
    }
    aus += kopf;
    aus += nutzdaten;
}

}  // namespace

void entropieBloeckeSchreiben(const std::uint8_t* daten, std::span<const Folge> folgen, std::string& aus) {
    std::vector<std::uint8_t> literale;
    std::vector<Tripel> tripel;
    literale.reserve(hoechstLiterale);
    tripel.reserve(hoechstTreffer);
    const std::uint8_t* blockAnfang = daten;
    const std::uint8_t* p = daten;
    std::uint32_t letzterAbstand = 0;  // the decoder forgets it at each block
    auto blockAbschliessen = [&] {
        if (tripel.empty()) return;
        blockSchreiben(std::string_view(reinterpret_cast<const char*>(blockAnfang), std::size_t(p - blockAnfang)),
                       literale, tripel, aus);
        literale.clear();
        tripel.clear();
        blockAnfang = p;
        letzterAbstand = 0;
    };
    // One triple, in a new block when this one is full.
    auto tripelAnhaengen = [&](std::uint32_t l, std::uint32_t m, std::uint32_t abstand) {
        if (literale.size() + l > hoechstLiterale || tripel.size() == hoechstTreffer) blockAbschliessen();
        // A decoder checks the distance in force after every triple, one without a match too:
        // that keeps the last one, or, before any in the block, takes 1, which the literals just
        // written always cover.
        if (m == 0) abstand = letzterAbstand != 0 ? letzterAbstand : 1;
        std::uint32_t d = 0;
        if (abstand != letzterAbstand) d = letzterAbstand = abstand;
        literale.insert(literale.end(), p, p + l);
        tripel.push_back({l, m, d});
        p += l + m;
    };
    for (const Folge& f : folgen) {
        std::uint32_t l = f.literale, m = f.laenge;
        while (l > hoechstesL) {
            tripelAnhaengen(hoechstesL, 0, 0);
            l -= hoechstesL;
        }
        const std::uint32_t ersterTeil = std::min(m, hoechstesM);
        if (l > 0 || ersterTeil > 0) tripelAnhaengen(l, ersterTeil, f.abstand);
        for (m -= ersterTeil; m > 0;) {
            const std::uint32_t teil = std::min(m, hoechstesM);
            tripelAnhaengen(0, teil, f.abstand);
            m -= teil;
        }
    }
    blockAbschliessen();
}

}  // namespace basis::lzfse::detail
