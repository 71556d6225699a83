#include "basis/lzfse.h"

#include "basis/lzfse_ausgabe.h"
#include "basis/lzfse_bytes.h"
#include "basis/lzfse_entropie.h"
#include "basis/lzfse_kopf.h"
#include "basis/lzfse_lzvn.h"

#include <cstdint>
#include <cstring>

namespace basis::lzfse {
namespace {

constexpr std::uint32_t magie(char art) {
    return std::uint32_t{'b'} | std::uint32_t{'v'} << 8 | std::uint32_t{'x'} << 16 |
           std::uint32_t{static_cast<unsigned char>(art)} << 24;
}

constexpr std::uint32_t endmarke = magie('$');
constexpr std::uint32_t gespeichert = magie('-');
constexpr std::uint32_t lzvn = magie('n');
constexpr std::uint32_t entropieV1 = magie('1');
constexpr std::uint32_t entropieV2 = magie('2');

void brauchen(std::string_view rest, std::size_t n) {
    if (rest.size() < n) throw Fehler("LZFSE: Strom abgeschnitten");
}

// Each returns the bytes of input the block took.
std::size_t gespeichertenBlockLesen(std::string_view rest, detail::Ausgabe& ausgabe) {
    brauchen(rest, 8);
    const std::uint32_t n = detail::le32(rest.data() + 4);
    brauchen(rest, 8 + std::size_t{n});
    std::uint8_t* ziel = ausgabe.blockBeginnen(n);
    std::memcpy(ziel, rest.data() + 8, n);
    ausgabe.blockBeenden();
    return 8 + std::size_t{n};
}

std::size_t lzvnBlockLesen(std::string_view rest, detail::Ausgabe& ausgabe) {
    brauchen(rest, 12);
    const std::uint32_t roh = detail::le32(rest.data() + 4);
    const std::uint32_t nutz = detail::le32(rest.data() + 8);
    brauchen(rest, 12 + std::size_t{nutz});
    detail::lzvnBlockDekodieren(rest.substr(12, nutz), roh, ausgabe);
    return 12 + std::size_t{nutz};
}

std::size_t entropieBlockLesen(const detail::GelesenerKopf& g, std::string_view rest, detail::Ausgabe& ausgabe) {
    const std::size_t nutz = std::size_t{g.kopf.literalBytes} + g.kopf.lmdBytes;
    brauchen(rest, g.groesse + nutz);
    detail::entropieBlockDekodieren(g.kopf, rest.substr(g.groesse, nutz), ausgabe);
    return g.groesse + nutz;
}

}  // namespace

std::string dekodieren(std::string_view strom, std::size_t hoechstens) {
    detail::Ausgabe ausgabe(hoechstens);
    std::size_t pos = 0;
    for (;;) {
        const std::string_view rest = strom.substr(pos);
        if (rest.size() < 4) throw Fehler("LZFSE: Strom ohne Endmarke");
        switch (detail::le32(rest.data())) {
            case endmarke:
                return std::move(ausgabe).ergebnis();
            case gespeichert:
                pos += gespeichertenBlockLesen(rest, ausgabe);
                break;
            case lzvn:
                pos += lzvnBlockLesen(rest, ausgabe);
                break;
            case entropieV1:
                pos += entropieBlockLesen(detail::kopfV1Lesen(rest), rest, ausgabe);
                break;
            case entropieV2:
                pos += entropieBlockLesen(detail::kopfV2Lesen(rest), rest, ausgabe);
                break;
            default:
                throw Fehler("LZFSE: unbekannter Blocktyp");
        }
    }
}

}  // namespace basis::lzfse
