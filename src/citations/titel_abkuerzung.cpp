/*
 * Picks an abbreviation out of a title by offering candidates in a fixed order to a test that the
 * caller supplies. klammerinhalte collects the parenthesised texts that fit the length limit;
 * abkuerzung puts them in the wanted order and tries the parts behind a dash before the whole
 * text. The first accepted candidate wins, so the order decides when several would fit.
 */
#include "citations/titel_abkuerzung.h"

#include "basis/regex.h"
#include "basis/text.h"

#include <algorithm>
#include <array>

namespace citations::TitelAbkuerzung {

std::vector<std::string> klammerinhalte(std::string_view titel, int hoechstLaenge) {
    // Parenthesised texts hold no parenthesis, so the length limit can be applied to each match
    // afterwards and the pattern compiled once for every limit.
    static const basis::Regex klammer("\\(([^()]*)\\)");
    std::vector<std::string> inhalte;
    if (hoechstLaenge < 2) return inhalte;
    for (const auto& treffer : klammer.alle(titel)) {
        const std::string_view inhalt = treffer.gruppe(1);
        // The length is counted in code points, since "ü" takes two bytes in UTF-8, and before
        // trimming, so blanks just inside the parentheses count towards both limits.
        const std::size_t codepunkte = basis::zuUtf32(inhalt).size();
        if (codepunkte >= 2 && codepunkte <= static_cast<std::size_t>(hoechstLaenge)) {
            inhalte.push_back(basis::trimmen(inhalt));
        }
    }
    return inhalte;
}

std::optional<std::string> abkuerzung(std::string_view titel, int hoechstLaenge, bool vomEnde,
                                      const std::function<bool(std::string_view)>& passt) {
    static constexpr std::array<std::string_view, 3> trenner{" \u2013 ", " \u2014 ", " - "};
    auto inhalte = klammerinhalte(titel, hoechstLaenge);
    if (vomEnde) std::reverse(inhalte.begin(), inhalte.end());
    for (const auto& inhalt : inhalte) {
        for (std::string_view strich : trenner) {
            auto stelle = inhalt.rfind(strich);
            if (stelle == std::string::npos) continue;
            std::string nachStrich = inhalt.substr(stelle + strich.size());
            if (passt(nachStrich)) return nachStrich;
        }
        if (passt(inhalt)) return inhalt;
    }
    return std::nullopt;
}

}  // namespace citations::TitelAbkuerzung
