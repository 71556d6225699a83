/*
 * Chooses between a law's abbreviation and its long name for display, and turns a source code into
 * the name of a Land. The identifier test decides the choice, but it only takes effect when the
 * long name still has text after its white space is collapsed. The functions share no state and
 * can be called in any order.
 */
#include "citations/kuerzelanzeige.h"

#include "basis/text.h"
#include "library/rechtskreis.h"

#include <algorithm>

namespace citations::Kuerzelanzeige {
namespace {

constexpr std::string_view kennungsQuelle = "lnw";
constexpr std::size_t kennungMindestlaenge = 12;

bool istKennungszeichen(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; }

// Leading, trailing and repeated white space and line breaks become nothing or one blank.
std::string zusammengezogen(std::string_view text) {
    std::string ergebnis;
    std::string wort;
    // The blank added at the end closes the last word, since a word is copied only when white
    // space follows it. Text of white space alone gives an empty string.
    for (char32_t c : basis::zuUtf32(text) + U' ') {
        if (!basis::istLeerraum(c)) {
            wort += basis::zuUtf8(c);
            continue;
        }
        if (wort.empty()) continue;
        if (!ergebnis.empty()) ergebnis += ' ';
        ergebnis += wort;
        wort.clear();
    }
    return ergebnis;
}

}  // namespace

bool istKennung(std::string_view kuerzel, std::string_view quelle) {
    // Every allowed character is a single byte, so the byte count is the character count.
    return quelle == kennungsQuelle && kuerzel.size() >= kennungMindestlaenge &&
           std::all_of(kuerzel.begin(), kuerzel.end(), istKennungszeichen);
}

std::string anzeigename(std::string_view kuerzel, std::string_view langname, std::string_view quelle) {
    std::string lang = zusammengezogen(langname);
    // The test runs on the collapsed name, so a long name of mere blanks falls back to the
    // identifier.
    if (istKennung(kuerzel, quelle) && !lang.empty()) return lang;
    return std::string(kuerzel);
}

std::optional<std::string> landesname(std::string_view quelle, bool kurz) {
    auto rechtskreis = library::Rechtskreis::ausCode(quelle);
    if (!rechtskreis || rechtskreis->fall() == library::Rechtskreis::bund || rechtskreis->istUeberstaatlich()) {
        return std::nullopt;
    }
    return kurz ? rechtskreis->kurzname() : rechtskreis->name();
}

}  // namespace citations::Kuerzelanzeige
