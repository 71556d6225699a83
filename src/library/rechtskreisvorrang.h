#pragma once
// The order in which the jurisdictions of one abbreviation are offered: the user's remembered
// choice for the law, then EU and Council of Europe, then federal law, then the home Land, then
// the rest by name. The preference lives in the user defaults and is read afresh for each ordering.

#include "basis/vorgaben.h"
#include "library/rechtskreis.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace library {

struct Rechtskreisvorrang {
    inline static const std::string heimatSchluessel = "TSHeimatland";
    inline static const std::string wahlSchluessel = "TSRechtskreisWahl";

    std::optional<Rechtskreis> heimat;
    // Law key → source code of the jurisdiction the user chose for that law.
    basis::Textkarte gemerkt;

    // Rank 0 (remembered) to 4 (the rest); within rank 4 the display name (or the code, when it
    // names no jurisdiction) breaks the tie.
    struct Rang {
        int stufe = 4;
        std::string gleichstand;
        auto operator<=>(const Rang&) const = default;
    };
    static Rang rang(std::string_view code, const std::optional<std::string>& gemerkterCode,
                     const std::optional<Rechtskreis>& heimat);

    template <typename Kandidat, typename Code>
    static bool kommtVor(const Kandidat& a, const Kandidat& b, Code&& codeVon,
                         const std::optional<std::string>& gemerkterCode, const std::optional<Rechtskreis>& heimat) {
        return rang(codeVon(a), gemerkterCode, heimat) < rang(codeVon(b), gemerkterCode, heimat);
    }

    // Sorts stably: candidates of equal rank keep the caller's order.
    template <typename Kandidat, typename Code>
    void ordnen(std::vector<Kandidat>& kandidaten, std::string_view kuerzel, Code&& codeVon) const {
        const auto gemerkterCode = gemerktFuer(kuerzel);
        std::stable_sort(kandidaten.begin(), kandidaten.end(), [&](const Kandidat& a, const Kandidat& b) {
            return kommtVor(a, b, codeVon, gemerkterCode, heimat);
        });
    }

    template <typename Kandidat, typename Code>
    std::vector<Kandidat> geordnet(std::vector<Kandidat> kandidaten, std::string_view kuerzel, Code&& codeVon) const {
        ordnen(kandidaten, kuerzel, codeVon);
        return kandidaten;
    }

    // Remembers the choice in this value only.
    void merken(const std::string& code, std::string_view kuerzel);
    std::optional<std::string> gemerktFuer(std::string_view kuerzel) const;

    // The stored preference: home Land and remembered choices.
    static Rechtskreisvorrang laden(const basis::Benutzervorgaben& vorgaben);
    // Stores the home Land's code, or removes it when none is given.
    static void heimatSpeichern(const std::optional<Rechtskreis>& heimat, basis::Benutzervorgaben& vorgaben);
    // A missing dictionary, or one with any value that is not text, reads as no choices.
    static basis::Textkarte gemerkteLaden(const basis::Benutzervorgaben& vorgaben);
    // Stores the user's choice of a jurisdiction for a law; an empty abbreviation changes nothing.
    static void wahlSpeichern(const Rechtskreis& wahl, std::string_view kuerzel, basis::Benutzervorgaben& vorgaben);
};

}  // namespace library
