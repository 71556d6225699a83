/*
 * Ranks a source code against a remembered choice and the home Land, and keeps both preferences in
 * the user defaults. Choices are written and looked up under the normalised abbreviation, so
 * spellings that normalise alike share one entry. `merken` changes only the value in memory and
 * `wahlSpeichern` only the stored dictionary, so a value loaded earlier does not see a choice
 * stored later.
 */
#include "library/rechtskreisvorrang.h"

#include "library/kuerzel.h"

namespace library {

Rechtskreisvorrang::Rang Rechtskreisvorrang::rang(std::string_view code, const std::optional<std::string>& gemerkterCode,
                                                  const std::optional<Rechtskreis>& heimat) {
    // The first hit decides, so a remembered code outranks even the EU. A remembered empty code
    // means federal law, while an absent one matches nothing.
    if (gemerkterCode && *gemerkterCode == code) return {0, ""};
    const auto rechtskreis = Rechtskreis::ausCode(code);
    if (rechtskreis && rechtskreis->istUeberstaatlich()) return {1, ""};
    if (code.empty()) return {2, ""};
    if (heimat && heimat->code() == code) return {3, ""};
    return {4, rechtskreis ? rechtskreis->name() : std::string(code)};
}

void Rechtskreisvorrang::merken(const std::string& code, std::string_view kuerzel) {
    gemerkt[kuerzelNormalisieren(kuerzel)] = code;
}

std::optional<std::string> Rechtskreisvorrang::gemerktFuer(std::string_view kuerzel) const {
    auto eintrag = gemerkt.find(kuerzelNormalisieren(kuerzel));
    if (eintrag == gemerkt.end()) return std::nullopt;
    return eintrag->second;
}

Rechtskreisvorrang Rechtskreisvorrang::laden(const basis::Benutzervorgaben& vorgaben) {
    Rechtskreisvorrang vorrang;
    if (auto code = vorgaben.text(heimatSchluessel)) vorrang.heimat = Rechtskreis::ausCode(*code);
    vorrang.gemerkt = gemerkteLaden(vorgaben);
    return vorrang;
}

void Rechtskreisvorrang::heimatSpeichern(const std::optional<Rechtskreis>& heimat, basis::Benutzervorgaben& vorgaben) {
    if (heimat) {
        vorgaben.setzen(heimatSchluessel, heimat->code());
    } else {
        vorgaben.entfernen(heimatSchluessel);
    }
}

basis::Textkarte Rechtskreisvorrang::gemerkteLaden(const basis::Benutzervorgaben& vorgaben) {
    return vorgaben.textkarte(wahlSchluessel).value_or(basis::Textkarte{});
}

void Rechtskreisvorrang::wahlSpeichern(const Rechtskreis& wahl, std::string_view kuerzel,
                                       basis::Benutzervorgaben& vorgaben) {
    if (kuerzel.empty()) return;
    // The dictionary is stored as one value, so it is read whole and written back with the other
    // laws' choices.
    auto gemerkt = gemerkteLaden(vorgaben);
    gemerkt[kuerzelNormalisieren(kuerzel)] = wahl.code();
    vorgaben.setzen(wahlSchluessel, std::move(gemerkt));
}

}  // namespace library
