/*
 * Finds word and number pairs in two passes: the first collects every match, the second builds one
 * result per law key, because the remaining text depends on all matches of that key.
 */
#include "browser/gesetz_mit_nummer.h"

#include <algorithm>

#include "basis/regex.h"
#include "library/kuerzel.h"

namespace browser {

std::vector<GesetzMitNummer> gesetzeMitNummer(std::string_view text) {
    // The lookarounds keep word and number whole: in "sgb 12a" neither 12 nor 1 counts, since a
    // digit or letter follows. The pattern is built once, on the first call.
    static const basis::Regex wortUndNummer(
        R"((?<![\p{L}\p{N}])(\p{L}[\p{L}\p{N}-]*)[ \t]+([0-9]+|[IVXLivxl]+)(?![\p{L}\p{N}]))");
    struct Stelle {
        std::string wort;
        std::string kuerzel;
        basis::Bereich nummer;
    };
    std::vector<Stelle> stellen;
    for (const auto& treffer : wortUndNummer.alle(text)) {
        std::string wort(treffer.gruppe(1));
        auto kuerzel = library::kuerzelNormalisieren(wort + " " + std::string(treffer.gruppe(2)));
        stellen.push_back({std::move(wort), std::move(kuerzel), treffer.bereich(2)});
    }

    std::vector<GesetzMitNummer> gesetze;
    for (const auto& stelle : stellen) {
        if (std::any_of(gesetze.begin(), gesetze.end(), [&](const auto& g) { return g.kuerzel == stelle.kuerzel; }))
            continue;
        // Every number that names this law goes, so that none of them is read as a paragraph.
        std::string rest;
        // For "1 sgb v" the number spans 6 to 7, so the rest is the six characters before it and
        // nothing after.
        std::size_t bis = 0;
        for (const auto& andere : stellen) {
            if (andere.kuerzel != stelle.kuerzel) continue;
            rest += text.substr(bis, andere.nummer.von - bis);
            bis = andere.nummer.bis;
        }
        rest += text.substr(bis);
        gesetze.push_back({stelle.wort, stelle.kuerzel, std::move(rest)});
    }
    return gesetze;
}

}  // namespace browser
