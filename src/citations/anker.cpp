/*
 * Recognises, at one character position, the words that can open a citation and returns where they
 * end, so that reading can go on from there. The section sign and the full article words are tried
 * first, and a bare "Art" last, because it counts only with a number behind it. Annex words have a
 * test of their own.
 */
#include "citations/anker.h"

#include <array>

namespace citations::NormParser {
namespace {

// Whether the exact characters of `wort` (ASCII) stand at n.
bool stehtWort(const Zeichentext& zeichen, std::size_t n, std::string_view wort) {
    for (std::size_t j = 0; j < wort.size(); ++j) {
        if (!zeichen.ist(n + j, static_cast<char32_t>(wort[j]))) return false;
    }
    return true;
}

// An "A" that does not continue a word.
bool wortanfangMitA(const Zeichentext& zeichen, std::size_t n) {
    return zeichen.ist(n, U'A') && (n == 0 || !zeichen.buchstabe(n - 1));
}

}  // namespace

std::optional<Anker> anker(const Zeichentext& zeichen, std::size_t n) {
    if (zeichen.ist(n, U'§')) return Anker{zeichen.ist(n + 1, U'§') ? n + 2 : n + 1, false, false};
    if (!wortanfangMitA(zeichen, n)) return std::nullopt;
    static constexpr std::array<std::string_view, 3> artikelAnkerWoerter{"Artikel", "Artt.", "Art."};
    for (std::string_view wort : artikelAnkerWoerter) {
        if (!stehtWort(zeichen, n, wort)) continue;
        // "Artikeln" is no anchor; a word that ends in "." needs no such test.
        if (wort == "Artikel" && zeichen.buchstabe(n + wort.size())) continue;
        return Anker{n + wort.size(), true, false};
    }
    return schwacherArtikelanker(zeichen, n);
}

std::optional<Anker> schwacherArtikelanker(const Zeichentext& zeichen, std::size_t n) {
    // The shortest match, "Art 5", fills n to n + 4, so a text that ends sooner cannot hold one.
    if (!wortanfangMitA(zeichen, n) || n + 4 >= zeichen.anzahl()) return std::nullopt;
    if (!zeichen.ist(n + 1, U'r') || !zeichen.ist(n + 2, U't') || !zeichen.leerraum(n + 3)) return std::nullopt;
    std::size_t i = n + 3;
    while (zeichen.leerraum(i)) ++i;
    if (!zeichen.numerisch(i)) return std::nullopt;
    while (zeichen.numerisch(i)) ++i;
    // A capital directly after the digits rules the anchor out: "Art 5 GG" passes, "Art 5GG" does
    // not.
    if (zeichen.gross(i)) return std::nullopt;
    // Ends right after "Art": the white space and the number were only looked at and are still to
    // be read.
    return Anker{n + 3, true, true};
}

std::optional<Anlagenanker> anlagenanker(const Zeichentext& zeichen, std::size_t n) {
    if (!wortanfangMitA(zeichen, n)) return std::nullopt;
    static constexpr std::array<std::string_view, 2> anlagenAnkerWoerter{"Anhang", "Anlage"};
    for (std::string_view wort : anlagenAnkerWoerter) {
        // A letter behind the word makes it another word: "Anlagen" gives nothing, "Anlage 1" ends
        // after the "e".
        if (stehtWort(zeichen, n, wort) && !zeichen.buchstabe(n + wort.size())) return Anlagenanker{wort, n + wort.size()};
    }
    return std::nullopt;
}

}  // namespace citations::NormParser
