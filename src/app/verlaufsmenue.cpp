#include "app/verlaufsmenue.h"

#include <algorithm>
#include <set>

#include "basis/zeichengrenzen.h"
#include "citations/kuerzelanzeige.h"
#include "library/rechtskreis.h"
#include "zitat/paragraphzeichen.h"

namespace app {

namespace {

bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

std::vector<library::Verlauf::Eintrag> verlaufMenueeintraege(const library::Verlauf& verlauf) {
    auto alle = verlauf.eintraege;
    alle.insert(alle.end(), verlauf.heuteGelesen.begin(), verlauf.heuteGelesen.end());
    std::stable_sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.zuletzt > b.zuletzt; });
    std::vector<library::Verlauf::Eintrag> ergebnis;
    std::set<std::string> gesehen;
    for (auto& eintrag : alle) {
        if (ergebnis.size() == verlaufMenueGrenze) break;
        if (gesehen.insert(eintrag.id()).second) ergebnis.push_back(std::move(eintrag));
    }
    return ergebnis;
}

std::string verlaufMenuetitel(const library::Verlauf::Eintrag& eintrag) {
    const std::string name = citations::Kuerzelanzeige::anzeigename(eintrag.gesetz, eintrag.gesetzLang, eintrag.quelle);
    const auto rechtskreis = library::Rechtskreis::ausCode(eintrag.quelle);
    const bool artikel = rechtskreis && rechtskreis->istUeberstaatlich();

    std::string bezeichnung = eintrag.bezeichnung;
    if (bezeichnung.empty() && !eintrag.paragraph.empty())
        bezeichnung = zitat::Paragraphzeichen::mitZeichen(eintrag.paragraph, artikel);

    // The designation often repeats the law ("§ 823 BGB", for Land law also with the Land's
    // suffix, "§ 5 PolG NRW"); the title names the law once, after it.
    std::string zusatz = " " + eintrag.gesetz;
    if (!endetMit(bezeichnung, zusatz) && rechtskreis) {
        for (const auto& z : rechtskreis->kuerzelZusaetze()) {
            if (endetMit(bezeichnung, " " + eintrag.gesetz + " " + z)) {
                zusatz = " " + eintrag.gesetz + " " + z;
                break;
            }
        }
    }
    if (endetMit(bezeichnung, zusatz))
        bezeichnung.erase(bezeichnung.size() - zusatz.size());
    else if (bezeichnung == eintrag.gesetz || bezeichnung == zusatz.substr(1))
        bezeichnung.clear();

    std::string titel = bezeichnung.empty() ? name : bezeichnung + " " + name;
    if (rechtskreis && rechtskreis->fall() != library::Rechtskreis::bund && !artikel)
        titel += " · " + rechtskreis->kurzname();
    if (!eintrag.titel.empty()) titel += " · " + eintrag.titel;
    return titel;
}

std::string verlaufMenuetitelGekuerzt(const std::string& titel) {
    const auto anfaenge = basis::zeichenAnfaenge(titel);
    // The offsets end with the text's length, so there is one more than there are characters.
    if (anfaenge.size() - 1 < verlaufTitelGrenze) return titel;
    return titel.substr(0, anfaenge[verlaufTitelGrenze - 2]) + "…";
}

}  // namespace app
