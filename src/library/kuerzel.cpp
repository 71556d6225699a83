#include "library/kuerzel.h"

#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/roman_numeral.h"
#include "basis/text.h"

#include <map>

namespace library {
namespace {

// Line breaks are no white space here: a key never spans lines, and trimming them would hide
// that a text was more than an abbreviation.
std::string blanksTrimmen(std::string_view text) { return std::string(basis::blanksTrimmen(text)); }

std::string ersetzt(std::string_view text, basis::Bereich bereich, std::string_view durch) {
    std::string ergebnis(text.substr(0, bereich.von));
    ergebnis += durch;
    ergebnis += text.substr(bereich.bis);
    return ergebnis;
}

// A numeral after a blank: "SGB IX" → "SGB 9". "SGBV" keeps its numeral, it is part of the name.
std::string roemischeZahlAmEnde(std::string text) {
    static const basis::Regex zahlAmEnde(R"(\s+([IVXL]+)$)");
    auto treffer = zahlAmEnde.suchen(text);
    if (!treffer) return text;
    auto wert = basis::RomanNumeral::parse(treffer->gruppe(1));
    if (!wert) return text;
    return ersetzt(text, treffer->bereich(), " " + std::to_string(*wert));
}

// The year of a version: "Baugesetzbuch 2004" is the Baugesetzbuch.
std::string jahrAmEnde(std::string text) {
    static const basis::Regex jahr(R"(\s+(19|20)\d{2}$)");
    auto treffer = jahr.suchen(text);
    if (!treffer) return text;
    return ersetzt(text, treffer->bereich(), "");
}

const std::map<std::string, std::string, std::less<>>& abweichendeKuerzel() {
    static const std::map<std::string, std::string, std::less<>> karte{
        {"EGBGB", "BGBEG"}, {"EGHGB", "HGBEG"}, {"EGSTPO", "STPOEG"}, {"EGGVG", "GVGEG"},
        {"EGZPO", "ZPOEG"}, {"STAG", "RUSTAG"},  {"BPOLG", "BGSG"},    {"WEG", "WOEIGG"},
        {"ASYLG", "ASYLVFG"}, {"KWG", "KREDWG"}, {"WPO", "WIPRO"},     {"GRC", "GRCH"},
    };
    return karte;
}

}  // namespace

std::string kuerzelNormalisieren(std::string_view kuerzel) {
    // The numeral is looked for before the year goes, so "AG II 2010" stays "AG II".
    std::string text = blanksTrimmen(basis::gross(kuerzel));
    text = blanksTrimmen(jahrAmEnde(roemischeZahlAmEnde(std::move(text))));
    const auto& karte = abweichendeKuerzel();
    if (auto eintrag = karte.find(text); eintrag != karte.end()) return eintrag->second;
    return text;
}

}  // namespace library
