/*
 * Builds the label by appending, in a fixed order, just the parts that are set; paragraph 2 with
 * number 3 alone gives "Absatz 2, Nr. 3".
 */
#include "panel/stellenangabe.h"

namespace panel {

bool nichtsUnterteilt(const Unterteile& t) {
    // A sub-paragraph counts here although the label leaves it out.
    return !t.satz && !t.unterabsatz && !t.nummer && !t.variante && !t.alternative && !t.buchstabe;
}

std::string stellenangabe(const std::string& bezeichnung, const Unterteile& teile) {
    std::string s = "Absatz " + bezeichnung;
    auto teil = [&](const char* vor, const std::optional<std::int64_t>& zahl) {
        if (zahl) s += std::string(", ") + vor + std::to_string(*zahl);
    };
    teil("Satz ", teile.satz);
    teil("Nr. ", teile.nummer);
    teil("Var. ", teile.variante);
    teil("Alt. ", teile.alternative);
    if (teile.buchstabe) s += ", lit. " + *teile.buchstabe;
    return s;
}

}  // namespace panel
