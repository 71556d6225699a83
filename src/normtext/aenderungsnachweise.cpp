/*
 * Supplies the wording and colours of the amendment-note button and its list. The texts are built
 * from the list of notes passed in, the colours from the emphasis flag or a fixed role; nothing is
 * stored between calls.
 */
#include "normtext/aenderungsnachweise.h"

#include "normtext/farbrollen.h"

namespace normtext::Aenderungsnachweise {
namespace {

std::string verbunden(const std::vector<std::string>& texte, std::string_view trenner) {
    std::string out;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (i > 0) out += trenner;
        out += texte[i];
    }
    return out;
}

// Carries the palette name and not a colour value, so the views can still resolve it for light or
// dark.
Farbe rolle(std::string_view name) {
    return Farbe{std::string(name), 1.0};
}

}  // namespace

std::string titel(const std::vector<std::string>& texte) {
    // Only exactly one note gets the singular without a count; an empty list reads "0
    // Änderungsnachweise".
    if (texte.size() == 1) return "Änderungsnachweis";
    return std::to_string(texte.size()) + " Änderungsnachweise";
}

std::string hilfetext(const std::vector<std::string>& texte) {
    return verbunden(texte, "\n\n");
}

std::string bedienhilfeWert(const std::vector<std::string>& texte) {
    return verbunden(texte, " ");
}

Farbe symbolfarbe(bool hervorgehoben) {
    return rolle(hervorgehoben ? Farbrolle::akzentTief : Farbrolle::tinteLeise);
}

std::optional<Farbe> hinterlegung(bool hervorgehoben) {
    if (!hervorgehoben) return std::nullopt;
    return rolle(Farbrolle::hauch);
}

Farbe listenkopffarbe() {
    return rolle(Farbrolle::akzentTief);
}

Farbe notizfarbe() {
    return rolle(Farbrolle::tinte);
}

}  // namespace normtext::Aenderungsnachweise
