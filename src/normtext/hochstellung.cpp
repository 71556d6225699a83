/*
 * Converts digits to raised or lowered forms, reads raised ones back, and removes or restyles
 * raised characters in norm text. The removal cuts the text into paragraphs, looks in each for a
 * lone sentence number and joins the results again. A raised digit takes several bytes in UTF-8,
 * so these functions compare whole characters or code points. They share constant tables whose
 * index is the digit's value, and need no particular order of calls.
 */
#include "normtext/hochstellung.h"

#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "normtext/zeichenbereich.h"
#include "normtext/zeichenliste.h"

#include <array>
#include <limits>

namespace normtext::Hochstellung {
namespace {

constexpr std::array<std::string_view, 10> hochziffern{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::array<std::string_view, 10> tiefziffern{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
// The raised 1, 2 and 3 lie apart from the others in Unicode, so the value cannot be computed from
// the code point and is looked up. The order must match hochziffern.
constexpr std::array<char32_t, 10> hochzifferCodepunkte{0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                                        0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
constexpr std::string_view klammerAuf = "⁽";
constexpr std::string_view klammerZu = "⁾";

std::optional<int> hochzifferWert(char32_t c) {
    for (int i = 0; i < 10; ++i) {
        if (hochzifferCodepunkte[static_cast<std::size_t>(i)] == c) return i;
    }
    return std::nullopt;
}

std::string ziffernErsetzen(std::string_view text, const std::array<std::string_view, 10>& ersatz) {
    std::string out;
    out.reserve(text.size() * 2);
    // Going byte by byte is enough here: in UTF-8 the bytes of a multi-byte character lie outside
    // '0' to '9' and are copied unchanged.
    for (char c : text) {
        if (c >= '0' && c <= '9') out += ersatz[static_cast<std::size_t>(c - '0')];
        else out += c;
    }
    return out;
}

bool enthaeltHochziffer(std::string_view text) {
    for (char32_t c : basis::zuUtf32(text)) {
        if (hochzifferWert(c)) return true;
    }
    return false;
}

bool istErhoben(std::string_view zeichen) {
    return istHochziffer(zeichen) || zeichen == klammerAuf || zeichen == klammerZu;
}

bool istEinesVon(std::string_view zeichen, std::string_view auswahl) {
    // The size test limits the match to single-byte characters, so zeichen[0] is the whole
    // character.
    return zeichen.size() == 1 && auswahl.find(zeichen[0]) != std::string_view::npos;
}

// Whether the run of superscript digits [von, bis) of a paragraph reads as a sentence number
// rather than as an exponent („x¹“), a footnote sign („¹⁾“) or a fraction („¹/₂“).
bool istSatznummer(const std::vector<std::string>& zeichen, std::size_t von, std::size_t bis) {
    bool amEnde = bis == zeichen.size();
    // After a closing mark such as "." the digits count if white space follows them, as in „gilt.¹
    // Der“. The amEnde test comes before the access to zeichen[bis], which would otherwise read
    // past the list.
    bool davorPasst = von == 0 || basis::istLeerraum(zeichen[von - 1]) ||
                      zeichen[von - 1] == ")" ||
                      (istEinesVon(zeichen[von - 1], ".!?;:") && !amEnde &&
                       basis::istLeerraum(zeichen[bis]));
    bool danachPasst = amEnde || !(zeichen[bis] == klammerZu || zeichen[bis] == ")" || zeichen[bis] == "/");
    return davorPasst && danachPasst;
}

// Works on one paragraph. Runs that istSatznummer rejects are not counted, so „¹Die Fläche beträgt
// 5 m².“ has one sentence number and loses its ¹, while „¹A. ²B.“ has two and stays.
std::string einzelzaehlungEntfernen(const std::string& absatz) {
    auto zeichen = basis::zeichenListe(absatz);
    std::optional<Zeichenbereich> einzige;
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < zeichen.size();) {
        if (!istHochziffer(zeichen[i])) { ++i; continue; }
        std::size_t bis = i;
        while (bis < zeichen.size() && istHochziffer(zeichen[bis])) ++bis;
        if (istSatznummer(zeichen, i, bis)) {
            ++anzahl;
            einzige = Zeichenbereich{i, bis};
        }
        i = bis;
    }
    if (anzahl != 1) return absatz;
    // A lone number other than 1 stays. The run is read as a whole, so „¹²“ is 12 and is not taken
    // for a 1.
    if (hochzahlWert(zusammenfuegen(zeichen, *einzige)) != 1) return absatz;

    std::string vorher = zusammenfuegen(zeichen, {0, einzige->von});
    std::string nachher = zusammenfuegen(zeichen, {einzige->bis, zeichen.size()});
    // If blanks stood on both sides of the number, one goes with it: „(1) ¹ Der“ becomes „(1)
    // Der“.
    if (!vorher.empty() && vorher.back() == ' ' && !nachher.empty() && nachher.front() == ' ') vorher.pop_back();
    return vorher + nachher;
}

}  // namespace

std::string hochstellen(std::string_view text) { return ziffernErsetzen(text, hochziffern); }
std::string tiefstellen(std::string_view text) { return ziffernErsetzen(text, tiefziffern); }

bool istHochziffer(std::string_view zeichen) {
    for (auto z : hochziffern) {
        if (z == zeichen) return true;
    }
    return false;
}

std::optional<char> normalzeichen(std::string_view zeichen) {
    for (std::size_t i = 0; i < hochziffern.size(); ++i) {
        // The index in the table is the digit's value, so adding it to '0' gives the plain digit.
        if (hochziffern[i] == zeichen) return static_cast<char>('0' + i);
    }
    if (zeichen == klammerAuf) return '(';
    if (zeichen == klammerZu) return ')';
    return std::nullopt;
}

std::optional<std::int64_t> hochzahlWert(std::string_view text) {
    auto codepunkte = basis::zuUtf32(text);
    if (codepunkte.empty()) return std::nullopt;
    std::int64_t wert = 0;
    for (char32_t c : codepunkte) {
        auto ziffer = hochzifferWert(c);
        if (!ziffer) return std::nullopt;
        // Tests before multiplying, because overflow of a signed integer is undefined. wert * 10 +
        // ziffer fits exactly when wert is at most (max − ziffer) / 10, rounded down.
        if (wert > (std::numeric_limits<std::int64_t>::max() - *ziffer) / 10) return std::nullopt;
        wert = wert * 10 + *ziffer;
    }
    return wert;
}

std::vector<std::string> absatzweiseTeilen(std::string_view text) {
    // The lookahead keeps the marker out of the match, so a match ends right after the line feed
    // and the marker opens the next piece: "(1) A\n(2) B" gives "(1) A\n" and "(2) B".
    static const basis::Regex vorAbsatzmarke(R"(\n(?=\(\d+[a-z]?\)))");
    std::vector<std::string> stuecke;
    std::size_t anfang = 0;
    for (const auto& treffer : vorAbsatzmarke.alle(text)) {
        std::size_t ende = treffer.bereich().bis;
        stuecke.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende;
    }
    stuecke.emplace_back(text.substr(anfang));
    return stuecke;
}

std::string alleinigeSatznummerEntfernen(std::string_view text) {
    // A text without raised digits has nothing to remove and skips the cutting.
    if (!enthaeltHochziffer(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    // The pieces cover the text without gaps, so joining them restores everything but the removed
    // numbers.
    for (const auto& stueck : absatzweiseTeilen(text)) out += einzelzaehlungEntfernen(stueck);
    return out;
}

StilText hochzahlenSetzen(const StilText& text, double groesse, Schriftgewicht gewicht) {
    bool etwasErhoben = false;
    for (const auto& lauf : text.laeufe()) {
        // A first pass looks for raised characters, so that a text without them is returned with
        // its runs as they are.
        for (const auto& z : basis::zeichenListe(lauf.text)) etwasErhoben = etwasErhoben || istErhoben(z);
    }
    if (!etwasErhoben) return text;

    StilText out;
    for (const auto& lauf : text.laeufe()) {
        // The raised style is derived from the run's own, so attributes not set here, such as the
        // colour, carry over.
        Stil erhoben = lauf.stil;
        erhoben.serif = false;
        erhoben.groesse = groesse;
        erhoben.gewicht = gewicht;
        erhoben.hochgestellt = true;
        for (const auto& z : basis::zeichenListe(lauf.text)) out.anhaengen(z, istErhoben(z) ? erhoben : lauf.stil);
    }
    return out;
}

std::string hochstellenNachMuster(std::string_view text, std::string_view muster, std::string_view anhang) {
    std::optional<basis::Regex> ausdruck;
    try {
        ausdruck.emplace(muster, basis::Regex::ohneGrossKlein | basis::Regex::punktAlles);
    } catch (const std::invalid_argument&) {
        return std::string(text);
    }
    std::string out(text);
    auto treffer = ausdruck->alle(text);
    // Goes from the last match to the first: the replacements change the length of out, but the
    // ranges were measured in text and stay valid for what lies before.
    for (auto t = treffer.rbegin(); t != treffer.rend(); ++t) {
        if (!t->hat(1)) continue;
        auto ganz = t->bereich();
        // The whole match is replaced, not just the group. With the pattern \[(\d)\] and a blank
        // as anhang, „a[1]b“ becomes „a¹ b“.
        out.replace(ganz.von, ganz.laenge(), hochstellen(basis::trimmen(t->gruppe(1))) + std::string(anhang));
    }
    return out;
}

}  // namespace normtext::Hochstellung
