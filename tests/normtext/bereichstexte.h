#pragma once
// Test helper: the texts of character ranges, so that expectations read as wording.

#include "basis/text.h"
#include "normtext/zeichenbereich.h"
#include "normtext/zeichenliste.h"

#include <string>
#include <vector>

inline std::vector<std::string> bereichstexte(const std::string& text, const std::vector<normtext::Zeichenbereich>& bereiche) {
    auto zeichen = basis::zeichenListe(text);
    std::vector<std::string> out;
    for (auto b : bereiche) out.push_back(normtext::zusammenfuegen(zeichen, b));
    return out;
}
