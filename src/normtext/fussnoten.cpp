/*
 * Recognises amendment notes by their wording and reads from a note's head, the part before the
 * first colon, which norm, paragraph and sentence it names. The amendment test looks at the whole
 * text, while the place comes from the head alone. normnummer is the gate: when it finds no
 * number, stelleLesen reads neither paragraph nor sentence, and zuordnen files the note under an
 * empty number. The patterns are function-local statics, compiled on first use and shared by later
 * calls.
 */
#include "normtext/fussnoten.h"

#include <cctype>

#include "basis/ganzzahl.h"
#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"

namespace normtext::Fussnoten {
namespace {

const basis::Regex& verbMuster() {
    static const basis::Regex muster(
        "\\b(?:eingefügt|geändert|neu gefasst|neugefasst|aufgehoben|angefügt|umbenannt|ersetzt|gestrichen|"
        "ergänzt|berichtigt|neu nummeriert|umnummeriert)\\b",
        basis::Regex::ohneGrossKlein);
    return muster;
}

const basis::Regex& aktMuster() {
    static const basis::Regex muster(
        "\\bdurch\\s+(?:Art(?:ikel|\\.)|§|das\\s+Gesetz|Gesetz|Verordnung|VO\\b|G\\b|Nr\\.|Nummer|Bek|Abkommen|"
        "Staatsvertrag)",
        basis::Regex::ohneGrossKlein);
    return muster;
}

// A hit here outweighs the other two patterns: a note that speaks of application, transition or
// entry into force is not an amendment note, even if it also names a verb and an act.
const basis::Regex& ausschlussMuster() {
    static const basis::Regex muster(
        "\\bvgl\\.|Anwendung|anzuwenden|\\bgilt\\b|\\bgelten\\b|Maßgabe|Übergang|Hinweis|dient der Umsetzung|"
        "Textnachweis|\\+\\+\\+|gegenstandslos|\\bist\\s+(?:zu|nicht)\\b|\\bsind\\s+(?:zu|nicht)\\b|\\bbleib|"
        "Richtlinie|Verordnung \\((?:EU|EG|EWG)\\)|\\btritt\\b|\\btreten\\b.*\\bin Kraft",
        basis::Regex::ohneGrossKlein);
    return muster;
}

// A paragraph mark's letter may also stand in upper case („Abs. 2A“), but only as a letter of its
// own, so that „Abs. 2Satz 1“ still names paragraph 2.
constexpr std::string_view marke = "\\d+(?:[a-z]|[A-Z](?!\\p{L}))?";

// Matches a whole enumeration as one hit, so that „Abs. 2, 3 und 4a“ reaches letzteNummer complete
// and gives "4a".
const basis::Regex& absatzListe() {
    static const basis::Regex muster("Abs\\.\\s*" + std::string(marke) + "(?:\\s*(?:,|u\\.|und|bis)\\s*" +
                                     std::string(marke) + ")*");
    return muster;
}

const basis::Regex& absatzmarke() {
    static const basis::Regex muster(marke);
    return muster;
}

// Unlike „Abs.“, „Satz“ needs a space before its number. „Satz 1 bis 3“ is one hit and gives "3".
const basis::Regex& satzListe() {
    static const basis::Regex muster("Satz\\s+\\d+(?:\\s*(?:,|u\\.|und|bis)\\s*\\d+[a-z]?)*");
    return muster;
}

const basis::Regex& nummer() {
    static const basis::Regex muster("\\d+[a-z]?");
    return muster;
}

// Without a colon, find gives npos and substr returns the whole text, so normnummer also works on
// a text that is nothing but a head.
std::string_view kopf(std::string_view text) {
    return text.substr(0, text.find(':'));
}

// The last number of the first list the pattern finds in the head: „Abs. 2 und 3“ gives "3".
std::optional<std::string> letzteNummer(const basis::Regex& liste, const basis::Regex& zahl, std::string_view kopf) {
    // With a list the last number decides, so stelleFinden puts the note behind the last paragraph
    // or sentence named. A second list further on in the head is ignored.
    auto treffer = liste.suchen(kopf);
    if (!treffer) return std::nullopt;
    auto zahlen = zahl.alle(treffer->gruppe());
    if (zahlen.empty()) return std::nullopt;
    return std::string(zahlen.back().gruppe());
}

}  // namespace

// „§ 5 Abs. 2: geändert durch Art. 1“ passes: it has the verb, „durch Art.“ and no excluded word.
bool istAenderungsnachweis(std::string_view text) {
    return verbMuster().findet(text) && aktMuster().findet(text) && !ausschlussMuster().findet(text);
}

std::pair<std::vector<Eintrag>, std::vector<Eintrag>> aenderungsnachweiseTrennen(
    const std::vector<Eintrag>& eintraege) {
    std::pair<std::vector<Eintrag>, std::vector<Eintrag>> out;
    // The conditional yields a reference to one of the two vectors, so push_back appends to the
    // pair itself.
    for (const auto& e : eintraege) (istAenderungsnachweis(e.text) ? out.second : out.first).push_back(e);
    return out;
}

std::optional<std::string> normnummer(std::string_view text) {
    std::vector<std::string_view> teile;
    std::string_view k = kopf(text);
    // Splits the head at blanks and drops empty pieces, so double blanks do no harm. At the last
    // piece ende equals k.size(), start becomes one more, and the loop ends.
    for (std::size_t start = 0; start <= k.size();) {
        std::size_t ende = std::min(k.find(' ', start), k.size());
        if (ende > start) teile.push_back(k.substr(start, ende - start));
        start = ende + 1;
    }
    if (teile.size() < 2 || teile[0] != "§") return std::nullopt;

    // The number must begin with a numeric character and runs up to the first character that is
    // neither numeric nor a letter: "12a," gives "12a".
    const auto zeichen = basis::zeichenListe(teile[1]);
    if (zeichen.empty() || !basis::istNumerisch(zeichen.front())) return std::nullopt;
    std::string nummer;
    for (const auto& z : zeichen) {
        if (!basis::istNumerisch(z) && !basis::istBuchstabe(z)) break;
        nummer += z;
    }
    return nummer;
}

std::vector<Eintrag> zuordnen(const std::vector<std::string>& texte) {
    std::vector<Eintrag> out;
    out.reserve(texte.size());
    // The text is stored with its head, because stelleLesen reads the place from it again later.
    for (const auto& t : texte) out.push_back({normnummer(t).value_or(""), t});
    return out;
}

Stelle stelleLesen(std::string_view text) {
    auto paragraph = normnummer(text);
    std::size_t doppelpunkt = text.find(':');
    // Without a number or a colon the whole text becomes the hint and no place is set, so
    // fussnotenVerorten lists it at the end.
    if (!paragraph || doppelpunkt == std::string_view::npos) return {"", std::nullopt, std::nullopt, std::string(text)};

    Stelle s;
    s.paragraph = *paragraph;
    s.hinweis = std::string(basis::blanksTrimmen(text.substr(doppelpunkt + 1)));
    std::string_view k = kopf(text);
    // Paragraph marks are lower case in the text; „2A“ names the paragraph (2a).
    s.absatz = letzteNummer(absatzListe(), absatzmarke(), k);
    if (s.absatz)
        for (auto& c : *s.absatz) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // If the number cannot be read as an integer, satz stays empty and the paragraph, if there is
    // one, decides the place.
    if (auto satz = letzteNummer(satzListe(), nummer(), k)) {
        if (auto wert = basis::ganzzahlLesen(*satz)) s.satz = *wert;
    }
    return s;
}

}  // namespace normtext::Fussnoten
