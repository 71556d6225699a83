/*
 * Holds parsed groups per law until a caller takes them out. `groesster` and `rest` return copies
 * and leave the buffer as it was, while `nimm` empties the law's entry. What was stored is
 * remembered apart from the buffer by `merkeGeschrieben`, so `ohneGeschriebene` can filter later
 * groups of a law whose buffer entry is long gone.
 */
#include "tooling/import/normen_puffer.h"

#include <algorithm>

#include "basis/text.h"

namespace tooling {
namespace {

// Counts norms, not groups: two groups of 3 and 4 norms give 7.
std::int64_t anzahl(const std::vector<Normgruppe>& gruppen) {
    std::int64_t summe = 0;
    for (const auto& gruppe : gruppen) summe += static_cast<std::int64_t>(gruppe.size());
    return summe;
}

}  // namespace

void NormenPuffer::aufnehmen(Normgruppe gruppe, const std::string& kuerzel) {
    if (gruppe.empty() || kuerzel.empty()) return;
    gruppen[kuerzel].push_back(std::move(gruppe));
}

std::int64_t NormenPuffer::offen() const {
    std::int64_t summe = 0;
    for (const auto& [kuerzel, liste] : gruppen) summe += anzahl(liste);
    return summe;
}

std::optional<std::pair<std::string, std::vector<Normgruppe>>> NormenPuffer::groesster(std::int64_t ueber) const {
    const std::pair<const std::string, std::vector<Normgruppe>>* bester = nullptr;
    std::int64_t meiste = 0;
    for (const auto& eintrag : gruppen) {
        const std::int64_t n = anzahl(eintrag.second);
        // Only a strictly larger count displaces the leader, so of equal laws the first key in map
        // order wins.
        if (!bester || n > meiste) {
            bester = &eintrag;
            meiste = n;
        }
    }
    // The limit itself is not enough: with `ueber` 100, a law of 100 norms stays and one of 101 is
    // returned.
    if (!bester || meiste <= ueber) return std::nullopt;
    return std::make_pair(bester->first, bester->second);
}

std::vector<Normgruppe> NormenPuffer::nimm(const std::string& kuerzel) {
    const auto it = gruppen.find(kuerzel);
    if (it == gruppen.end()) return {};
    // The groups are moved out before the entry is erased, since erasing destroys what it holds.
    auto genommen = std::move(it->second);
    gruppen.erase(it);
    return genommen;
}

std::vector<std::pair<std::string, std::vector<Normgruppe>>> NormenPuffer::rest() const {
    std::vector<std::pair<std::string, std::vector<Normgruppe>>> liste;
    for (const auto& [kuerzel, gruppenDesGesetzes] : gruppen)
        if (!gruppenDesGesetzes.empty()) liste.emplace_back(kuerzel, gruppenDesGesetzes);
    // Keys compare by code point after canonical composition, so that two spellings of one
    // name sort alike.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const auto& x, const auto& y) { return basis::nfc(x.first) < basis::nfc(y.first); });
    return liste;
}

void NormenPuffer::merkeGeschrieben(const std::string& kuerzel, const std::vector<Normgruppe>& geschrieben) {
    // The law counts as written even when `geschrieben` holds no norms. Later calls add to its
    // paragraphs, they do not replace them.
    schonGeschrieben.insert(kuerzel);
    auto& paragraphen = geschriebeneParagraphen[kuerzel];
    for (const auto& gruppe : geschrieben)
        for (const auto& norm : gruppe) paragraphen.insert(norm.paragraph);
}

std::vector<Normgruppe> NormenPuffer::ohneGeschriebene(const std::string& kuerzel,
                                                       const std::vector<Normgruppe>& neu) const {
    const auto it = geschriebeneParagraphen.find(kuerzel);
    // Without recorded paragraphs there is nothing to filter, so the groups come back unchanged.
    if (it == geschriebeneParagraphen.end() || it->second.empty()) return neu;
    std::vector<Normgruppe> ergebnis;
    ergebnis.reserve(neu.size());
    for (const auto& gruppe : neu) {
        Normgruppe rest;
        std::copy_if(gruppe.begin(), gruppe.end(), std::back_inserter(rest),
                     [&](const ParsedNorm& n) { return !it->second.contains(n.paragraph); });
        // Emptied groups are kept, so the result has as many groups as `neu`, in the same order.
        // With `1` written, groups {1, 2} and {1} become {2} and {}.
        ergebnis.push_back(std::move(rest));
    }
    return ergebnis;
}

}  // namespace tooling
