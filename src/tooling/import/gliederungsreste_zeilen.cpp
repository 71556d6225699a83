/*
 * Decides by regular expressions and line endings which lines are outline headings, and assembles
 * them into blocks. `blockAnfang` scans upwards to find where a block starts, and `blockLesen`
 * then reads the same lines downwards, attaching plain lines to the heading above them. Both rest
 * on `ueberschriftLesen`, so a line counts as a heading in both passes or in neither. The patterns
 * are built once, on first use, and then only read.
 */
#include "tooling/import/gliederungsreste_zeilen.h"

#include <string>

#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichengrenzen.h"

namespace tooling::Gliederungsreste {
namespace {

// Kind words of structural units, in any case.
constexpr std::string_view arten =
    "(?i:Abschnitt|Unterabschnitt|Teil|Kapitel|Titel|Untertitel|Buch|Unterkapitel|Hauptstück|Hauptteil)";
// A footnote marker after the designation: „Titel 3a (Fn 1)“.
constexpr std::string_view fussnote = "(?:\\s*\\((?i:Fn)\\s*\\d+\\))?";
// Ordinal words: „Erster“, „Zweites“, „Zwanzigste“.
constexpr std::string_view ordinalMuster =
    "(?i:Erst|Zweit|Dritt|Viert|Fünft|Sechst|Siebt|Siebent|Acht|Neunt|Zehnt|Elft|Zwölft|Dreizehnt|Vierzehnt|"
    "Fünfzehnt|Sechzehnt|Siebzehnt|Achtzehnt|Neunzehnt|Zwanzigst)(?i:er|es|e)";
// The title after the designation: it starts with a capital and holds no tab. The dash class
// holds the en dash and the hyphen.
constexpr std::string_view titel = "):?(?:(?:\\s*[:.–-]\\s*|\\s+)([A-ZÄÖÜ][^\\t]*))?";

const basis::Regex& ueberschrift() {
    static const basis::Regex muster(ueberschriftMuster());
    return muster;
}

// A digit is required after the word, so a line holding just "Anlage" does not match.
const basis::Regex& normanfang() {
    static const basis::Regex muster("^(?:§|Art\\.|Artikel|Anlage|Anhang)\\s*\\d", basis::Regex::ohneGrossKlein);
    return muster;
}

const basis::Regex& absatzmarke() {
    static const basis::Regex muster("^\\(\\d");
    return muster;
}

// Upper limit for a continuation line, counted in user-perceived characters rather than bytes, so
// umlauts do not shorten it.
constexpr std::size_t hoechstensZeichen = 160;

}  // namespace

const std::string& ueberschriftMuster() {
    // Kind and number („Abschnitt 2“, groups 1 and 2), or ordinal and kind („Zweiter
    // Abschnitt“, „IV. Teil“, groups 3 and 4), each with an optional title.
    static const std::string muster = [] {
        // The group opened here is closed by the parenthesis that starts `titel`, as is the one
        // opened for the second alternative; the pieces only balance when joined in this order.
        std::string m = "^(?:(";
        m += arten;
        m += "\\s+(?:\\d+[a-z]?|[IVXLCDM]+)\\.?";
        m += fussnote;
        m += titel;
        m += "|((?:[IVXLCDM]+\\.|\\d+\\.|";
        m += ordinalMuster;
        m += ")\\s+";
        m += arten;
        m += fussnote;
        m += titel;
        // The pattern must cover the whole line. "Teil 2 des Gesetzes" therefore fails, because
        // the rest does not start with a capital and cannot be a title.
        m += ")$";
        return m;
    }();
    return muster;
}

std::string_view letztesZeichen(std::string_view text) {
    const auto anfaenge = basis::zeichenAnfaenge(text);
    if (anfaenge.size() < 2) return {};
    // The list of boundaries closes with the end of the text, so the last character starts at the
    // second-to-last entry.
    return text.substr(anfaenge[anfaenge.size() - 2]);
}

bool endetWieSatzteil(std::string_view text) {
    const auto zeichen = letztesZeichen(text);
    return zeichen == "." || zeichen == ";" || zeichen == ":";
}

bool beginntMitAbsatzmarke(std::string_view zeile) {
    return absatzmarke().findet(zeile);
}

bool beginntNorm(std::string_view zeile) {
    return normanfang().findet(zeile);
}

std::optional<Ueberschrift> ueberschriftLesen(std::string_view zeile) {
    const auto treffer = ueberschrift().suchen(zeile);
    if (!treffer) return std::nullopt;
    const auto bez = basis::blanksTrimmen(treffer->hat(1) ? treffer->gruppe(1) : treffer->gruppe(3));
    const auto titel = basis::blanksTrimmen(treffer->hat(2) ? treffer->gruppe(2) : treffer->gruppe(4));
    // A sentence can open like a heading: "Teil 2 Das Gesetz gilt." matches the pattern, but its
    // title part ends with a full stop and is refused.
    if (!titel.empty() && endetWieSatzteil(titel)) return std::nullopt;
    return Ueberschrift{std::string(bez), std::string(titel), rangErmitteln(bez)};
}

bool kannFortsetzen(std::string_view zeile) {
    return !zeile.empty() && basis::zeichenZaehlen(zeile) <= hoechstensZeichen &&
           zeile.find('\t') == std::string_view::npos && !endetWieSatzteil(zeile) && !beginntMitAbsatzmarke(zeile) &&
           !beginntNorm(zeile);
}

std::optional<std::size_t> blockAnfang(const std::vector<std::string_view>& zeilen, std::size_t ab) {
    std::optional<std::size_t> anfang;
    for (std::size_t i = ab + 1; i-- > 0;) {
        if (ueberschriftLesen(zeilen[i])) {
            anfang = i;
        } else if (!kannFortsetzen(zeilen[i])) {
            break;
        }
    }
    return anfang;
}

void titelFortsetzen(Ueberschrift& ueberschrift, std::string_view zeile) {
    if (ueberschrift.titel.empty()) {
        ueberschrift.titel = zeile;
    } else {
        ueberschrift.titel += ' ';
        ueberschrift.titel += zeile;
    }
}

// `bis` must be a valid index. "Zweiter Abschnitt" followed by "Allgemeine Vorschriften" becomes
// one heading with the second line as its title.
std::vector<Ueberschrift> blockLesen(const std::vector<std::string_view>& zeilen, std::size_t von, std::size_t bis) {
    std::vector<Ueberschrift> ueberschriften;
    for (std::size_t i = von; i <= bis; ++i) {
        if (zeilen[i].empty()) continue;
        if (auto gelesen = ueberschriftLesen(zeilen[i])) {
            ueberschriften.push_back(std::move(*gelesen));
        } else if (!ueberschriften.empty()) {
            titelFortsetzen(ueberschriften.back(), zeilen[i]);
        }
    }
    return ueberschriften;
}

}  // namespace tooling::Gliederungsreste
