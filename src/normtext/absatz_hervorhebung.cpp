/*
 * Turns the cited parts of a norm into one character range of the paragraph text by narrowing step
 * by step. A cited sub-paragraph is cut out first, then the cited sentence limits the stretch,
 * then list lines are tried, and last the running text is searched by counted terms and by labels.
 * Searches inside the cut-out work with positions relative to it, so bereich shifts their result
 * back. Text is handled as a list of characters; byte offsets occur only in the label search and
 * are converted there.
 */
#include "normtext/absatz_hervorhebung.h"

#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "normtext/begriffsliste.h"
#include "normtext/hochstellung.h"
#include "normtext/listensuche.h"
#include "normtext/satzzaehlung.h"
#include "normtext/unterabsaetze.h"
#include "normtext/zeichenliste.h"

#include <utility>

namespace normtext::AbsatzHervorhebung {
namespace {

using Zeichen = std::vector<std::string>;

// One row of labels under which running text names a cited unit.
struct Beschriftung {
    std::int64_t wert = 0;            // for numbers, variants and alternatives
    bool zaehltBegriffe = false;      // whether the term list is tried first
    std::vector<std::string> labels;  // in search order
};

// Row order is search order: suchen returns at the first row that hits, so a cited number is tried
// before a variant, an alternative or a letter.
std::vector<Beschriftung> beschriftungen(const Zitatteile& teile) {
    std::vector<Beschriftung> zeilen;
    if (teile.nummer) {
        auto n = std::to_string(*teile.nummer);
        zeilen.push_back({*teile.nummer, true, {"Nr. " + n, "Nummer " + n, n + ". ", n + "."}});
    }
    if (teile.variante) {
        auto n = std::to_string(*teile.variante);
        zeilen.push_back({*teile.variante, true, {"Var. " + n, "Variante " + n, n + ". Var.", n + ". Variante"}});
    }
    if (teile.alternative) {
        auto n = std::to_string(*teile.alternative);
        zeilen.push_back({*teile.alternative, true, {"Alt. " + n, "Alternative " + n}});
    }
    if (teile.buchstabe) {
        const auto& x = *teile.buchstabe;
        // Letters are not counted as terms, so the value 0 is a mere filler that suchen does not
        // read.
        zeilen.push_back({0, false, {"lit. " + x, "Buchst. " + x, x + ")"}});
    }
    return zeilen;
}

// From the label's first occurrence (case ignored) to the next ",", ";", "." or line feed.
std::optional<Zeichenbereich> labelBereich(const Ausschnitt& umfang, const std::vector<std::string>& labels) {
    // An earlier label wins even if a later one stands further forward in the text.
    for (const auto& label : labels) {
        // Escaping keeps the dots literal and stops the ")" of "a)" from being read as pattern
        // syntax.
        basis::Regex muster(basis::Regex::maskieren(label), basis::Regex::ohneGrossKlein);
        auto treffer = muster.suchen(umfang.text);
        if (!treffer) continue;
        // The search for the end starts behind the label, so the label's own dot does not close
        // the range: in "Nr. 2 Messer, Äxte" the range is "Nr. 2 Messer".
        std::size_t ende = umfang.text.find_first_of(",;.\n", treffer->bereich().bis);
        if (ende == std::string::npos) ende = umfang.text.size();
        return Zeichenbereich{umfang.zeichenVonByte(treffer->bereich().von), umfang.zeichenVonByte(ende)};
    }
    return std::nullopt;
}

// Collects the runs of superscript digits that can be sentence numbers, then lets each sentence
// reach from behind its digits to the next run. "¹Wer. ²Das." gives number 1 with [1, 6) and
// number 2 with [7, 11); the blank before the "²" belongs to the first sentence.
std::vector<Satzmarke> satzmarkenIn(const Zeichen& zeichen) {
    struct Ziffernlauf {
        std::int64_t wert;
        std::size_t von;
        std::size_t bis;
    };
    std::vector<Ziffernlauf> laeufe;
    for (std::size_t i = 0; i < zeichen.size();) {
        if (!Hochstellung::istHochziffer(zeichen[i])) {
            ++i;
            continue;
        }
        std::size_t bis = i;
        while (bis < zeichen.size() && Hochstellung::istHochziffer(zeichen[bis])) ++bis;
        // A sentence number starts the text or follows white space; the "²" of "m²" does neither.
        bool freistehend = i == 0 || basis::istLeerraum(zeichen[i - 1]);
        // A closing parenthesis behind the digits, as in "¹⁾", marks a footnote sign.
        bool fussnotenzeichen = bis < zeichen.size() && (zeichen[bis] == "⁾" || zeichen[bis] == ")");
        if (freistehend && !fussnotenzeichen) {
            if (auto wert = Hochstellung::hochzahlWert(zusammenfuegen(zeichen, {i, bis}))) laeufe.push_back({*wert, i, bis});
        }
        // Continues behind the whole run, accepted or not, so its later digits are not tested as a
        // run of their own.
        i = bis;
    }
    std::vector<Satzmarke> marken;
    if (laeufe.size() < 2) return marken;
    for (std::size_t k = 0; k < laeufe.size(); ++k) {
        std::size_t ende = k + 1 < laeufe.size() ? laeufe[k + 1].von : zeichen.size();
        marken.push_back({laeufe[k].wert, {laeufe[k].bis, ende}});
    }
    return marken;
}

// Superscript numbers take precedence over counting. Once a text has them, a number that is
// missing gives nothing instead of falling back to the splitter, and of two equal numbers the
// first wins.
std::optional<Zeichenbereich> satzBereichIn(const Zeichen& zeichen, std::int64_t satz) {
    auto marken = satzmarkenIn(zeichen);
    if (!marken.empty()) {
        for (const auto& m : marken) {
            if (m.nummer == satz) return m.satz;
        }
        return std::nullopt;
    }
    auto saetze = Satzzaehlung::saetze(zeichen);
    // The test for values below 1 must stay: 0 would pass the size comparison and then index
    // before the first sentence.
    if (satz < 1 || static_cast<std::uint64_t>(satz) > saetze.size()) return std::nullopt;
    return saetze[static_cast<std::size_t>(satz - 1)];
}

// The search inside one text. With `satzPflicht`, a cited sentence that is not there ends it.
std::optional<Zeichenbereich> suchen(const Zeichen& zeichen, const Zitatteile& teile, bool satzPflicht) {
    Zeichenbereich umfang{0, zeichen.size()};
    if (teile.satz) {
        auto satz = satzBereichIn(zeichen, *teile.satz);
        if (satz) umfang = *satz;
        else if (satzPflicht) return std::nullopt;
    }
    // What stands when the finer parts are not found: the cited sentence, or the paragraph
    // when that sentence is not there either.
    auto rueckfall = teile.satz ? std::optional<Zeichenbereich>(umfang) : std::nullopt;

    if (teile.nummer || teile.buchstabe) {
        // Three outcomes matter here: a hit is final, a list that lacks the cited item ends the
        // search with the fallback, and any other outcome goes on to the running text.
        auto fund = Listensuche::suchen(zeichen, umfang, teile.nummer, teile.buchstabe);
        if (fund.ausgang == Listensuche::Ausgang::gefunden) return fund.bereich;
        if (fund.ausgang == Listensuche::Ausgang::fehlt) return rueckfall;
    }

    auto ausschnitt = ausschneiden(zeichen, umfang);
    // Filled by the first row that counts terms and shared by the later ones, since the stretch
    // stays the same.
    std::optional<std::vector<Zeichenbereich>> begriffe;
    for (const auto& zeile : beschriftungen(teile)) {
        if (zeile.zaehltBegriffe) {
            if (!begriffe) begriffe = Begriffsliste::begriffe(ausschnitt);
            // Counting beats labels: with three terms, number 2 returns the second term without a
            // look at "Nr. 2", while number 5 goes on to the labels.
            if (zeile.wert >= 1 && static_cast<std::uint64_t>(zeile.wert) <= begriffe->size()) {
                return (*begriffe)[static_cast<std::size_t>(zeile.wert - 1)];
            }
        }
        if (auto b = labelBereich(ausschnitt, zeile.labels)) return b;
    }
    return rueckfall;
}

}  // namespace

// The values follow the declaration order of the fields. Most share one type, so a swapped pair
// would still compile.
Zitatteile Zitatteile::aus(const zitat::NormReference& zitat) {
    return {zitat.satzZahl(), zitat.nummerZahl(), zitat.varianteZahl(), zitat.alternativeZahl(), zitat.buchstabe,
            zitat.unterabsatzZahl()};
}

std::vector<Satzmarke> satzmarken(std::string_view text) { return satzmarkenIn(basis::zeichenListe(text)); }

std::optional<Zeichenbereich> satzBereich(std::string_view text, std::int64_t satz) {
    return satzBereichIn(basis::zeichenListe(text), satz);
}

std::optional<Zeichenbereich> bereich(std::string_view text, const Zitatteile& teile) {
    // Nothing below the paragraph cited: nothing to look for in the text.
    if (teile == Zitatteile{}) return std::nullopt;
    auto zeichen = basis::zeichenListe(text);
    // Without a sub-paragraph, a cited sentence that is not there leaves the whole paragraph as
    // the stretch to search.
    if (!teile.unterabsatz) return suchen(zeichen, teile, false);

    auto teilbereiche = Unterabsaetze::bereiche(zeichen);
    std::int64_t u = *teile.unterabsatz;
    if (u < 1 || static_cast<std::uint64_t>(u) > teilbereiche.size()) return std::nullopt;
    Zeichenbereich unterabsatz = teilbereiche[static_cast<std::size_t>(u - 1)];

    // The sub-paragraph gets its own list, so sentences, list items and terms are counted from its
    // start and not from that of the paragraph.
    const Zeichen teilzeichen(zeichen.begin() + static_cast<std::ptrdiff_t>(unterabsatz.von),
                              zeichen.begin() + static_cast<std::ptrdiff_t>(unterabsatz.bis));
    if (auto b = suchen(teilzeichen, teile, true)) {
        // Back to paragraph positions: [5, 40) in a sub-paragraph that starts at 120 becomes [125,
        // 160).
        return Zeichenbereich{b->von + unterabsatz.von, b->bis + unterabsatz.von};
    }
    // With nothing finer cited, suchen has nothing to look for and returns nothing, which here
    // means the whole sub-paragraph. If a finer part was cited, the same result means it was not
    // found.
    bool nurUnterabsatz = !teile.satz && !teile.nummer && !teile.variante && !teile.alternative && !teile.buchstabe;
    if (nurUnterabsatz) return unterabsatz;
    return std::nullopt;
}

}  // namespace normtext::AbsatzHervorhebung
