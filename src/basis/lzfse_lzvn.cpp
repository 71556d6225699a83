#include "basis/lzfse_lzvn.h"

#include "basis/lzfse_bytes.h"
#include "basis/lzfse_fehler.h"

#include <cstring>

namespace basis::lzfse::detail {
namespace {

// One opcode taken apart. Opcode bytes, by their bit patterns:
//   LLMMMDDD dddddddd          L literals, M+3 match, D = DDD:d (DDD 0..5)
//   LLMMM110                   L literals, M+3 match at the previous distance (L > 0)
//   LLMMM111 d16               L literals, M+3 match, 16-bit distance
//   101LLMMM d14:mm            L literals, (MMM:mm)+3 match, 14-bit distance
//   1110LLLL / 11100000 n      LLLL literals / n+16 literals
//   1111MMMM / 11110000 n      MMMM / n+16 bytes at the previous distance
//   00000110 + 7 bytes         end of stream;  00001110, 00010110: nothing
//   0111xxxx, 1101xxxx and the other L=0 forms of LLMMM110: undefined
struct Befehl {
    enum Art { kopieren, nichts, ende, undefiniert } art = kopieren;
    std::size_t laenge = 1;      // opcode bytes, the literals not counted
    std::size_t literale = 0;
    std::size_t treffer = 0;
    std::size_t abstand = 0;     // 0: keep the previous distance
};

// `p` has at least one byte; `rest` bytes in all.
Befehl zerlegen(const std::uint8_t* p, std::size_t rest) {
    const unsigned op = p[0];
    Befehl b;
    auto brauchen = [&](std::size_t n) {
        if (rest < n) throw Fehler("LZFSE: LZVN-Befehl abgeschnitten");
        b.laenge = n;
    };
    if (op >= 0xF0) {
        if (op == 0xF0) {
            brauchen(2);
            b.treffer = p[1] + 16u;
        } else {
            b.treffer = op & 0x0F;
        }
    } else if (op >= 0xE0) {
        if (op == 0xE0) {
            brauchen(2);
            b.literale = p[1] + 16u;
        } else {
            b.literale = op & 0x0F;
        }
    } else if ((op & 0xF0) == 0xD0 || (op & 0xF0) == 0x70) {
        b.art = Befehl::undefiniert;
    } else if ((op & 0xE0) == 0xA0) {
        brauchen(3);
        const unsigned folge = le16(p + 1);
        b.literale = (op >> 3) & 3;
        b.treffer = ((op & 7) << 2 | (folge & 3)) + 3;
        b.abstand = folge >> 2;
        if (b.abstand == 0) b.art = Befehl::undefiniert;
    } else {
        b.literale = op >> 6;
        b.treffer = ((op >> 3) & 7) + 3;
        const unsigned ddd = op & 7;
        if (ddd == 7) {
            brauchen(3);
            b.abstand = le16(p + 1);
            if (b.abstand == 0) b.art = Befehl::undefiniert;
        } else if (ddd == 6) {
            if (b.literale == 0) {
                b.treffer = 0;
                if (op == 0x06) {
                    brauchen(8);
                    b.art = Befehl::ende;
                } else if (op == 0x0E || op == 0x16) {
                    b.art = Befehl::nichts;
                } else {
                    b.art = Befehl::undefiniert;
                }
            }
        } else {
            brauchen(2);
            b.abstand = ddd << 8 | p[1];
            if (b.abstand == 0) b.art = Befehl::undefiniert;
        }
    }
    return b;
}

}  // namespace

void lzvnBlockDekodieren(std::string_view nutzdaten, std::uint32_t rohBytes, Ausgabe& ausgabe) {
    if (rohBytes > lzvnHoechstens(nutzdaten.size())) throw Fehler("LZFSE: unmögliche Blockgröße");
    const auto* q = reinterpret_cast<const std::uint8_t*>(nutzdaten.data());
    const std::uint8_t* const qEnde = q + nutzdaten.size();
    std::uint8_t* ziel = ausgabe.blockBeginnen(rohBytes);
    std::uint8_t* const ende = ziel + rohBytes;
    const std::uint8_t* const fensterAnfang = ausgabe.anfang();
    std::size_t abstand = 0;
    for (;;) {
        if (q == qEnde) throw Fehler("LZFSE: LZVN-Strom ohne Ende");
        const Befehl b = zerlegen(q, static_cast<std::size_t>(qEnde - q));
        if (b.art == Befehl::undefiniert) throw Fehler("LZFSE: undefinierter LZVN-Befehl");
        q += b.laenge;
        if (b.art == Befehl::ende) break;
        if (b.art == Befehl::nichts) continue;
        if (b.literale > static_cast<std::size_t>(qEnde - q)) throw Fehler("LZFSE: LZVN-Literale abgeschnitten");
        if (b.literale + b.treffer > static_cast<std::size_t>(ende - ziel))
            throw Fehler("LZFSE: LZVN-Block länger als angegeben");
        std::memcpy(ziel, q, b.literale);
        q += b.literale;
        ziel += b.literale;
        if (b.abstand != 0) abstand = b.abstand;
        if (b.treffer != 0) {
            if (abstand == 0 || abstand > static_cast<std::size_t>(ziel - fensterAnfang))
                throw Fehler("LZFSE: LZVN-Abstand vor dem Anfang");
            rueckgriffKopieren(ziel, abstand, b.treffer);
            ziel += b.treffer;
        }
    }
    if (q != qEnde || ziel != ende) throw Fehler("LZFSE: LZVN-Block passt nicht zu seinem Kopf");
    ausgabe.blockBeenden();
}

}  // namespace basis::lzfse::detail
