#include "basis/lzfse_suche.h"

#include <bit>
#include <cstring>

namespace basis::lzfse::detail {
namespace {

constexpr int hashBits = 15;
constexpr std::size_t breite = 4;
constexpr std::uint32_t mindestLaenge = 4;

inline std::uint32_t lade32(const std::uint8_t* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

inline std::uint64_t lade64(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline std::uint32_t hash(std::uint32_t vier) { return (vier * 2654435761u) >> (32 - hashBits); }

// How many bytes from `a` and `b` on agree, at most up to `ende` (b < ende, a < b).
inline std::size_t gleichLang(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* ende) {
    const std::uint8_t* const start = b;
    while (b + 8 <= ende) {
        const std::uint64_t x = lade64(a) ^ lade64(b);
        if (x != 0) {
            const int gleich = std::endian::native == std::endian::little ? std::countr_zero(x) : std::countl_zero(x);
            return std::size_t(b - start) + std::size_t(gleich / 8);
        }
        a += 8;
        b += 8;
    }
    while (b < ende && *a == *b) ++a, ++b;
    return std::size_t(b - start);
}

struct Treffer {
    std::size_t laenge = 0;
    std::size_t abstand = 0;
};

}  // namespace

Suche::Suche() : plaetze_(breite << hashBits, 0) {}

void Suche::verschieben(std::uint32_t n) {
    // Places that fell off the front point at the buffer's first byte: a candidate is always
    // compared before it is taken, so they are harmless.
    for (auto& p : plaetze_) p = p >= n ? p - n : 0;
}

void Suche::folgenFinden(const std::uint8_t* puffer, std::size_t anfang, std::size_t ende,
                         std::uint32_t hoechstAbstand, std::vector<Folge>& folgen) {
    const std::uint8_t* const endePtr = puffer + ende;
    // The longest match at `p` among the remembered places, which then remember `p` too.
    auto suchen = [&](std::size_t p) {
        Treffer bester;
        const std::uint32_t vier = lade32(puffer + p);
        std::uint32_t* eimer = plaetze_.data() + breite * hash(vier);
        for (std::size_t i = 0; i < breite; ++i) {
            const std::size_t kandidat = eimer[i];
            if (kandidat >= p || p - kandidat > hoechstAbstand || lade32(puffer + kandidat) != vier) continue;
            const std::size_t laenge = mindestLaenge + gleichLang(puffer + kandidat + 4, puffer + p + 4, endePtr);
            if (laenge > bester.laenge) bester = {laenge, p - kandidat};
        }
        eimer[3] = eimer[2];
        eimer[2] = eimer[1];
        eimer[1] = eimer[0];
        eimer[0] = static_cast<std::uint32_t>(p);
        return bester;
    };
    auto merken = [&](std::size_t p) {
        std::uint32_t* eimer = plaetze_.data() + breite * hash(lade32(puffer + p));
        eimer[3] = eimer[2];
        eimer[2] = eimer[1];
        eimer[1] = eimer[0];
        eimer[0] = static_cast<std::uint32_t>(p);
    };

    std::size_t literalAnfang = anfang;
    std::size_t p = anfang;
    std::size_t fehlgriffe = 0;
    while (p + mindestLaenge + 1 <= ende) {
        Treffer t = suchen(p);
        if (t.laenge < mindestLaenge) {
            // Where nothing matches for long, the search strides on, so that data that does not
            // compress is passed quickly.
            p += 1 + (fehlgriffe++ >> 6);
            continue;
        }
        fehlgriffe = 0;
        // A longer match one byte later is worth the one literal more.
        while (p + mindestLaenge + 2 <= ende) {
            const Treffer naechster = suchen(p + 1);
            if (naechster.laenge <= t.laenge) break;
            t = naechster;
            ++p;
        }
        const std::size_t gesucht = p + 1;  // places up to here are remembered
        // Bytes before the match that agree with those before its source join it.
        while (p > literalAnfang && p - t.abstand > 0 && puffer[p - 1] == puffer[p - 1 - t.abstand]) {
            --p;
            ++t.laenge;
        }
        folgen.push_back({static_cast<std::uint32_t>(p - literalAnfang), static_cast<std::uint32_t>(t.laenge),
                          static_cast<std::uint32_t>(t.abstand)});
        const std::size_t naechsterAnfang = p + t.laenge;
        for (std::size_t q = gesucht; q + mindestLaenge <= naechsterAnfang && q + 8 <= ende; ++q) merken(q);
        p = literalAnfang = naechsterAnfang;
    }
    if (literalAnfang < ende) folgen.push_back({static_cast<std::uint32_t>(ende - literalAnfang), 0, 0});
}

}  // namespace basis::lzfse::detail
