/*
 * Folds names for comparison, once on text in memory and once as a nested SQL expression. In
 * memory the text is lower-cased first, and the replacement walk follows only if the result still
 * holds something to replace.
 */
#include "library/falten.h"

#include "basis/text.h"

#include <array>
#include <utility>

namespace library {
namespace {

constexpr std::string_view kombinierendesTrema = "\xCC\x88";  // U+0308

// Only texts that hold one of the four letters or a combining diaeresis need the slow walk
// over user-perceived characters; all four letters begin with the byte 0xC3 in UTF-8.
bool brauchtErsetzung(std::string_view text) {
    return text.find('\xC3') != std::string_view::npos || text.find(kombinierendesTrema) != std::string_view::npos;
}

std::string_view ersetzungFuer(std::string_view zeichen) {
    // Capitals are absent because the text arrives here already in lower case.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ersetzungen{{
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"},
    }};
    for (const auto& [buchstabe, ersatz] : ersetzungen) {
        if (zeichen == buchstabe) return ersatz;
    }
    return {};
}

}  // namespace

std::string falten(std::string_view text) {
    std::string klein = basis::klein(text);
    if (!brauchtErsetzung(klein)) return klein;
    std::string ergebnis;
    ergebnis.reserve(klein.size() + 8);
    for (const auto& zeichen : basis::zeichenListe(klein)) {
        auto ersatz = ersetzungFuer(zeichen);
        // A "u" followed by U+0308 is not in the table; composing it to "ü" gives "ue". A
        // decomposed "ë" finds nothing either way and is copied as it stands.
        if (ersatz.empty() && zeichen.find(kombinierendesTrema) != std::string::npos) {
            ersatz = ersetzungFuer(basis::nfc(zeichen));
        }
        ergebnis += ersatz.empty() ? std::string_view(zeichen) : ersatz;
    }
    return ergebnis;
}

std::string faltenSQL(std::string_view spaltenAusdruck) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> paare{{
        {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}, {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"},
    }};
    std::string ausdruck(spaltenAusdruck);
    for (const auto& [von, nach] : paare) {
        // Each pass wraps the previous expression: x becomes replace(x,'Ä','ae'), which the next
        // pass encloses. Capital umlauts need pairs of their own because the outer lower() would
        // leave them unchanged.
        ausdruck = "replace(" + ausdruck + ",'" + std::string(von) + "','" + std::string(nach) + "')";
    }
    return "lower(" + ausdruck + ")";
}

}  // namespace library
