#include "normtext/zeichenliste.h"

#include "basis/leerraum.h"
#include "basis/text.h"

#include <algorithm>

namespace normtext {

std::string zusammenfuegen(const std::vector<std::string>& zeichen, Zeichenbereich bereich) {
    std::string out;
    std::size_t bis = std::min(bereich.bis, zeichen.size());
    for (std::size_t i = bereich.von; i < bis; ++i) out += zeichen[i];
    return out;
}

bool istZeilenumbruch(std::string_view zeichen) {
    auto codepunkte = basis::zuUtf32(zeichen);
    return !codepunkte.empty() && basis::istZeilenumbruch(codepunkte.front());
}

}  // namespace normtext
