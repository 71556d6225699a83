/*
 * Adds and removes the sign of a paragraph designation and builds labels for runs of them.
 * `spannenText` strips both ends with `ohneZeichen` and puts one common sign in front.
 */
#include "zitat/paragraphzeichen.h"

#include "basis/text.h"

#include <array>

namespace zitat::Paragraphzeichen {

std::string mitZeichen(std::string_view paragraph, bool isArtikel) {
    // A leading "§" is not looked for, so `paragraph` has to come without it.
    if (paragraph.starts_with("Anlage") || paragraph.starts_with("Anhang") || paragraph.starts_with("Art. ")) {
        return std::string(paragraph);
    }
    return (isArtikel ? "Art. " : "§ ") + std::string(paragraph);
}

std::string ohneZeichen(std::string_view bezeichnung) {
    // Longer prefixes first, so that "Art." is not left with a stray full stop.
    static constexpr std::array<std::string_view, 5> zeichen{"Artikel", "Art.", "Art", "§§", "§"};
    for (std::string_view z : zeichen) {
        if (bezeichnung.starts_with(z)) {
            bezeichnung.remove_prefix(z.size());
            // At most one prefix is removed: "Artikel 5" becomes " 5" and, trimmed, "5".
            break;
        }
    }
    return basis::trimmen(bezeichnung);
}

std::string spannenText(const std::vector<std::string>& bezeichnungen) {
    if (bezeichnungen.empty() || bezeichnungen.front().empty()) return "";
    const std::string& erste = bezeichnungen.front();
    const std::string& letzte = bezeichnungen.back();
    // A run of one keeps its own sign, so "§ 5" does not become "§§ 5–5".
    if (erste == letzte) return erste;
    auto art = [](const std::string& b) -> std::string_view { return b.starts_with("Art") ? "Artikel" : "§§"; };
    std::string spanne = ohneZeichen(erste) + "–" + ohneZeichen(letzte);
    // No single sign fits both ends: "§ 1" to "Art. 7" gives "1–7".
    if (art(erste) != art(letzte)) return spanne;
    return std::string(art(erste)) + " " + spanne;
}

}  // namespace zitat::Paragraphzeichen
