#include "basis/lzfse_entropie.h"

#include "basis/lzfse_bytes.h"
#include "basis/lzfse_fehler.h"
#include "basis/lzfse_wertarten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace basis::lzfse::detail {
namespace {

[[noreturn, gnu::noinline, gnu::cold]] void fehler(const char* text) { throw Fehler(text); }

// The encoder writes its bits forwards, low bits of a byte first; the decoder takes them back
// from the end of the stream, latest bits first. Near the stream's first byte the reader feeds
// zero bytes from before it (`rest_` turns negative), so that the hot path stays one load; a
// stream that claims more bits than it has is caught by `ueberzogen`.
class RueckwaertsLeser {
public:
    // `endBits` (-7..0) is minus the number of unused (zero) high bits of the last byte.
    [[gnu::always_inline]] RueckwaertsLeser(const std::uint8_t* anfang, std::size_t laenge, int endBits)
        : anfang_(anfang), rest_(static_cast<std::ptrdiff_t>(laenge)) {
        const unsigned fuellBits = static_cast<unsigned>(-endBits);
        if (laenge == 0 && fuellBits != 0) fehler("LZFSE: leerer Bitstrom mit Füllbits");
        nachladen();
        if (fuellBits != 0) {
            if ((akku_ >> (bits_ - fuellBits)) != 0) fehler("LZFSE: Füllbits sind nicht null");
            bits_ -= fuellBits;
            nachladen();
        }
    }

    // Tops the stock up to at least 56 bits.
    void nachladen() { auffuellen(rest_ >= 8 ? le64(anfang_ + rest_ - 8) : randWort(anfang_, rest_)); }

    // The hot loops run on `nachladenImInneren` while it is allowed, so that they hold no call
    // (which would push their states out of the registers), and finish with `nachladen`.
    bool imInneren() const { return rest_ >= 8; }
    void nachladenImInneren() { auffuellen(le64(anfang_ + rest_ - 8)); }

    // The next `n` bits (n ≤ 32 and ≤ the stock, which `nachladen` keeps at 56 or more). Bits
    // already taken stay in the high part of the stock and are masked off here, which keeps the
    // chain from one read to the next down to one subtraction.
    std::uint32_t holen(unsigned n) { return holen(n, static_cast<std::uint32_t>(maske(n))); }
    std::uint32_t holen(unsigned n, std::uint32_t maskeVonN) {
        bits_ -= n;
        return static_cast<std::uint32_t>(akku_ >> bits_) & maskeVonN;
    }

    // True when bits from before the stream's first byte were consumed.
    bool ueberzogen() const { return rest_ < 0 && bits_ < 8 * static_cast<std::uint64_t>(-rest_); }

private:
    static std::uint64_t maske(unsigned bits) { return (std::uint64_t{1} << bits) - 1; }

    // Takes the whole bytes that fit from the eight that end where loading stopped.
    void auffuellen(std::uint64_t neu) {
        const unsigned bytes = (63u - bits_) >> 3;
        rest_ -= bytes;
        akku_ = (akku_ << (8 * bytes)) | ((neu >> (56 - 8 * bytes)) >> 8);
        bits_ += 8 * bytes;
    }

    // The eight bytes that end `rest` bytes after the stream's start, zeros standing in for
    // those before it.
    [[gnu::noinline]] static std::uint64_t randWort(const std::uint8_t* anfang, std::ptrdiff_t rest) {
        if (rest < -8) fehler("LZFSE: Bitstrom zu kurz");
        std::uint64_t wort = 0;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(rest - 8, 0); i < rest; ++i)
            wort |= std::uint64_t{anfang[i]} << (8 * (i - (rest - 8)));
        return wort;
    }

    const std::uint8_t* anfang_;
    std::ptrdiff_t rest_;  // bytes of the stream not yet loaded; negative: zeros fed
    std::uint64_t akku_ = 0;
    unsigned bits_ = 0;
};

// The state table of a normalised frequency table: symbol s owns a contiguous run of f[s]
// states. From the j-th state of its run the decoder reads k or k-1 bits (k the shift that
// brings f into [N, 2N)) and adds them to a base to find the next state; the first j0 states
// of the run take k bits, the rest k-1. Calls eintrag(state, symbol, bits, base) for every
// state; false when the frequencies do not fill exactly all N states.
template <typename Eintrag>
bool zustaendeVerteilen(const std::uint16_t* haeufigkeit, int symbole, int n, Eintrag&& eintrag) {
    const int nullenVonN = std::countl_zero(static_cast<std::uint32_t>(n));
    int zustand = 0;
    for (int s = 0; s < symbole; ++s) {
        const int f = haeufigkeit[s];
        if (f == 0) continue;
        if (f > n - zustand) return false;
        const int k = std::countl_zero(static_cast<std::uint32_t>(f)) - nullenVonN;
        const int j0 = ((2 * n) >> k) - f;
        for (int j = 0; j < f; ++j, ++zustand) {
            if (j < j0) {
                eintrag(zustand, s, k, ((f + j) << k) - n);
            } else {
                eintrag(zustand, s, k - 1, (j - j0) << (k - 1));
            }
        }
    }
    return zustand == n;
}

// One literal state: the bits to read (and their mask, kept here to spare the hot loop the
// work), the base the read bits are added to, and the byte the state stands for.
struct LiteralEintrag {
    std::uint32_t maske;
    std::uint16_t basis;
    std::uint8_t symbol;
    std::uint8_t bits;
};
using LiteralTabelle = std::array<LiteralEintrag, literalZustaende>;

void literalTabelleBauen(const Blockkopf& kopf, LiteralTabelle& t) {
    const bool voll = zustaendeVerteilen(kopf.literalHaeufigkeit.data(), literalSymbole, literalZustaende,
                                         [&](int z, int s, int bits, int basis) {
                                             t[z] = LiteralEintrag{(1u << bits) - 1, static_cast<std::uint16_t>(basis),
                                                                   static_cast<std::uint8_t>(s),
                                                                   static_cast<std::uint8_t>(bits)};
                                         });
    if (!voll) throw Fehler("LZFSE: ungültige Literal-Häufigkeiten");
}

[[gnu::always_inline]] inline std::uint8_t literalLesen(std::uint32_t& zustand, const LiteralTabelle& t,
                                                        RueckwaertsLeser& leser) {
    const LiteralEintrag& e = t[zustand];
    zustand = e.basis + leser.holen(e.bits, e.maske);
    return e.symbol;
}

struct WertEintrag {
    std::uint8_t bits;        // state bits and extra bits together
    std::uint8_t zusatzBits;  // the low part of them
    std::uint16_t zustandBasis;
    std::uint32_t wertBasis;
};

template <std::size_t N>
using WertTabelle = std::array<WertEintrag, N>;

template <std::size_t N>
void wertTabelleBauen(const std::uint16_t* haeufigkeit, int symbole, const Wertart& art, WertTabelle<N>& t) {
    const bool voll = zustaendeVerteilen(haeufigkeit, symbole, static_cast<int>(N), [&](int z, int s, int bits, int basis) {
        t[z] = WertEintrag{static_cast<std::uint8_t>(bits + art.zusatzBits[s]), art.zusatzBits[s],
                           static_cast<std::uint16_t>(basis), art.basis[s]};
    });
    if (!voll) throw Fehler("LZFSE: ungültige L/M/D-Häufigkeiten");
}

template <std::size_t N>
inline std::uint32_t wertLesen(std::uint32_t& zustand, const WertTabelle<N>& t, RueckwaertsLeser& leser) {
    const WertEintrag e = t[zustand];
    const std::uint32_t v = leser.holen(e.bits);
    zustand = e.zustandBasis + (v >> e.zusatzBits);
    return e.wertBasis + (v & ((1u << e.zusatzBits) - 1));
}

// The literal bytes of a block, followed by a zeroed margin for the word-wise copies.
std::vector<std::uint8_t> literaleDekodieren(const Blockkopf& kopf, const std::uint8_t* strom) {
    const std::size_t anzahl = (std::size_t{kopf.literale} + 3) & ~std::size_t{3};
    std::vector<std::uint8_t> literale(anzahl + 16);
    if (anzahl == 0) return literale;
    LiteralTabelle t;
    literalTabelleBauen(kopf, t);
    RueckwaertsLeser leser(strom, kopf.literalBytes, kopf.literalEndBits);
    std::uint32_t z0 = kopf.literalZustand[0], z1 = kopf.literalZustand[1];
    std::uint32_t z2 = kopf.literalZustand[2], z3 = kopf.literalZustand[3];
    std::uint8_t* ziel = literale.data();
    auto vierLesen = [&](std::size_t i) __attribute__((always_inline)) {
        ziel[i + 0] = literalLesen(z0, t, leser);
        ziel[i + 1] = literalLesen(z1, t, leser);
        ziel[i + 2] = literalLesen(z2, t, leser);
        ziel[i + 3] = literalLesen(z3, t, leser);
    };
    std::size_t i = 0;
    for (; i < anzahl && leser.imInneren(); i += 4) {
        leser.nachladenImInneren();
        vierLesen(i);
    }
    for (; i < anzahl; i += 4) {
        leser.nachladen();
        vierLesen(i);
    }
    if (leser.ueberzogen()) throw Fehler("LZFSE: Literalstrom zu kurz");
    return literale;
}

}  // namespace

std::uint64_t entropieHoechstens(const Blockkopf& kopf) {
    return std::uint64_t{kopf.literale} + std::uint64_t{kopf.treffer} * hoechstesM;
}

void entropieBlockDekodieren(const Blockkopf& kopf, std::string_view nutzdaten, Ausgabe& ausgabe) {
    if (nutzdaten.size() < std::size_t{kopf.literalBytes} + kopf.lmdBytes) throw Fehler("LZFSE: Block abgeschnitten");
    // A larger claim is refused before any memory is taken for it.
    if (kopf.rohBytes > entropieHoechstens(kopf)) throw Fehler("LZFSE: unmögliche Blockgröße");
    const auto* strom = reinterpret_cast<const std::uint8_t*>(nutzdaten.data());
    const std::vector<std::uint8_t> literale = literaleDekodieren(kopf, strom);

    std::uint8_t* ziel = ausgabe.blockBeginnen(kopf.rohBytes);
    std::uint8_t* const ende = ziel + kopf.rohBytes;
    const std::uint8_t* const fensterAnfang = ausgabe.anfang();
    if (kopf.treffer > 0) {
        WertTabelle<lZustaende> lTabelle;
        WertTabelle<mZustaende> mTabelle;
        WertTabelle<dZustaende> dTabelle;
        wertTabelleBauen(kopf.lHaeufigkeit.data(), lSymbole, lArt, lTabelle);
        wertTabelleBauen(kopf.mHaeufigkeit.data(), mSymbole, mArt, mTabelle);
        wertTabelleBauen(kopf.dHaeufigkeit.data(), dSymbole, dArt, dTabelle);
        RueckwaertsLeser leser(strom + kopf.literalBytes, kopf.lmdBytes, kopf.lmdEndBits);
        std::uint32_t lZ = kopf.lZustand, mZ = kopf.mZustand, dZ = kopf.dZustand;
        const std::uint8_t* literal = literale.data();
        const std::uint8_t* const literalEnde = literal + kopf.literale;
        std::size_t abstand = 0;  // none yet in this block
        for (std::uint32_t i = 0; i < kopf.treffer; ++i) {
            leser.nachladen();  // 14 + 17 + 23 bits at most for one triple
            const std::uint32_t l = wertLesen(lZ, lTabelle, leser);
            const std::uint32_t m = wertLesen(mZ, mTabelle, leser);
            const std::uint32_t d = wertLesen(dZ, dTabelle, leser);
            if (d != 0) abstand = d;
            if (l > static_cast<std::size_t>(literalEnde - literal) || l + m > static_cast<std::size_t>(ende - ziel))
                throw Fehler("LZFSE: Treffer über das Blockende");
            wortweiseKopieren(ziel, literal, l);
            ziel += l;
            literal += l;
            // Every triple's distance must name a byte already written, whether or not a match
            // uses it: a conforming decoder refuses the stream otherwise.
            if (abstand == 0 || abstand > static_cast<std::size_t>(ziel - fensterAnfang)) {
                if (abstand != 0) throw Fehler("LZFSE: Trefferabstand vor dem Anfang");
                throw Fehler("LZFSE: Abstandscode 0 (voriger Abstand) vor dem ersten Abstand im Block");
            }
            rueckgriffKopieren(ziel, abstand, m);
            ziel += m;
        }
        if (leser.ueberzogen()) throw Fehler("LZFSE: L/M/D-Strom zu kurz");
    }
    if (ziel != ende) throw Fehler("LZFSE: Block kürzer als angegeben");
    ausgabe.blockBeenden();
}

}  // namespace basis::lzfse::detail
