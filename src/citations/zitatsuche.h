#pragma once
// The law browser's citation field takes loose queries ("823 bgb", "§ 12 Abs. 2 StVO",
// "art 3 gg"). This parser knows no law names: it only separates the paragraph numbers a
// query names from its other words, in any order.

#include <string>
#include <string_view>
#include <vector>

namespace citations::Zitatsuche {

struct Zitat {
    // Paragraph or article numbers in the order of their first appearance, each once, lower case.
    std::vector<std::string> paragraphs;
    // Every other token with a letter, upper-cased, in order, repetitions included.
    std::vector<std::string> woerter;

    bool operator==(const Zitat&) const = default;
};

Zitat zerlegen(std::string_view anfrage);

// Whether the query speaks of an article ("Art. 3 GG", "Artikel 5").
bool nenntArtikel(std::string_view anfrage);

}  // namespace citations::Zitatsuche
