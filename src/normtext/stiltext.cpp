/*
 * Builds, slices and splits text kept as a list of styled runs. Appending drops empty pieces and
 * joins neighbours of equal style, and slices are built through it. Callers count characters while
 * runs hold bytes, so splitting and slicing first join the plain text, convert the positions, then
 * walk the runs with a running byte offset.
 */
#include "normtext/stiltext.h"

#include "basis/text.h"

namespace normtext {

StilText::StilText(std::string text, Stil stil) {
    anhaengen(text, stil);
}

void StilText::anhaengen(std::string_view text, const Stil& stil) {
    if (text.empty()) return;
    if (!laeufe_.empty() && laeufe_.back().stil == stil) {
        laeufe_.back().text += text;
    } else {
        laeufe_.push_back({std::string(text), stil});
    }
}

void StilText::anhaengen(const StilText& anderer) {
    for (const auto& l : anderer.laeufe_) anhaengen(l.text, l.stil);
}

std::string StilText::reinerText() const {
    std::string out;
    for (const auto& l : laeufe_) out += l.text;
    return out;
}

std::size_t StilText::zeichenAnzahl() const {
    // Clusters never span runs in practice, but count over the whole text to be exact.
    return basis::zeichenAnzahl(reinerText());
}

// A single run "abcd" split at 2 becomes "ab" and "cd" and gives 1. A position already on a
// boundary splits nothing, and the end of the text gives the number of runs. Both halves keep the
// same style until stilAendern merges equal neighbours again.
std::size_t StilText::teilenBei(std::size_t zeichen) {
    std::string ganz = reinerText();
    basis::Positionen pos(ganz);
    std::size_t byte = pos.byteVonZeichen(zeichen);
    std::size_t laufStart = 0;
    for (std::size_t i = 0; i < laeufe_.size(); ++i) {
        std::size_t laufEnde = laufStart + laeufe_[i].text.size();
        if (byte == laufStart) return i;
        if (byte < laufEnde) {
            Lauf rest{laeufe_[i].text.substr(byte - laufStart), laeufe_[i].stil};
            laeufe_[i].text.resize(byte - laufStart);
            laeufe_.insert(laeufe_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
            return i + 1;
        }
        laufStart = laufEnde;
    }
    return laeufe_.size();
}

StilText StilText::ausschnitt(std::size_t von, std::size_t bis) const {
    StilText out;
    if (von >= bis) return out;
    std::string ganz = reinerText();
    basis::Positionen pos(ganz);
    std::size_t a = pos.byteVonZeichen(von);
    std::size_t b = pos.byteVonZeichen(bis);
    std::size_t laufStart = 0;
    for (const auto& l : laeufe_) {
        std::size_t laufEnde = laufStart + l.text.size();
        // "abc" and "def" sliced from 2 to 5 give bytes 2 to 3 from the first run and 3 to 5 from
        // the second.
        std::size_t x = std::max(a, laufStart), y = std::min(b, laufEnde);
        if (x < y) out.anhaengen(std::string_view(l.text).substr(x - laufStart, y - x), l.stil);
        laufStart = laufEnde;
    }
    return out;
}

}  // namespace normtext
