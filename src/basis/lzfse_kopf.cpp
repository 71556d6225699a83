/*
 * Converts the two entropy-coded header layouts to and from `Blockkopf`. Both readers first make
 * sure that enough input is there, then take the fields from fixed offsets and finish with the
 * same range check. The writer codes the frequency tables before anything else, because the header
 * states its own size and that depends on the length of the code. Table reader and table writer
 * share one order of tables and one prefix code, so a change to either has to be made in both.
 */
#include "basis/lzfse_kopf.h"

#include "basis/lzfse_bytes.h"
#include "basis/lzfse_fehler.h"

namespace basis::lzfse::detail {
namespace {

// 50 bytes of fixed fields and 360 frequencies of two bytes come to 770, hence two bytes of
// padding.
constexpr std::size_t v1Groesse = 772;  // the spelled-out header, padded to a multiple of four
// Magic and decoded size with four bytes each, then three words of eight.
constexpr std::size_t v2FesterTeil = 32;

// Takes `bits` bits of `wort` from bit `ab` upwards. `bits` may be at most 32, or the cast would
// drop the upper part of the value.
std::uint32_t feld(std::uint64_t wort, unsigned ab, unsigned bits) {
    return static_cast<std::uint32_t>((wort >> ab) & ((std::uint64_t{1} << bits) - 1));
}

// Runs once a header has been read in full. A start state has to be smaller than its number of
// states. The 10-bit fields of "bvx2" can hold up to 1023, so an L state of 64 is readable there
// but refused here.
void grenzenPruefen(const Blockkopf& k) {
    if (k.literale > hoechstLiterale || k.treffer > hoechstTreffer)
        throw Fehler("LZFSE: Block mit zu vielen Literalen oder Treffern");
    for (auto z : k.literalZustand)
        if (z >= literalZustaende) throw Fehler("LZFSE: ungültiger Startzustand");
    if (k.lZustand >= lZustaende || k.mZustand >= mZustaende || k.dZustand >= dZustaende)
        throw Fehler("LZFSE: ungültiger Startzustand");
    // Matters for "bvx1", which stores these as full 32-bit numbers; the three bits of "bvx2"
    // minus 7 cannot leave -7..0.
    if (k.literalEndBits < -7 || k.literalEndBits > 0 || k.lmdEndBits < -7 || k.lmdEndBits > 0)
        throw Fehler("LZFSE: ungültige Bitzahl im Blockkopf");
}

// The frequency tables of a "bvx2" header, L, M, D and literals in a row, each value in a
// prefix code read from the low bits upwards:
//   x0 → 0..1 (2 bits), 01 → 2..3 (3 bits), 011 → 4..7 (5 bits),
//   0111 → 8..23 (8 bits), 1111 → 24..1047 (14 bits).
void haeufigkeitenLesen(std::string_view code, Blockkopf& k) {
    // The order of the targets is the order of the tables in the code and has to match `anzahl`
    // entry by entry.
    std::uint16_t* ziele[] = {k.lHaeufigkeit.data(), k.mHaeufigkeit.data(), k.dHaeufigkeit.data(),
                              k.literalHaeufigkeit.data()};
    const int anzahl[] = {lSymbole, mSymbole, dSymbole, literalSymbole};
    std::size_t pos = 0;
    std::uint32_t akku = 0;
    unsigned bits = 0;
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < anzahl[t]; ++i) {
            // Refills until no further byte fits into 32 bits. While input lasts, that leaves at
            // least 25 bits, more than the longest code of 14.
            while (pos < code.size() && bits + 8 <= 32) {
                akku |= std::uint32_t{static_cast<unsigned char>(code[pos++])} << bits;
                bits += 8;
            }
            unsigned laenge;
            std::uint32_t wert;
            // Tested from the shortest prefix to the longest. The bits 01011 (11) end in 011, so
            // the two bits above the prefix give 1 and the value is 4 + 1 = 5, five bits long.
            if ((akku & 1) == 0) {
                laenge = 2;
                wert = (akku >> 1) & 1;
            } else if ((akku & 3) == 1) {
                laenge = 3;
                wert = 2 + ((akku >> 2) & 1);
            } else if ((akku & 7) == 3) {
                laenge = 5;
                wert = 4 + ((akku >> 3) & 3);
            } else if ((akku & 15) == 7) {
                laenge = 8;
                wert = 8 + ((akku >> 4) & 15);
            } else {
                laenge = 14;
                wert = 24 + ((akku >> 4) & 1023);
            }
            // Bits past the end of the input read as zero, so a code cut short may look valid
            // until its length is compared with the bits really present.
            if (laenge > bits) throw Fehler("LZFSE: Häufigkeitstabelle abgeschnitten");
            ziele[t][i] = static_cast<std::uint16_t>(wert);
            akku >>= laenge;
            bits -= laenge;
        }
    }
    // The code fills the header exactly, up to the padding of its last byte.
    if (bits >= 8 || pos != code.size()) throw Fehler("LZFSE: Häufigkeitstabelle mit falscher Länge");
}

// The same code the other way round; a frequency is at most 1024, the largest table.
void haeufigkeitenSchreiben(const Blockkopf& k, std::string& aus) {
    // Same table order as in haeufigkeitenLesen.
    const std::uint16_t* quellen[] = {k.lHaeufigkeit.data(), k.mHaeufigkeit.data(), k.dHaeufigkeit.data(),
                                      k.literalHaeufigkeit.data()};
    const int anzahl[] = {lSymbole, mSymbole, dSymbole, literalSymbole};
    std::uint32_t akku = 0;
    unsigned bits = 0;
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < anzahl[t]; ++i) {
            const std::uint32_t wert = quellen[t][i];
            std::uint32_t code;
            unsigned laenge;
            if (wert < 2) {
                code = wert << 1, laenge = 2;
            } else if (wert < 4) {
                code = ((wert - 2) << 2) | 1, laenge = 3;
            } else if (wert < 8) {
                code = ((wert - 4) << 3) | 3, laenge = 5;
            } else if (wert < 24) {
                code = ((wert - 8) << 4) | 7, laenge = 8;
            } else {
                // The ten bits above the prefix hold up to 1023, so 1047 is the largest value that
                // fits; 1024 becomes 1000 << 4 | 15. Anything larger would spill into the next
                // code.
                code = ((wert - 24) << 4) | 15, laenge = 14;
            }
            // At most 7 bits are left over from the previous value, so with 14 new ones the
            // accumulator holds no more than 21.
            akku |= code << bits;
            bits += laenge;
            while (bits >= 8) {
                aus += static_cast<char>(akku & 0xFF);
                akku >>= 8;
                bits -= 8;
            }
        }
    }
    // The last byte is filled up with zero bits; the reader accepts fewer than eight of them.
    if (bits > 0) aus += static_cast<char>(akku & 0xFF);
}

void le32Anhaengen(std::string& aus, std::uint32_t wert) {
    for (int i = 0; i < 4; ++i) aus += static_cast<char>((wert >> (8 * i)) & 0xFF);
}

void le64Anhaengen(std::string& aus, std::uint64_t wert) {
    for (int i = 0; i < 8; ++i) aus += static_cast<char>((wert >> (8 * i)) & 0xFF);
}

}  // namespace

std::string kopfV2Schreiben(const Blockkopf& k) {
    std::string code;
    haeufigkeitenSchreiben(k, code);
    // Bits 0, 20 and 40 start 20-bit counts that are not masked here, so a larger value would run
    // into its neighbour. The end bits are stored plus 7 to be non-negative: -3 becomes 4.
    const std::uint64_t w0 = std::uint64_t{k.literale} | std::uint64_t{k.literalBytes} << 20 |
                             std::uint64_t{k.treffer} << 40 | std::uint64_t(k.literalEndBits + 7) << 60;
    // The four literal states take bits 0 to 39, ten each, below the payload size.
    std::uint64_t w1 = std::uint64_t{k.lmdBytes} << 40 | std::uint64_t(k.lmdEndBits + 7) << 60;
    for (int i = 0; i < 4; ++i) w1 |= std::uint64_t{k.literalZustand[i]} << (10 * i);
    // The low 32 bits hold the size of the whole header: 90 bytes of code give 122.
    const std::uint64_t w2 = (v2FesterTeil + code.size()) | std::uint64_t{k.lZustand} << 32 |
                             std::uint64_t{k.mZustand} << 42 | std::uint64_t{k.dZustand} << 52;
    std::string aus = "bvx2";
    le32Anhaengen(aus, k.rohBytes);
    le64Anhaengen(aus, w0);
    le64Anhaengen(aus, w1);
    le64Anhaengen(aus, w2);
    return aus + code;
}

GelesenerKopf kopfV1Lesen(std::string_view daten) {
    // This one check covers the fixed offsets below, the last of which ends at byte 770.
    if (daten.size() < v1Groesse) throw Fehler("LZFSE: Blockkopf abgeschnitten");
    const char* p = daten.data();
    GelesenerKopf g;
    Blockkopf& k = g.kopf;
    k.rohBytes = le32(p + 4);
    // p + 8 holds the payload size, which equals the two stream sizes together.
    k.literale = le32(p + 12);
    k.treffer = le32(p + 16);
    k.literalBytes = le32(p + 20);
    k.lmdBytes = le32(p + 24);
    // A signed number in two's complement, without the offset of 7 that "bvx2" adds.
    k.literalEndBits = static_cast<std::int32_t>(le32(p + 28));
    for (int i = 0; i < 4; ++i) k.literalZustand[i] = le16(p + 32 + 2 * i);
    k.lmdEndBits = static_cast<std::int32_t>(le32(p + 40));
    k.lZustand = le16(p + 44);
    k.mZustand = le16(p + 46);
    k.dZustand = le16(p + 48);
    // The tables follow the last state directly, in the order L, M, D, literals.
    const char* h = p + 50;
    for (auto& f : k.lHaeufigkeit) f = le16(h), h += 2;
    for (auto& f : k.mHaeufigkeit) f = le16(h), h += 2;
    for (auto& f : k.dHaeufigkeit) f = le16(h), h += 2;
    for (auto& f : k.literalHaeufigkeit) f = le16(h), h += 2;
    grenzenPruefen(k);
    g.groesse = v1Groesse;
    return g;
}

GelesenerKopf kopfV2Lesen(std::string_view daten) {
    if (daten.size() < v2FesterTeil) throw Fehler("LZFSE: Blockkopf abgeschnitten");
    const char* p = daten.data();
    GelesenerKopf g;
    Blockkopf& k = g.kopf;
    k.rohBytes = le32(p + 4);
    const std::uint64_t w0 = le64(p + 8), w1 = le64(p + 16), w2 = le64(p + 24);
    k.literale = feld(w0, 0, 20);
    k.literalBytes = feld(w0, 20, 20);
    k.treffer = feld(w0, 40, 20);
    k.literalEndBits = static_cast<int>(feld(w0, 60, 3)) - 7;
    for (int i = 0; i < 4; ++i) k.literalZustand[i] = static_cast<std::uint16_t>(feld(w1, 10 * i, 10));
    k.lmdBytes = feld(w1, 40, 20);
    k.lmdEndBits = static_cast<int>(feld(w1, 60, 3)) - 7;
    const std::uint32_t kopfGroesse = feld(w2, 0, 32);
    k.lZustand = static_cast<std::uint16_t>(feld(w2, 32, 10));
    k.mZustand = static_cast<std::uint16_t>(feld(w2, 42, 10));
    k.dZustand = static_cast<std::uint16_t>(feld(w2, 52, 10));
    // The lower bound keeps the subtraction below from wrapping around; the upper one keeps the
    // code inside the input.
    if (kopfGroesse < v2FesterTeil || kopfGroesse > daten.size())
        throw Fehler("LZFSE: Blockkopf abgeschnitten");
    // A header without code bytes leaves every frequency at zero.
    if (kopfGroesse > v2FesterTeil)
        haeufigkeitenLesen(daten.substr(v2FesterTeil, kopfGroesse - v2FesterTeil), k);
    grenzenPruefen(k);
    g.groesse = kopfGroesse;
    return g;
}

}  // namespace basis::lzfse::detail
