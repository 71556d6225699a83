#include "citations/titel_abkuerzung.h"

#include "basis/regex.h"
#include "basis/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace citations::TitelAbkuerzung {

std::vector<std::string> klammerinhalte(std::string_view titel, int hoechstLaenge) {
    std::vector<std::string> inhalte;
    try {
        // The length is part of the pattern, so it is built for each call.
        basis::Regex klammer("\\(([^()]{2," + std::to_string(hoechstLaenge) + "})\\)");
        for (const auto& treffer : klammer.alle(titel)) inhalte.push_back(basis::trimmen(treffer.gruppe(1)));
    } catch (const std::invalid_argument&) {
        inhalte.clear();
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
