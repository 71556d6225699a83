#include "basis/lzfse_kodieren.h"

#include <algorithm>

namespace basis::lzfse::detail {
namespace {

void le16Anhaengen(std::string& aus, std::uint32_t wert) {
    aus += static_cast<char>(wert & 0xFF);
    aus += static_cast<char>((wert >> 8) & 0xFF);
}

// The opcode of a literal run (0xE0) or of a match at the previous distance (0xF0) of `n`
// bytes, 1 to 271: the count in its low four bits up to 15, else in a byte of its own less 16.
void laengenOpcode(unsigned art, std::uint32_t n, std::string& aus) {
    if (n < 16) {
        aus += static_cast<char>(art | n);
    } else {
        aus += static_cast<char>(art);
        aus += static_cast<char>(n - 16);
    }
}

void literaleAnhaengen(const std::uint8_t* p, std::uint32_t n, std::string& aus) {
    for (std::uint32_t teil; n > 0; p += teil, n -= teil) {
        teil = std::min<std::uint32_t>(n, 271);
        laengenOpcode(0xE0, teil, aus);
        aus.append(reinterpret_cast<const char*>(p), teil);
    }
}

void wiederholungAnhaengen(std::uint32_t m, std::string& aus) {
    for (std::uint32_t teil; m > 0; m -= teil) {
        teil = std::min<std::uint32_t>(m, 271);
        laengenOpcode(0xF0, teil, aus);
    }
}

}  // namespace

void lzvnBlockSchreiben(const std::uint8_t* daten, std::span<const Folge> folgen, std::string& aus) {
    std::string code;
    const std::uint8_t* p = daten;
    std::uint32_t letzterAbstand = 0;
    for (const Folge& f : folgen) {
        std::uint32_t l = f.literale, m = f.laenge;
        // The opcodes carry matches of three bytes or more; shorter ones go out as literals.
        if (m < 3) l += m, m = 0;
        // Up to three literals ride in the match's opcode.
        const std::uint32_t mitgenommen = m > 0 ? std::min<std::uint32_t>(l, 3) : 0;
        literaleAnhaengen(p, l - mitgenommen, code);
        p += l - mitgenommen;
        if (m == 0) continue;
        const std::uint32_t d = f.abstand;
        const auto ll = static_cast<unsigned char>(mitgenommen << 6);
        // In the forms LLMMMxxx the opcodes of more literals reach into those of other forms:
        // with L literals they carry at most 10 − 2·L match bytes.
        const std::uint32_t kurz = std::min<std::uint32_t>(m, 10 - 2 * mitgenommen);
        std::uint32_t erster;
        if (d == letzterAbstand && mitgenommen == 0) {
            erster = 0;
        } else if (d == letzterAbstand) {
            erster = kurz;
            code += static_cast<char>(ll | (erster - 3) << 3 | 6);
        } else if (d < 0x600) {
            erster = kurz;
            code += static_cast<char>(ll | (erster - 3) << 3 | d >> 8);
            code += static_cast<char>(d & 0xFF);
        } else if (d < 0x4000) {
            erster = std::min<std::uint32_t>(m, 34);
            code += static_cast<char>(0xA0 | mitgenommen << 3 | (erster - 3) >> 2);
            le16Anhaengen(code, d << 2 | ((erster - 3) & 3));
        } else {
            erster = kurz;
            code += static_cast<char>(ll | (erster - 3) << 3 | 7);
            le16Anhaengen(code, d);
        }
        code.append(reinterpret_cast<const char*>(p), mitgenommen);
        letzterAbstand = d;
        wiederholungAnhaengen(m - erster, code);
        p += mitgenommen + m;
    }
    code.append("\x06\0\0\0\0\0\0\0", 8);

    const auto roh = static_cast<std::uint32_t>(p - daten);
    if (code.size() + 12 >= std::size_t{roh} + 8) {
        gespeichertAnhaengen(std::string_view(reinterpret_cast<const char*>(daten), roh), aus);
        return;
    }
    aus += "bvxn";
    for (std::uint32_t wert : {roh, static_cast<std::uint32_t>(code.size())})
        for (int i = 0; i < 4; ++i) aus += static_cast<char>((wert >> (8 * i)) & 0xFF);
    aus += code;
}

}  // namespace basis::lzfse::detail
