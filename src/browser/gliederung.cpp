/*
 * Turns the flat outline into a tree of shared nodes in one pass, with a stack of the groups still
 * open, and labels the groups in a second pass once their children are complete. The remaining
 * functions walk the finished tree recursively in outline order and hand out the same nodes,
 * copies of their entries, or ids.
 */
#include "browser/gliederung.h"

#include <utility>

#include "zitat/paragraphzeichen.h"

namespace browser {
namespace {

using library::Gesetzesverzeichnis::Eintrag;

void sammeln(const std::vector<ZweigZeiger>& zweige, std::vector<ZweigZeiger>& alle) {
    for (const auto& z : zweige) {
        alle.push_back(z);
        sammeln(z->kinder, alle);
    }
}

// Groups are entered but not listed. The starting node is not listed either, so a norm passed in
// gives an empty result.
void normenSammeln(const Zweig& zweig, std::vector<Eintrag>& normen) {
    for (const auto& kind : zweig.kinder) {
        if (kind->istGruppe()) {
            normenSammeln(*kind, normen);
        } else {
            normen.push_back(kind->eintrag);
        }
    }
}

// pfad is one stack for the whole search: a group's id is on it only while its children are
// searched, and a match copies it before anything is popped. With group 1 above group 2 above norm
// 7, looking for 7 gives [1, 2] and looking for 2 gives [1].
std::optional<std::vector<long long>> pfadSuchen(long long id, const std::vector<ZweigZeiger>& zweige,
                                                 std::vector<long long>& pfad) {
    for (const auto& z : zweige) {
        if (z->id() == id) return pfad;
        if (z->istGruppe()) pfad.push_back(z->id());
        auto gefunden = pfadSuchen(id, z->kinder, pfad);
        if (z->istGruppe()) pfad.pop_back();
        if (gefunden) return gefunden;
    }
    return std::nullopt;
}

}  // namespace

std::vector<ZweigZeiger> baumBauen(const std::vector<Eintrag>& eintraege) {
    std::vector<ZweigZeiger> oben;
    std::vector<std::pair<long long, ZweigZeiger>> offen;
    auto anhaengen = [&](const ZweigZeiger& z) { (offen.empty() ? oben : offen.back().second->kinder).push_back(z); };
    for (const auto& e : eintraege) {
        auto z = std::make_shared<Zweig>(Zweig{e, {}, {}});
        if (z->istGruppe()) {
            while (!offen.empty() && offen.back().first >= e.stufe) offen.pop_back();
            // With levels 1, 2, 2, 1 the second 2 closes the first and hangs below the 1; the last
            // 1 closes both and goes to the top.
            anhaengen(z);
            offen.emplace_back(e.stufe, z);
        } else {
            anhaengen(z);
        }
    }
    // Runs after the loop because later entries can still add norms to a group. The list holds
    // pointers to the tree's own nodes, so the labels arrive there.
    for (const auto& z : alleZweige(oben)) {
        if (z->kinder.empty()) continue;
        std::vector<std::string> bezeichnungen;
        for (const auto& norm : normenUnter(*z)) bezeichnungen.push_back(norm.bezeichnung);
        z->spanne = zitat::Paragraphzeichen::spannenText(bezeichnungen);
    }
    return oben;
}

std::vector<ZweigZeiger> alleZweige(const std::vector<ZweigZeiger>& zweige) {
    std::vector<ZweigZeiger> alle;
    sammeln(zweige, alle);
    return alle;
}

std::vector<Eintrag> normenUnter(const Zweig& zweig) {
    std::vector<Eintrag> normen;
    normenSammeln(zweig, normen);
    return normen;
}

std::optional<std::vector<long long>> pfadZu(long long id, const std::vector<ZweigZeiger>& zweige) {
    std::vector<long long> pfad;
    return pfadSuchen(id, zweige, pfad);
}

}  // namespace browser
