#pragma once
// Where citation chains begin: "§" or "§§", the article words "Artikel", "Artt." and "Art.", the
// weak "Art" before a number, and the annex words "Anhang" and "Anlage".

#include "citations/zeichentext.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace citations::NormParser {

struct Anker {
    std::size_t ende = 0;  // the character after the anchor
    bool isArtikel = false;
    bool schwach = false;  // "Art" without a full stop
};

// A "§" or article anchor at character n.
std::optional<Anker> anker(const Zeichentext& zeichen, std::size_t n);
// "Art" followed by white space and a number that is not glued to a capital ("Art 5 GG").
std::optional<Anker> schwacherArtikelanker(const Zeichentext& zeichen, std::size_t n);

struct Anlagenanker {
    std::string_view wort;  // "Anhang" or "Anlage"
    std::size_t ende = 0;
};

std::optional<Anlagenanker> anlagenanker(const Zeichentext& zeichen, std::size_t n);

}  // namespace citations::NormParser
