/*
 * Sorts an entry's footnotes in two passes: amendment notes are split off first, then the
 * remaining notes are checked against the paragraph marks of the text to find those that need a
 * line of their own.
 */
#include "panel/eintragsfussnoten.h"

#include <algorithm>

namespace panel {

bool gleicheBezeichnung(const std::string& a, const std::string& b) {
    // Folds A to Z alone, so 'A' (65) becomes 'a' (97) while the bytes of a UTF-8 umlaut must
    // match exactly.
    auto klein = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return klein(static_cast<unsigned char>(x)) == klein(static_cast<unsigned char>(y));
           });
}

Eintragsfussnoten eintragsfussnoten(const normtext::AbsatzExtractor::ExtractionResult& extraction,
                                    const std::vector<normtext::Fussnoten::Eintrag>& fussnoten) {
    Eintragsfussnoten e;
    auto [andere, nachweise] = normtext::Fussnoten::aenderungsnachweiseTrennen(fussnoten);
    for (const auto& n : nachweise) e.aenderungsnachweise.push_back(n.text);
    e.andere = std::move(andere);
    // Without numbered paragraphs there are no marks to compare, so the notes are placed against
    // the full wording and the loop below is skipped.
    if (!extraction.hasAbsaetze) {
        e.zeilen = normtext::Fussnoten::fussnotenVerorten(extraction.fullText, e.andere).amEnde;
        return e;
    }
    auto getragen = [&](const std::string& absatz) {
        auto traegt = [&](const normtext::AbsatzExtractor::Absatz& a) {
            return gleicheBezeichnung(a.bezeichnung, absatz);
        };
        // Both lists count, so a note on a paragraph outside the highlighted ones still has its
        // place.
        return std::ranges::any_of(extraction.hervorgehoben, traegt) || std::ranges::any_of(extraction.others, traegt);
    };
    for (const auto& note : e.andere) {
        auto stelle = normtext::Fussnoten::stelleLesen(note.text);
        // With a paragraph (2a) in the text, a note read as "2A" adds no line, while one read as
        // "7" does.
        if (!stelle.absatz || !getragen(*stelle.absatz)) e.zeilen.push_back(stelle.hinweis);
    }
    return e;
}

}  // namespace panel
