/*
 * Splits a text into prose and table blocks by looking for TABs line by line, and turns portal
 * rows into such TAB lines. While scanning, at most one of the two collectors, prose or table, is
 * open: a line of one kind first emits the other, which keeps the blocks in text order.
 */
#include "normtext/tabellenzeilen.h"

#include "basis/leerraum.h"
#include "basis/text.h"

#include <optional>
#include <utility>

namespace normtext::Tabellenzeilen {

std::vector<Block> bloecke(std::string_view text) {
    std::vector<Block> out;
    if (text.find('\t') == std::string_view::npos) {
        if (!text.empty()) out.emplace_back(Fliesstext{Zeichenbereich{0, basis::zeichenAnzahl(text)}});
        return out;
    }

    basis::Positionen pos(text);
    const std::size_t n = pos.zeichenAnzahl();
    std::vector<std::vector<Zeichenbereich>> tabelle;
    std::optional<Zeichenbereich> prosa;

    auto prosaAusgeben = [&] {
        // A single blank line between two tables has an empty range and gives no block, yet it
        // still separates the tables.
        if (prosa && prosa->von < prosa->bis) out.emplace_back(Fliesstext{*prosa});
        prosa.reset();
    };
    auto tabelleAusgeben = [&] {
        if (!tabelle.empty()) out.emplace_back(Tabelle{std::move(tabelle)});
        tabelle.clear();
    };

    std::size_t zeilenStart = 0;
    // Runs one step past the last character so that a last line without a line feed is handled
    // too.
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && pos.zeichen(i) != "\n") continue;
        // The line is zeilenStart ..< i.
        std::vector<Zeichenbereich> zellen;
        std::size_t zellenStart = zeilenStart;
        for (std::size_t k = zeilenStart; k < i; ++k) {
            if (pos.zeichen(k) == "\t") {
                zellen.push_back({zellenStart, k});
                zellenStart = k + 1;
            }
        }
        if (!zellen.empty()) {
            // The last cell has no TAB after it: a, TAB, b gives the cells 0 to 1 and 2 to 3.
            zellen.push_back({zellenStart, i});
            prosaAusgeben();
            tabelle.push_back(std::move(zellen));
        } else {
            tabelleAusgeben();
            if (!prosa) prosa = Zeichenbereich{zeilenStart, zeilenStart};
            prosa->bis = i;
        }
        zeilenStart = i + 1;
    }
    prosaAusgeben();
    tabelleAusgeben();
    return out;
}

std::string tabulatorZeile(std::string_view text) {
    if (text.find(zellentrenner) == std::string_view::npos) return std::string(text);
    std::vector<std::string_view> zellen;
    std::size_t start = 0;
    while (true) {
        std::size_t p = text.find(zellentrenner, start);
        zellen.push_back(basis::blanksTrimmen(text.substr(start, p == std::string_view::npos ? p : p - start)));
        if (p == std::string_view::npos) break;
        start = p + zellentrenner.size();
    }
    while (!zellen.empty() && zellen.back().empty()) zellen.pop_back();
    // Empty cells at the end are gone by now; inner ones stay as two TABs in a row.
    std::string out;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i > 0) out += '\t';
        out += zellen[i];
    }
    return out;
}

}  // namespace normtext::Tabellenzeilen
