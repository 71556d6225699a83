/*
 * Gathers citations in one pass: a map from a norm's key to its index in the result keeps the
 * order of first appearance, while a weight for each citation decides which one represents its
 * group.
 */
#include "scanner/zitatgruppen.h"

#include "basis/text.h"

#include <algorithm>
#include <map>

namespace scanner {

namespace {

// The law as written in upper case, "A" or "P", the designation unchanged: "BGB|P823", "GG|A3".
std::string gruppenSchluessel(const zitat::NormReference& ref) {
    return basis::gross(ref.gesetz) + "|" + (ref.isArtikel ? "A" : "P") + ref.paragraph;
}

}  // namespace

// Missing parts weigh 0: "Abs. 2 S. 1" gives 4 + 3 = 7 and beats "Abs. 1" with 4.
int spezifitaet(const zitat::NormReference& ref) {
    const auto gewicht = [](const std::optional<std::string>& teil, int wert) { return teil ? wert : 0; };
    return gewicht(ref.absatz, 4) + gewicht(ref.unterabsatz, 3) + gewicht(ref.satz, 3) + gewicht(ref.variante, 2) +
           gewicht(ref.alternative, 2) + gewicht(ref.nummer, 1) + gewicht(ref.buchstabe, 1);
}

std::vector<Zitatgruppe> nachGesetzGruppieren(const std::vector<zitat::NormReference>& zitate) {
    std::vector<Zitatgruppe> gruppen;
    std::map<std::string, std::size_t> stelleJeSchluessel;
    for (const zitat::NormReference& ref : zitate) {
        // An index, unlike a pointer, stays valid as the vector grows; for a new key it is the
        // place the push_back below fills.
        const auto [eintrag, neu] = stelleJeSchluessel.try_emplace(gruppenSchluessel(ref), gruppen.size());
        if (neu) {
            gruppen.push_back({ref, {}});
        } else if (spezifitaet(ref) > spezifitaet(gruppen[eintrag->second].vertreter)) {
            gruppen[eintrag->second].vertreter = ref;
        }
        auto& absaetze = gruppen[eintrag->second].absaetze;
        if (ref.absatz && std::ranges::find(absaetze, *ref.absatz) == absaetze.end()) {
            absaetze.push_back(*ref.absatz);
        }
    }
    return gruppen;
}

}  // namespace scanner
