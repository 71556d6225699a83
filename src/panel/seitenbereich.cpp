/*
 * Splits an identifier at its hyphens and accepts exactly three non-empty pieces; the overload for
 * an attachment passes its identifier on.
 */
#include "panel/seitenbereich.h"

#include <string>
#include <vector>

#include "basis/ganzzahl.h"

namespace panel {

std::optional<std::pair<std::int64_t, std::int64_t>> seitenbereich(std::string_view kennung) {
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    while (anfang <= kennung.size()) {
        auto ende = kennung.find('-', anfang);
        if (ende == std::string_view::npos) ende = kennung.size();
        if (ende > anfang) teile.push_back(kennung.substr(anfang, ende - anfang));
        // After the last piece this is size() + 1, which ends the loop; "seiten-3-5" yields
        // "seiten", "3" and "5" and so the pair (3, 5).
        anfang = ende + 1;
    }
    if (teile.size() != 3 || teile[0] != "seiten") return std::nullopt;
    auto erste = basis::ganzzahlLesen(teile[1]);
    auto letzte = basis::ganzzahlLesen(teile[2]);
    if (!erste || !letzte || *erste < 1 || *letzte < *erste) return std::nullopt;
    return std::pair{*erste, *letzte};
}

std::optional<std::pair<std::int64_t, std::int64_t>> seitenbereich(const library::NormAnlage& anlage) {
    return seitenbereich(anlage.kennung);
}

}  // namespace panel
