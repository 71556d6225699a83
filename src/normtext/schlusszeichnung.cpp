/*
 * Looks for a signature block at the end of a range and splits the range into body and signature
 * lines. `erkennen` gathers the non-empty lines, rules out those up to the last one that cannot
 * stand in a block, and takes the first remaining candidate that opens one after a finished
 * sentence. From there to the end, lines are grouped so that a title and the lines belonging to it
 * share one range.
 */
#include "normtext/schlusszeichnung.h"

#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "normtext/zeichenliste.h"

#include <algorithm>
#include <string_view>

namespace normtext::Schlusszeichnung {
namespace {

// Matches at the start of a line only. The „Ministerpräsident“ forms need their own entries, since
// the word boundary after "minister" does not fit inside the longer word.
const basis::Regex& unterzeichner() {
    static const basis::Regex muster(
        "^(?:Die Landesregierung\\b|Der Ministerpräsident\\b|Die Ministerpräsidentin\\b|"
        "Der Stellvertreter\\b|Die Stellvertreterin\\b|Für d(?:en|ie)\\b|"
        "(?:Der|Die) (?:[A-ZÄÖÜ][a-zäöüß-]*minister(?:in)?|Minister(?:in)?)\\b|"
        "Der Chef der Staatskanzlei\\b)");
    return muster;
}

const basis::Regex& ortUndDatum() {
    static const basis::Regex muster(
        "^[A-ZÄÖÜ][a-zäöüß]+,\\s+den\\s+\\d{1,2}\\.\\s+[A-ZÄÖÜ][a-zäöüß]+\\s+\\d{4}$");
    return muster;
}

// Tested against the end of the previous line: a closing "für", "und", comma or hyphen means that
// the title runs on.
const basis::Regex& fortsetzung() {
    static const basis::Regex muster("(?:\\bfür|\\bund|\\boder|\\bsowie|,|-)\\s*$", basis::Regex::ohneGrossKlein);
    return muster;
}

const basis::Regex& neuerAbschnitt() {
    static const basis::Regex muster("^(?:\\(\\d|\\d+\\.|[a-z]\\)|§|Art\\.|Artikel|Anlagen?\\b|Anhang\\b|Hinweis:)");
    return muster;
}

// Characters that may end the text before a block.
bool istSatzende(std::string_view zeichen) {
    static constexpr std::string_view satzende[] = {".", "!", "?", ")", "\u201D", "\u201C", "\""};
    return std::find(std::begin(satzende), std::end(satzende), zeichen) != std::end(satzende);
}

constexpr std::size_t hoechstensZeichen = 95;
constexpr std::size_t hoechstensKandidaten = 25;

struct Zeile {
    std::size_t von = 0;  // untrimmed
    std::size_t bis = 0;
    std::string text;     // trimmed of blanks and tabs
};

std::vector<Zeile> nichtleereZeilen(const std::vector<std::string>& zeichen, Zeichenbereich bereich) {
    std::vector<Zeile> zeilen;
    std::size_t start = bereich.von;
    while (start <= bereich.bis) {
        std::size_t ende = start;
        while (ende < bereich.bis && zeichen[ende] != "\n") ++ende;
        const std::string roh = zusammenfuegen(zeichen, {start, ende});
        std::string_view getrimmt = basis::blanksTrimmen(roh);
        if (!getrimmt.empty()) zeilen.push_back({start, ende, std::string(getrimmt)});
        if (ende >= bereich.bis) break;
        start = ende + 1;
    }
    return zeilen;
}

bool letztesZeichenIstSatzende(const std::string& text) {
    auto liste = basis::zeichenListe(text);
    return !liste.empty() && istSatzende(liste.back());
}

// A line that may stand inside a signature block.
bool passtInBlock(const std::string& text) {
    if (text.find('\t') != std::string::npos) return false;
    if (!text.empty() && (text.back() == '.' || text.back() == ';' || text.back() == ':')) return false;
    if (neuerAbschnitt().findet(text)) return false;
    return basis::zeichenAnzahl(text) <= hoechstensZeichen;
}

// Place and date open a block only when a signatory follows on the next non-empty line, so a dated
// line alone starts none.
bool oeffnetBlock(const std::vector<Zeile>& zeilen, std::size_t k) {
    if (unterzeichner().findet(zeilen[k].text)) return true;
    return ortUndDatum().findet(zeilen[k].text) && k + 1 < zeilen.size() &&
           unterzeichner().findet(zeilen[k + 1].text);
}

bool istOeffnungszeile(const std::string& text) {
    return unterzeichner().findet(text) || ortUndDatum().findet(text);
}

}  // namespace

std::optional<Fund> erkennen(const std::vector<std::string>& zeichen, std::optional<Zeichenbereich> bereich) {
    Zeichenbereich b = bereich.value_or(Zeichenbereich{0, zeichen.size()});
    b.bis = std::min(b.bis, zeichen.size());
    b.von = std::min(b.von, b.bis);

    const auto zeilen = nichtleereZeilen(zeichen, b);
    const std::size_t n = zeilen.size();
    // An opening line needs a line of wording before it.
    if (n < 2) return std::nullopt;

    // Every line from the candidate to the last must fit into a block: so the candidate must
    // lie after the last line that does not.
    std::size_t ersteMoegliche = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!passtInBlock(zeilen[i].text)) ersteMoegliche = i + 1;
    }

    std::optional<std::size_t> erste;
    // Starts at the 25th line from the end, or at 1 in shorter texts, so that `k - 1` exists: 40
    // lines give 15, 10 lines give 1.
    for (std::size_t k = std::max(n, hoechstensKandidaten + 1) - hoechstensKandidaten; k < n; ++k) {
        if (k < ersteMoegliche) continue;
        if (oeffnetBlock(zeilen, k) && letztesZeichenIstSatzende(zeilen[k - 1].text)) {
            erste = k;
            break;
        }
    }
    if (!erste) return std::nullopt;

    Fund fund;
    // Line feeds directly before the block belong neither to the body nor to the block.
    std::size_t rumpfEnde = zeilen[*erste].von;
    while (rumpfEnde > b.von && zeichen[rumpfEnde - 1] == "\n") --rumpfEnde;
    fund.rumpf = {b.von, rumpfEnde};

    std::string vorige;
    for (std::size_t i = *erste; i < n; ++i) {
        const Zeile& z = zeilen[i];
        // With a place and date, „Die Landesregierung“ and a name on three lines, the first two
        // each begin a range; the name opens nothing and extends the second, whose range then
        // includes the line feed between them.
        bool neu = i == *erste || (istOeffnungszeile(z.text) && !fortsetzung().findet(vorige));
        if (neu) fund.zeilen.push_back({z.von, z.bis});
        else fund.zeilen.back().bis = z.bis;
        vorige = z.text;
    }
    return fund;
}

}  // namespace normtext::Schlusszeichnung
