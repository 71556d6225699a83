/*
 * Derives storage keys, display forms and outline levels from the designations in the portal's
 * texts. Texts are split into characters first, and bezeichnungsnummer reads prefix, number,
 * dotted groups and letter suffix from left to right. paragraphErmitteln builds on it and tries
 * the norm's own designation and the outline's in a fixed order of preference. The functions keep
 * no state between calls apart from constant prefix tables.
 */
#include "tooling/portal/bezeichnung.h"

#include <array>
#include <vector>

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "tooling/portal/portaltext.h"

namespace tooling {
namespace {

using Zeichen = std::vector<std::string>;

bool istZahl(const std::string& zeichen) {
    return basis::istNumerisch(zeichen);
}

// Blanks and no-break spaces separate a prefix from its number; other white space does not.
bool istTrenner(const std::string& zeichen) {
    return zeichen == " " || zeichen == "\u00A0";
}

// A letter that upper-casing changes and lower-casing keeps ("a", "ß"; not "A", not "ª").
bool istKleinbuchstabe(const std::string& zeichen) {
    if (zeichen.size() == 1) return zeichen[0] >= 'a' && zeichen[0] <= 'z';
    return basis::klein(zeichen) == zeichen && basis::gross(zeichen) != zeichen;
}

// Whether the characters from `ab` on begin with those of the prefix, compared character by
// character, so that "Art" does not match the start of "Art" followed by a combining mark.
bool beginntMit(const Zeichen& zeichen, std::size_t ab, const Zeichen& praefix) {
    // The subtraction is unsigned, so `ab` must not lie beyond the end of the list.
    if (zeichen.size() - ab < praefix.size()) return false;
    for (std::size_t i = 0; i < praefix.size(); ++i) {
        if (zeichen[ab + i] != praefix[i]) return false;
    }
    return true;
}

bool beginntMit(std::string_view text, std::string_view praefix) {
    if (!text.starts_with(praefix)) return false;
    return beginntMit(basis::zeichenListe(text), 0, basis::zeichenListe(praefix));
}

// `i` is the position just after the prefix. Digits and letters may mix, so "Anlage 2a" keeps its
// "2a"; without either the key is plain "Anlage".
std::string anlagennummer(const Zeichen& zeichen, std::size_t i) {
    while (i < zeichen.size() && istTrenner(zeichen[i])) ++i;
    std::string nummer;
    for (; i < zeichen.size() && (istZahl(zeichen[i]) || basis::istBuchstabe(zeichen[i])); ++i) nummer += zeichen[i];
    return nummer.empty() ? "Anlage" : "Anlage " + nummer;
}

// The article's number when the outline designation names an article. Each prefix includes its
// blank, and a prefix without a number after it still gives nothing.
std::optional<std::string> artikelnummer(const std::optional<std::string>& gliederungsbez) {
    if (!gliederungsbez) return std::nullopt;
    for (std::string_view praefix : {"Art ", "Art. ", "Artikel "}) {
        if (beginntMit(*gliederungsbez, praefix)) return bezeichnungsnummer(*gliederungsbez);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> bezeichnungsnummer(std::string_view text) {
    const Zeichen zeichen = basis::zeichenListe(text);
    static const Zeichen anlage = basis::zeichenListe("Anlage");
    if (beginntMit(zeichen, 0, anlage)) return anlagennummer(zeichen, anlage.size());

    // The first match wins, so a longer prefix must stand before the shorter one it begins with.
    // Were "§" tried before "§§", "§§ 5" would leave a "§" in front of the number and give no key;
    // "Art" before "Art." would leave the dot.
    static const std::array<Zeichen, 6> praefixe = {basis::zeichenListe("§§"),      basis::zeichenListe("§"),
                                                    basis::zeichenListe("Artikel"), basis::zeichenListe("Artt."),
                                                    basis::zeichenListe("Art."),    basis::zeichenListe("Art")};
    std::size_t i = 0;
    for (const auto& praefix : praefixe) {
        if (beginntMit(zeichen, 0, praefix)) {
            i = praefix.size();
            break;
        }
    }
    while (i < zeichen.size() && istTrenner(zeichen[i])) ++i;

    std::string nummer;
    // Stops at the first character that is no digit: "12 a" gives "12", because the blank keeps
    // the letter from being taken as a suffix below.
    for (; i < zeichen.size() && istZahl(zeichen[i]); ++i) nummer += zeichen[i];
    if (nummer.empty()) return std::nullopt;

    // Dotted groups such as "5.1.2"; a dot not followed by a digit ends the number.
    while (i + 1 < zeichen.size() && zeichen[i] == "." && istZahl(zeichen[i + 1])) {
        // For "5.1.2" the loop runs twice, adding ".1" and then ".2"; in "5." the dot stays out.
        nummer += '.';
        for (++i; i < zeichen.size() && istZahl(zeichen[i]); ++i) nummer += zeichen[i];
    }
    // A lower-case letter belongs to the number ("12a") unless a word goes on ("3bis").
    if (i < zeichen.size() && istKleinbuchstabe(zeichen[i]) &&
        (i + 1 == zeichen.size() || !basis::istBuchstabe(zeichen[i + 1]))) {
        nummer += zeichen[i];
    }
    return nummer;
}

// The order of the attempts decides the key. With "Art 1" as outline, "§ 5" gives "1 § 5", "Anlage
// 2" stays "Anlage 2", and a designation without a number falls back to the article's "1".
std::optional<std::string> paragraphErmitteln(const std::optional<std::string>& enbez,
                                              const std::optional<std::string>& gliederungsbez) {
    const auto artikel = artikelnummer(gliederungsbez);
    if (enbez) {
        if (auto nummer = bezeichnungsnummer(*enbez)) {
            if (artikel && beginntMit(*enbez, "§")) return *artikel + " § " + *nummer;
            return nummer;
        }
    }
    if (artikel) return artikel;
    if (gliederungsbez) {
        if (auto nummer = bezeichnungsnummer(*gliederungsbez)) return nummer;
    }
    // Last resort: a designation without any number, such as "Eingangsformel", becomes the key
    // itself, with its white space collapsed. A table of contents or an empty text gets no key.
    if (enbez) {
        std::string verdichtet = leerraumVerdichten(*enbez);
        if (verdichtet.empty() || beginntMit(verdichtet, "Inhaltsübersicht")) return std::nullopt;
        return verdichtet;
    }
    return std::nullopt;
}

std::string bezeichnungErmitteln(const std::optional<std::string>& enbez,
                                 const std::optional<std::string>& gliederungsbez) {
    // An empty own designation counts as absent here. The conditional yields a temporary string,
    // which the reference keeps alive to the end of the function.
    const std::string& bez = enbez && !enbez->empty() ? *enbez : gliederungsbez ? *gliederungsbez : std::string();
    return artikelKuerzen(leerraumVerdichten(bez));
}

std::string artikelKuerzen(std::string_view text) {
    // The blank at the end of each prefix keeps words that merely begin with "Art" or "Artikel"
    // unchanged.
    for (std::string_view praefix : {"Artt. ", "Artikel ", "Art. ", "Art "}) {
        if (beginntMit(text, praefix)) return "Art. " + std::string(text.substr(praefix.size()));
    }
    return std::string(text);
}

// Characters other than digits are skipped: "010020" has six digits and gives level 2, while
// "0100" and an empty code give 1.
std::int64_t stufeAusKennzahl(std::string_view kennzahl) {
    std::int64_t ziffern = 0;
    for (const auto& zeichen : basis::zeichenListe(kennzahl)) {
        if (istZahl(zeichen)) ++ziffern;
    }
    return ziffern > 0 && ziffern % 3 == 0 ? ziffern / 3 : 1;
}

}  // namespace tooling
