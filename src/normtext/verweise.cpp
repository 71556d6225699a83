/*
 * Finds citations in a norm's plain text and sets them as links on the styled text. finden gives
 * each parser hit a character range and a target, or drops it; verlinken sorts these, leaves out
 * overlaps and lets mitLinks cut the runs at the link edges. Parser hits and runs count bytes
 * while a Verweis counts characters, so ranges are converted on the way in and again on the way
 * out.
 */
#include "normtext/verweise.h"

#include "basis/text.h"
#include "citations/norm_parser.h"
#include "library/falten.h"
#include "normtext/zeichenliste.h"

#include <algorithm>
#include <set>
#include <utility>

namespace normtext::Verweise {
namespace {

// The label of a cited norm of another law, such as „§ 823“, „Art. 3“ or „Anlage 1“.
std::string label(const zitat::NormReference& r) {
    const std::string& p = r.paragraph;
    // These already carry their prefix; adding one would give "Art. Art. 3".
    if (p.starts_with("Anlage") || p.starts_with("Anhang") || p.starts_with("Art. ")) return p;
    return std::string(r.isArtikel ? "Art." : "§") + " " + p;
}

// A half-open byte range with its link. mitLinks relies on the list being in ascending order and
// free of overlaps.
struct Verknuepfung {
    std::size_t von;  // bytes of the plain text
    std::size_t bis;
    std::string url;
};

// The styled text with each link set on its stretch, in one pass over the runs.
StilText mitLinks(const StilText& text, const std::vector<Verknuepfung>& links) {
    StilText out;
    // The first link that does not end before the current position. It only moves forward, which
    // makes one pass enough.
    std::size_t k = 0;
    std::size_t laufStart = 0;
    for (const auto& lauf : text.laeufe()) {
        const std::size_t laufEnde = laufStart + lauf.text.size();
        // A run from 0 to 10 with a link from 3 to 6 is appended as 0 to 3, 3 to 6 and 6 to 10.
        for (std::size_t c = laufStart; c < laufEnde;) {
            while (k < links.size() && links[k].bis <= c) ++k;
            Stil stil = lauf.stil;
            std::size_t weiter = laufEnde;
            if (k < links.size() && c < links[k].von) {
                weiter = std::min(laufEnde, links[k].von);
            } else if (k < links.size()) {
                // A link that reaches past this run is cut here and resumed in the next one,
                // because k stays on it.
                weiter = std::min(laufEnde, links[k].bis);
                stil.link = links[k].url;
            }
            out.anhaengen(std::string_view(lauf.text).substr(c - laufStart, weiter - c), stil);
            c = weiter;
        }
        laufStart = laufEnde;
    }
    return out;
}

}  // namespace

std::vector<Verweis> finden(std::string_view text, std::string_view gesetz, std::string_view quelle,
                            std::string_view paragraph) {
    const std::string eigenesGesetz = library::falten(gesetz);
    const basis::Positionen pos(text);
    std::vector<Verweis> out;
    std::set<std::pair<std::size_t, std::size_t>> gesehen;
    for (const auto& r : citations::NormParser::parse(text)) {
        // The same stretch may be reported more than once; the first hit counts.
        if (!gesehen.insert({r.stelle.von, r.stelle.bis}).second) continue;
        const Zeichenbereich bereich = umschliessendeZeichen(pos, r.stelle.von, r.stelle.bis);
        bool ausDemText = !r.gesetzVermutet && !r.gesetz.empty();
        // Both names are folded before comparing. Another law becomes a citation text, while the
        // shown norm's own law falls through to the checks below.
        if (ausDemText && library::falten(r.gesetz) != eigenesGesetz) {
            out.push_back({bereich, ZitatZiel{label(r) + " " + r.gesetz}});
            continue;
        }
        if (r.paragraph == paragraph) continue;  // a norm does not link to itself
        // The limit matters because substr throws when its start lies past the end.
        if (fremdesGesetzFolgt(text.substr(std::min(r.range.bis, text.size())))) continue;
        out.push_back({bereich, NormZiel{std::string(gesetz), std::string(quelle), r.paragraph}});
    }
    return out;
}

StilText verlinken(const StilText& text, std::string_view gesetz, std::string_view quelle, std::string_view paragraph) {
    const std::string rein = text.reinerText();
    auto verweise = finden(rein, gesetz, quelle, paragraph);
    if (verweise.empty()) return text;
    // Stable, so of two references with the same start the one found first is kept.
    std::stable_sort(verweise.begin(), verweise.end(),
                     [](const Verweis& a, const Verweis& b) { return a.bereich.von < b.bereich.von; });

    // The links as byte ranges of the plain text, in order; one that overlaps a link already
    // taken is left out.
    const basis::Positionen pos(rein);
    std::vector<Verknuepfung> links;
    std::size_t cursor = 0;
    for (const auto& v : verweise) {
        // After a link from 5 to 9, one starting at 7 is left out and one starting at 9 stays.
        if (v.bereich.von < cursor) continue;
        links.push_back({pos.byteVonZeichen(v.bereich.von), pos.byteVonZeichen(v.bereich.bis), url(v.ziel)});
        cursor = v.bereich.bis;
    }
    return mitLinks(text, links);
}

}  // namespace normtext::Verweise
