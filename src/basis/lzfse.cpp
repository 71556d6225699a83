#include "basis/lzfse.h"

#include "basis/lzfse_ausgabe.h"
#include "basis/lzfse_bytes.h"
#include "basis/lzfse_entropie.h"
#include "basis/lzfse_kopf.h"
#include "basis/lzfse_lzvn.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace basis::lzfse {
namespace {

constexpr std::uint32_t magie(char art) {
    return std::uint32_t{'b'} | std::uint32_t{'v'} << 8 | std::uint32_t{'x'} << 16 |
           std::uint32_t{static_cast<unsigned char>(art)} << 24;
}

enum class Art : std::uint32_t {
    ende = magie('$'),
    gespeichert = magie('-'),
    lzvn = magie('n'),
    entropieV1 = magie('1'),
    entropieV2 = magie('2'),
};

// One block as its header describes it; its payload is present in the input.
struct Block {
    Art art = Art::ende;
    std::uint32_t rohBytes = 0;
    std::size_t kopfBytes = 4;
    std::size_t nutzBytes = 0;
    detail::Blockkopf entropieKopf;  // of entropy-coded blocks

    std::size_t laenge() const { return kopfBytes + nutzBytes; }
};

void brauchen(std::string_view rest, std::size_t n) {
    if (rest.size() < n) throw Fehler("LZFSE: Strom abgeschnitten");
}

// The block at the start of `rest`: its header read and checked, its payload present.
Block blockLesen(std::string_view rest) {
    brauchen(rest, 4);
    Block b;
    b.art = static_cast<Art>(detail::le32(rest.data()));
    switch (b.art) {
        case Art::ende:
            return b;
        case Art::gespeichert:
            brauchen(rest, 8);
            b.kopfBytes = 8;
            b.rohBytes = detail::le32(rest.data() + 4);
            b.nutzBytes = b.rohBytes;
            break;
        case Art::lzvn:
            brauchen(rest, 12);
            b.kopfBytes = 12;
            b.rohBytes = detail::le32(rest.data() + 4);
            b.nutzBytes = detail::le32(rest.data() + 8);
            if (b.rohBytes > detail::lzvnHoechstens(b.nutzBytes)) throw Fehler("LZFSE: unmögliche Blockgröße");
            break;
        case Art::entropieV1:
        case Art::entropieV2: {
            const auto g = b.art == Art::entropieV1 ? detail::kopfV1Lesen(rest) : detail::kopfV2Lesen(rest);
            b.entropieKopf = g.kopf;
            b.kopfBytes = g.groesse;
            b.rohBytes = g.kopf.rohBytes;
            b.nutzBytes = std::size_t{g.kopf.literalBytes} + g.kopf.lmdBytes;
            if (b.rohBytes > detail::entropieHoechstens(g.kopf)) throw Fehler("LZFSE: unmögliche Blockgröße");
            break;
        }
        default:
            throw Fehler("LZFSE: unbekannter Blocktyp");
    }
    brauchen(rest, b.laenge());
    return b;
}

// What the blocks up to the end mark announce, at most `grenze`; counting stops at the first
// block that cannot be read. Reserving it at once spares the output the copies of growing.
std::size_t angekuendigt(std::string_view strom, std::size_t grenze) {
    std::size_t summe = 0;
    try {
        for (std::size_t pos = 0; summe < grenze;) {
            const Block b = blockLesen(strom.substr(pos));
            if (b.art == Art::ende) break;
            summe += b.rohBytes;
            pos += b.laenge();
        }
    } catch (const Fehler&) {
        // The decoding proper reports it.
    }
    return std::min(summe, grenze);
}

// Decodes the blocks up to the end mark into `ausgabe`; `pos` follows the block being read.
void bloeckeDekodieren(std::string_view strom, detail::Ausgabe& ausgabe, std::size_t& pos);

}  // namespace

std::string dekodieren(std::string_view strom, std::size_t hoechstens) {
    detail::Ausgabe ausgabe(hoechstens);
    ausgabe.reservieren(angekuendigt(strom, hoechstens));
    std::size_t pos = 0;
    bloeckeDekodieren(strom, ausgabe, pos);
    return std::move(ausgabe).ergebnis();
}

std::uint64_t dekodieren(std::string_view strom, std::size_t hoechstens, const Senke& senke) {
    std::size_t pos = 0;
    detail::Ausgabe ausgabe(hoechstens, [&](std::string_view teil) { senke(teil, pos); });
    bloeckeDekodieren(strom, ausgabe, pos);
    ausgabe.abschliessen();
    return ausgabe.gesamt();
}

namespace {

void bloeckeDekodieren(std::string_view strom, detail::Ausgabe& ausgabe, std::size_t& pos) {
    for (pos = 0;;) {
        const std::string_view rest = strom.substr(pos);
        const Block b = blockLesen(rest);
        const std::string_view nutzdaten = rest.substr(b.kopfBytes, b.nutzBytes);
        switch (b.art) {
            case Art::ende:
                return;
            case Art::gespeichert:
                std::memcpy(ausgabe.blockBeginnen(b.rohBytes), nutzdaten.data(), b.rohBytes);
                ausgabe.blockBeenden();
                break;
            case Art::lzvn:
                detail::lzvnBlockDekodieren(nutzdaten, b.rohBytes, ausgabe);
                break;
            default:
                detail::entropieBlockDekodieren(b.entropieKopf, nutzdaten, ausgabe);
                break;
        }
        pos += b.laenge();
    }
}

}  // namespace

}  // namespace basis::lzfse
