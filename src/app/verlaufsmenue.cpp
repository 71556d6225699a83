/*
 * Merges the history's entries with today's reading into a short menu list and words each item.
 * The list is sorted by time, then thinned to one entry per id; the title is put together from
 * place, law name, jurisdiction and heading, and the shortening step afterwards counts characters,
 * not bytes.
 */
#include "app/verlaufsmenue.h"

#include <algorithm>
#include <set>

#include "basis/zeichengrenzen.h"
#include "citations/kuerzelanzeige.h"
#include "library/rechtskreis.h"
#include "zitat/paragraphzeichen.h"

namespace app {

std::vector<library::Verlauf::Eintrag> verlaufMenueeintraege(const library::Verlauf& verlauf) {
    auto alle = verlauf.eintraege;
    alle.insert(alle.end(), verlauf.heuteGelesen.begin(), verlauf.heuteGelesen.end());
    // The sort must run before the duplicates are dropped, because the first entry seen for an id
    // is the one kept.
    std::stable_sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.zuletzt > b.zuletzt; });
    std::vector<library::Verlauf::Eintrag> ergebnis;
    std::set<std::string> gesehen;
    for (auto& eintrag : alle) {
        if (ergebnis.size() == verlaufMenueGrenze) break;
        // The id is taken before the move empties the entry.
        if (gesehen.insert(eintrag.id()).second) ergebnis.push_back(std::move(eintrag));
    }
    return ergebnis;
}

std::string verlaufMenuetitel(const library::Verlauf::Eintrag& eintrag) {
    const std::string name = citations::Kuerzelanzeige::anzeigename(eintrag.gesetz, eintrag.gesetzLang, eintrag.quelle);
    const auto rechtskreis = library::Rechtskreis::ausCode(eintrag.quelle);
    const bool artikel = rechtskreis && rechtskreis->istUeberstaatlich();

    auto stelle = eintrag;
    if (stelle.bezeichnung.empty() && !stelle.paragraph.empty())
        stelle.bezeichnung = zitat::Paragraphzeichen::mitZeichen(stelle.paragraph, artikel);
    // The title names the law once, after the place.
    const std::string bezeichnung = stelle.stelle();

    std::string titel = bezeichnung.empty() ? name : bezeichnung + " " + name;
    // Federal and supranational laws, and sources whose code yields no jurisdiction, get no
    // suffix.
    if (rechtskreis && rechtskreis->fall() != library::Rechtskreis::bund && !artikel)
        titel += " · " + rechtskreis->kurzname();
    if (!eintrag.titel.empty()) titel += " · " + eintrag.titel;
    return titel;
}

std::string verlaufMenuetitelGekuerzt(const std::string& titel) {
    const auto anfaenge = basis::zeichenAnfaenge(titel);
    // The offsets end with the text's length, so there is one more than there are characters.
    if (anfaenge.size() - 1 < verlaufTitelGrenze) return titel;
    // Index 71 is where the 72nd character starts, so 71 whole characters remain and the ellipsis
    // makes 72.
    return titel.substr(0, anfaenge[verlaufTitelGrenze - 2]) + "…";
}

}  // namespace app
