#include "basis/leerraum.h"

#include "basis/text.h"

namespace basis {
namespace {

// Start of the code point that ends before byte `ende`.
std::size_t codepunktVor(std::string_view s, std::size_t ende) {
    std::size_t start = ende - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return start;
}

char32_t codepunktAb(std::string_view s, std::size_t von, std::size_t bis) {
    auto cps = zuUtf32(s.substr(von, bis - von));
    return cps.empty() ? U'\0' : cps.front();
}

}  // namespace

bool istZeilenumbruch(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool istBlank(char32_t c) {
    return istLeerraum(c) && !istZeilenumbruch(c);
}

std::string_view blanksTrimmen(std::string_view utf8) {
    std::size_t anfang = 0;
    std::size_t ende = utf8.size();
    while (anfang < ende) {
        std::size_t naechster = anfang + 1;
        while (naechster < ende && (static_cast<unsigned char>(utf8[naechster]) & 0xC0) == 0x80) ++naechster;
        if (!istBlank(codepunktAb(utf8, anfang, naechster))) break;
        anfang = naechster;
    }
    while (ende > anfang) {
        std::size_t start = codepunktVor(utf8, ende);
        if (start < anfang || !istBlank(codepunktAb(utf8, start, ende))) break;
        ende = start;
    }
    return utf8.substr(anfang, ende - anfang);
}

}  // namespace basis
