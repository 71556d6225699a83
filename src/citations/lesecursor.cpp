/*
 * Moves one shared position over the characters of a text and reads keywords, numbers, Roman
 * numerals and the small phrases built from them. The phrase readers chain the basic ones, each
 * continuing where the last one stopped. Those with several steps hold a Merker, which puts the
 * position back on every early return, so a caller can try one reader after another from the same
 * place.
 */
#include "citations/lesecursor.h"

#include "basis/roman_numeral.h"
#include "basis/text.h"

namespace citations::NormParser {
namespace {

bool istRoemischeZiffer(const Zeichentext& zeichen, std::size_t i) {
    return i < zeichen.anzahl() && zeichen.einzeln(i) && basis::RomanNumeral::letterValues().contains(zeichen.erster(i));
}

}  // namespace

bool Leser::passt(const KeywordListe& woerter) {
    // The first keyword that fits wins, not the longest, so the order of the list matters when one
    // keyword begins another.
    for (const Keyword& wort : woerter) {
        const std::size_t laenge = wort.lowercased.size();
        if (position + laenge > zeichen.anzahl()) continue;
        bool gleich = true;
        for (std::size_t j = 0; j < laenge && gleich; ++j) {
            const std::size_t i = position + j;
            if (!zeichen.einzeln(i)) {
                gleich = false;
                break;
            }
            // Only ASCII capitals are folded: "ABS." is "Abs.", but "Ä" is never "ä".
            char32_t c = zeichen.erster(i);
            if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
            gleich = c == wort.lowercased[j];
        }
        if (!gleich) continue;
        // A keyword ending in a letter must not be the beginning of a longer word. The search then
        // goes on with the next keyword, the cursor still unmoved.
        if (wort.endsWithLetter && zeichen.buchstabe(position + laenge)) continue;
        position += laenge;
        return true;
    }
    return false;
}

void Leser::leerraumUeberspringen() {
    while (zeichen.leerraum(position)) ++position;
}

std::optional<std::string> Leser::ziffernLesen() {
    const std::size_t start = position;
    while (zeichen.numerisch(position)) ++position;
    if (position == start) return std::nullopt;
    return text(start, position);
}

std::optional<std::string> Leser::nummerLesen() {
    auto nummer = ziffernLesen();
    if (!nummer) return std::nullopt;
    // The dot is taken only when a digit follows, so "3.1" is read whole while the full stop in "§
    // 5." stays unread. The same check guarantees that the inner read yields digits.
    while (steht(U'.') && zeichen.numerisch(position + 1)) {
        ++position;
        nummer->append(".").append(*ziffernLesen());
    }
    if (!zeichen.klein(position)) return nummer;
    const std::size_t c1 = position;
    const std::size_t c2 = position + 1;
    if (!zeichen.buchstabe(c2)) {
        *nummer += zeichen.teil(c1, c2);
        ++position;
        return nummer;
    }
    const bool ff = steht(U'f') && steht(U'f', 1);
    // Two lower-case letters count as a suffix only if no third letter follows: "20aa" is read
    // whole, but "5 abc" written without the blank gives just "5" and leaves the letters unread.
    if (!zeichen.klein(c2) || zeichen.buchstabe(c2 + 1) || ff) return nummer;
    *nummer += zeichen.teil(c1, c2 + 1);
    position += 2;
    return nummer;
}

std::optional<int> Leser::roemischeZahlLesen() {
    std::size_t ende = position;
    while (istRoemischeZiffer(zeichen, ende)) ++ende;
    // A letter or digit right behind the run rejects all of it, so "IVa" is not cut down to "IV".
    if (ende == position || zeichen.buchstabe(ende) || zeichen.numerisch(ende)) return std::nullopt;
    auto wert = basis::RomanNumeral::parse(zeichen.teil(position, ende));
    if (!wert || *wert < 1 || *wert > 20) return std::nullopt;
    position = ende;
    return static_cast<int>(*wert);
}

bool Leser::strichLesen() {
    if (!steht(U'-') && !steht(U'–') && !steht(U'—')) return false;
    ++position;
    return true;
}

std::optional<std::string> Leser::angabeLesen(const KeywordListe& woerter) {
    Merker merker(*this);
    if (!passt(woerter)) return std::nullopt;
    leerraumUeberspringen();
    auto ziffern = ziffernLesen();
    if (!ziffern) return std::nullopt;
    merker.behalten();
    return ziffern;
}

std::optional<std::string> Leser::ordinalangabeLesen(const KeywordListe& woerter) {
    // The digits are consumed before it is known whether a keyword follows. If none does, the
    // cursor returns to the first digit and another reader can still take the number.
    Merker merker(*this);
    auto ziffern = ziffernLesen();
    if (!ziffern || !steht(U'.')) return std::nullopt;
    ++position;
    leerraumUeberspringen();
    if (!passt(woerter)) return std::nullopt;
    merker.behalten();
    return ziffern;
}

std::optional<std::string> Leser::buchstabeLesen(const KeywordListe& woerter) {
    Merker merker(*this);
    if (!passt(woerter)) return std::nullopt;
    leerraumUeberspringen();
    // A second letter means a word has begun, so "lit. ab" is refused rather than read as "a".
    if (!zeichen.buchstabe(position) || zeichen.buchstabe(position + 1)) return std::nullopt;
    std::string buchstabe = basis::klein(zeichen.teil(position, position + 1));
    ++position;
    merker.behalten();
    return buchstabe;
}

std::optional<Absatzangabe> Leser::absatzLesen() {
    const std::size_t start = position;
    if (passt(schluesselwoerter().absatzWoerter)) {
        leerraumUeberspringen();
        if (auto nummer = nummerLesen()) return Absatzangabe{*nummer, false};
        // A keyword without a number behind it is given back, because the Roman numeral is looked
        // for at the original place.
        position = start;
    }
    if (auto roemisch = roemischeZahlLesen()) return Absatzangabe{std::to_string(*roemisch), true};
    return std::nullopt;
}

std::optional<std::string> Leser::paragraphZusatzLesen() {
    // Set before the white space is skipped, so a failed attempt gives that back as well.
    Merker merker(*this);
    leerraumUeberspringen();
    if (!steht(U'§')) return std::nullopt;
    ++position;
    leerraumUeberspringen();
    auto nummer = nummerLesen();
    if (!nummer) return std::nullopt;
    merker.behalten();
    return nummer;
}

}  // namespace citations::NormParser
