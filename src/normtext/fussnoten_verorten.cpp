// Placing footnotes into the norm text.

#include "normtext/fussnoten.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "normtext/absatz_extractor.h"
#include "normtext/absatz_hervorhebung.h"

#include <algorithm>

namespace normtext::Fussnoten {
namespace {

// The first occurrence of `gesucht` that starts and ends on character boundaries, as a range
// of characters.
std::optional<Zeichenbereich> suchen(const basis::Positionen& pos, std::string_view gesucht) {
    std::string_view text = pos.text();
    for (std::size_t b = text.find(gesucht); b != std::string_view::npos; b = text.find(gesucht, b + 1)) {
        // find works on bytes and may hit inside a character, for instance a letter whose
        // combining accent follows. Converting each end to a character position and back must give
        // the same byte; otherwise the search goes on one byte further.
        std::size_t von = pos.zeichenVonByte(b);
        std::size_t bis = pos.zeichenVonByte(b + gesucht.size());
        if (pos.byteVonZeichen(von) == b && pos.byteVonZeichen(bis) == b + gesucht.size()) return Zeichenbereich{von, bis};
    }
    return std::nullopt;
}

// A note whose place was found: the character position in the norm text and the hint to show
// there.
struct Platz {
    std::size_t stelle;
    std::string hinweis;
};

}  // namespace

// Narrows a frame step by step: first the whole text, then the named paragraph, then the end of
// the named sentence inside it. A sentence without a paragraph is counted from the start of the
// whole text. A step that finds nothing ends the search without a position.
std::optional<std::size_t> stelleFinden(const Stelle& stelle, std::string_view normtext) {
    const basis::Positionen pos(normtext);
    Zeichenbereich rahmen{0, pos.zeichenAnzahl()};

    if (stelle.absatz) {
        auto auszug = AbsatzExtractor::extract(normtext, std::vector<std::string>{*stelle.absatz});
        if (auszug.hervorgehoben.empty()) return std::nullopt;
        // The splitter reads „02“ as paragraph 2; a footnote that names „02“ names no paragraph.
        const auto& absatz = auszug.hervorgehoben.front();
        if (basis::klein(absatz.bezeichnung) != basis::klein(*stelle.absatz)) return std::nullopt;
        auto fundort = suchen(pos, absatz.fullText);
        if (!fundort) return std::nullopt;
        rahmen = *fundort;
    }

    std::size_t ende = rahmen.bis;
    if (stelle.satz) {
        auto satz = AbsatzHervorhebung::satzBereich(pos.teil(rahmen.von, rahmen.bis), *stelle.satz);
        if (!satz) return std::nullopt;
        // satzBereich counts from the start of the frame, so the offset is added: a paragraph
        // starting at 40 with a sentence ending at 25 gives 65.
        ende = rahmen.von + satz->bis;
    }
    // The hint goes right after the last visible character, before any space or line break.
    while (ende > rahmen.von && basis::istLeerraum(pos.zeichen(ende - 1))) --ende;
    return ende;
}

Verortung fussnotenVerorten(std::string_view normtext, const std::vector<Eintrag>& fussnoten) {
    Verortung out;
    std::vector<Platz> plaetze;
    for (const auto& fussnote : fussnoten) {
        Stelle stelle = stelleLesen(fussnote.text);
        // Such a note concerns the whole norm, so its head is dropped and the bare hint is listed.
        if (!stelle.absatz && !stelle.satz) {
            out.amEnde.push_back(stelle.hinweis);
            continue;
        }
        // When the named place is not in the text, the full wording goes to the end, head
        // included, so the reader still sees what the note refers to.
        if (auto p = stelleFinden(stelle, normtext)) plaetze.push_back({*p, stelle.hinweis});
        else out.amEnde.push_back(fussnote.text);
    }
    // The sort must be stable so that notes at the same place keep their footnote order.
    std::stable_sort(plaetze.begin(), plaetze.end(), [](const Platz& a, const Platz& b) { return a.stelle < b.stelle; });

    const basis::Positionen pos(normtext);
    std::size_t vorige = 0;
    for (std::size_t i = 0; i < plaetze.size();) {
        Verortung::Stueck stueck{std::string(pos.teil(vorige, plaetze[i].stelle)), {}};
        std::size_t stelle = plaetze[i].stelle;
        // Notes at one place share a piece, which avoids empty pieces between them. In a text of
        // 10 characters, notes at 4, 4 and 10 give the pieces 0–4 with two hints and 4–10 with
        // one.
        for (; i < plaetze.size() && plaetze[i].stelle == stelle; ++i) stueck.hinweise.push_back(plaetze[i].hinweis);
        out.stuecke.push_back(std::move(stueck));
        vorige = stelle;
    }
    // The rest after the last note becomes a piece without hints. A norm text without placed
    // notes, even an empty one, still gives one piece, while a note at the very end leaves no
    // empty piece behind it.
    if (out.stuecke.empty() || vorige < pos.zeichenAnzahl()) {
        out.stuecke.push_back({std::string(pos.teil(vorige, pos.zeichenAnzahl())), {}});
    }
    return out;
}

}  // namespace normtext::Fussnoten
