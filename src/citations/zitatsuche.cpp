/*
 * Sorts the words of a loose query into paragraph numbers and other words without consulting any
 * list of laws. token cuts the query at blanks and separators; zerlegen then drops filler words,
 * takes numbers through nummerIn and keeps the remaining words that hold a letter. Once a sub-unit
 * such as "abs" has been named, no later token counts as a paragraph number. nenntArtikel works on
 * the raw query by itself.
 */
#include "citations/zitatsuche.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "citations/randzeichen.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace citations::Zitatsuche {
namespace {

// Words that never become a word or a number.
const std::unordered_set<std::string_view>& leerwoerter() {
    static const std::unordered_set<std::string_view> woerter{
        "art", "artikel", "abs", "satz", "s", "nr", "nummer", "halbsatz", "hs", "var", "variante", "alt", "alternative",
        "lit", "buchstabe", "in", "im", "vom", "von", "des", "der", "und", "sowie", "i", "ii"};
    return woerter;
}

// The filler words that name a sub-unit: numbers after them are no paragraphs.
const std::unordered_set<std::string_view>& unterangabenwoerter() {
    // These words are looked up only after leerwoerter has matched, so each must be listed there
    // too to have an effect.
    static const std::unordered_set<std::string_view> woerter{
        "abs", "satz", "s", "nr", "nummer", "halbsatz", "hs", "var", "variante", "alt", "alternative", "lit", "buchstabe"};
    return woerter;
}

std::string ersetzen(std::string text, std::string_view alt, std::string_view neu) {
    // The search goes on behind the inserted text, so it ends even if `neu` contains `alt`. `alt`
    // must not be empty.
    for (std::size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size())) {
        text.replace(p, alt.size(), neu);
    }
    return text;
}

std::vector<std::string> token(std::string_view anfrage) {
    std::string text(anfrage);
    for (std::string_view trenner : {"§", ",", "/", "\t"}) text = ersetzen(std::move(text), trenner, " ");
    std::vector<std::string> ergebnis;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        // Without a further blank the piece reaches to the end of the text, and the next start
        // lies beyond it, which ends the loop. Neighbouring blanks give empty pieces, which are
        // dropped.
        std::size_t ende = std::min(text.find(' ', anfang), text.size());
        const std::string_view stueck = ohneRandzeichen(std::string_view(text).substr(anfang, ende - anfang));
        if (!stueck.empty()) ergebnis.emplace_back(stueck);
        anfang = ende + 1;
    }
    return ergebnis;
}

// The number a token names: after a leading "art", or the token itself when it starts with a
// numeric character; its leading run of letters and numeric characters, if that holds a digit.
std::string nummerIn(const std::string& klein) {
    std::string_view kandidat = klein;
    // "art3" gives "3". A word such as "artenschutz" also enters here, but its rest "enschutz"
    // holds no digit, so the result is empty and the token stays a word.
    if (kandidat.starts_with("art")) {
        kandidat.remove_prefix(3);
    } else if (!basis::istNumerisch(kandidat)) {
        return {};
    }
    std::string lauf;
    bool mitZiffer = false;
    for (const auto& zeichen : basis::zeichenListe(kandidat)) {
        bool numerisch = basis::istNumerisch(zeichen);
        if (!numerisch && !basis::istBuchstabe(zeichen)) break;
        mitZiffer = mitZiffer || numerisch;
        lauf += zeichen;
    }
    return mitZiffer ? lauf : std::string();
}

bool hatBuchstaben(std::string_view text) {
    auto zeichen = basis::zuUtf32(text);
    return std::any_of(zeichen.begin(), zeichen.end(), [](char32_t c) { return basis::istBuchstabe(c); });
}

}  // namespace

Zitat zerlegen(std::string_view anfrage) {
    Zitat zitat;
    // Stays set to the end of the query. In "§ 12 Abs. 2 StVO" the 12 becomes a paragraph and
    // "abs" sets the flag; the 2 is then no paragraph and, having no letter, is dropped, while
    // "STVO" is kept as a word.
    bool unterangabeGelesen = false;
    for (const auto& wort : token(anfrage)) {
        std::string klein = basis::klein(wort);
        if (leerwoerter().contains(klein)) {
            unterangabeGelesen = unterangabeGelesen || unterangabenwoerter().contains(klein);
            continue;
        }
        if (!unterangabeGelesen) {
            if (std::string nummer = nummerIn(klein); !nummer.empty()) {
                if (std::find(zitat.paragraphs.begin(), zitat.paragraphs.end(), nummer) == zitat.paragraphs.end()) {
                    zitat.paragraphs.push_back(nummer);
                }
                continue;
            }
        }
        if (hatBuchstaben(wort)) zitat.woerter.push_back(basis::gross(wort));
    }
    return zitat;
}

bool nenntArtikel(std::string_view anfrage) {
    std::string lauf;
    // The added blank closes a run at the very end of the query. Whole runs of letters are
    // compared, so "art3" and "Art." match but "Artenschutz" does not.
    for (char32_t c : basis::zuUtf32(basis::klein(anfrage)) + U' ') {
        if (basis::istBuchstabe(c)) {
            lauf += basis::zuUtf8(c);
            continue;
        }
        if (lauf == "art" || lauf == "artikel") return true;
        lauf.clear();
    }
    return false;
}

}  // namespace citations::Zitatsuche
