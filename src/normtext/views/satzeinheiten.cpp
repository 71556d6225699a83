/*
 * Counts the text bytes in each line or row of the pieces and, once their sum passes the
 * threshold, cuts the divisible pieces into runs of lines. Each run becomes a unit that holds only
 * its range, the space and divider above it, and its bytes. `zeilen` later takes the prose for
 * such a range out of the text, so it has to count lines by the same line feeds as `zeilenbytes`.
 */
#include "normtext/views/satzeinheiten.h"

#include <algorithm>

#include "normtext/views/gliederungslayout.h"
#include "normtext/views/tabellenlayout.h"

namespace normtext::views {

namespace {

std::size_t bytes(const StilText& t) {
    std::size_t n = 0;
    for (const auto& lauf : t.laeufe()) n += lauf.text.size();
    return n;
}

std::size_t bytes(const Normsatz::Gliederungszeile& z) {
    return bytes(z.marke) + bytes(z.rumpf);
}

std::size_t bytes(const std::vector<StilText>& zeile) {
    std::size_t n = 0;
    for (const auto& zelle : zeile) n += bytes(zelle);
    return n;
}

// The lines or rows of a piece, and the bytes of each.
std::vector<std::size_t> zeilenbytes(const Normsatz::Stueck& stueck) {
    std::vector<std::size_t> out;
    if (const auto* g = std::get_if<Normsatz::Gegliedert>(&stueck)) {
        for (const auto& z : g->zeilen) out.push_back(bytes(z));
    } else if (const auto* t = std::get_if<Normsatz::Tabelle>(&stueck)) {
        for (const auto& z : t->zeilen) out.push_back(bytes(z));
    } else if (const auto* s = std::get_if<Normsatz::Schlusszeichnung>(&stueck)) {
        // The whole block is one entry, so its range is always [0, 1).
        out.push_back(bytes(s->zeilen));
    } else {
        // Prose has one line from the start, and each line feed opens another, also when a line
        // spans several runs. Line feeds are not counted as bytes: "a\nb\n" gives 1, 1, 0.
        out.push_back(0);
        for (const auto& lauf : std::get<Normsatz::Fliesstext>(stueck).text.laeufe())
            for (char c : lauf.text) {
                if (c == '\n') out.push_back(0);
                else ++out.back();
            }
    }
    return out;
}

// The space above line `zeile` of a piece that is cut before it.
double abstandImStueck(const Normsatz::Stueck& stueck, std::size_t zeile) {
    // `zeile` must be a valid index here; `satzeinheiten` asks only for starts below the number of
    // lines.
    if (const auto* g = std::get_if<Normsatz::Gegliedert>(&stueck))
        return Gliederungslayout::abstandDavor(zeile, g->zeilen[zeile].art);
    if (std::holds_alternative<Normsatz::Tabelle>(stueck)) return Tabellenlayout{}.zeilenabstand;
    return 0;
}

}  // namespace

StilText zeilen(const StilText& text, std::size_t von, std::size_t bis) {
    StilText out;
    std::size_t zeile = 0;
    for (const auto& lauf : text.laeufe()) {
        std::size_t start = 0;
        // Goes one step past the last character, so that the text after a run's last line feed is
        // taken too. `zeile` does not advance there, since the next run may continue the same
        // line.
        for (std::size_t i = 0; i <= lauf.text.size(); ++i) {
            const bool ende = i == lauf.text.size();
            if (!ende && lauf.text[i] != '\n') continue;
            if (zeile >= von && zeile < bis) {
                // The line feed inside the range stays; the one closing its last line does not.
                const bool mitUmbruch = !ende && zeile + 1 < bis;
                // For "a\nb\nc" and the range [0, 2) this appends "a\n" and then "b".
                out.anhaengen(std::string_view(lauf.text).substr(start, i - start + (mitUmbruch ? 1 : 0)), lauf.stil);
            }
            if (ende) break;
            ++zeile;
            start = i + 1;
        }
    }
    return out;
}

std::vector<Satzeinheit> satzeinheiten(const std::vector<Normsatz::Stueck>& stuecke, const Einheitenschnitt& schnitt) {
    std::vector<std::vector<std::size_t>> zeilen;
    std::size_t gesamt = 0;
    for (const auto& s : stuecke) {
        zeilen.push_back(zeilenbytes(s));
        for (std::size_t b : zeilen.back()) gesamt += b;
    }
    // The sum over all pieces decides, so many small pieces can pass the threshold together; even
    // then a piece is split only when it has more lines than one unit takes.
    const bool schneiden = gesamt > schnitt.schwelle;
    std::vector<Satzeinheit> out;
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        const bool teilbar = schneiden && !std::holds_alternative<Normsatz::Schlusszeichnung>(stuecke[i]);
        const std::size_t n = zeilen[i].size();
        // The lower bound of 1 keeps the loop below moving when `zeilenJeEinheit` or the number of
        // lines is 0. An undivided piece is a single step and gives one unit.
        const std::size_t schritt = teilbar ? std::max<std::size_t>(schnitt.zeilenJeEinheit, 1) : std::max<std::size_t>(n, 1);
        for (std::size_t von = 0; von < std::max<std::size_t>(n, 1); von += schritt) {
            // With 40 lines to a unit, 95 lines give [0, 40), [40, 80) and [80, 95).
            Satzeinheit e{.stueck = i, .von = von, .bis = std::min(von + schritt, std::max<std::size_t>(n, 1))};
            if (von > 0) {
                e.abstandDavor = abstandImStueck(stuecke[i], von);
                e.trennerDavor = std::holds_alternative<Normsatz::Tabelle>(stuecke[i]);
                e.zeilenfortsetzung = std::holds_alternative<Normsatz::Fliesstext>(stuecke[i]);
            } else if (!out.empty()) {
                // The very first unit keeps a space of 0.
                e.abstandDavor = schnitt.stueckabstand;
            }
            e.geschnitten = n > schritt;
            // A piece without lines still has the range [0, 1), so the check against n prevents
            // reading a count that is not there.
            for (std::size_t z = von; z < e.bis && z < n; ++z) e.bytes += zeilen[i][z];
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace normtext::views
