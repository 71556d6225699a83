// Storing a source run's laws and reconciling the laws it did not deliver again.
#include "library/gesetz_importer.h"
#include "tooling/import/normen_dedupe.h"
#include "tooling/import/speichern.h"
#include "tooling/import/verwaiste_gesetze.h"

namespace tooling::NormenDedupe {
namespace {

// A missing key yields one shared empty list that lives as long as the program, so the returned
// reference stays valid and nothing is copied.
template <typename Wert>
const std::vector<Wert>& liste(const std::map<std::string, std::vector<Wert>>& karte, const std::string& kuerzel) {
    static const std::vector<Wert> leer;
    const auto it = karte.find(kuerzel);
    return it == karte.end() ? leer : it->second;
}

}  // namespace

std::int64_t schreibe(const std::map<std::string, std::vector<Normgruppe>>& gruppen, const std::string& quelle,
                      library::GesetzImporter& importer, const std::map<std::string, std::vector<Standangabe>>& stand,
                      const std::map<std::string, std::vector<normtext::Fussnoten::Eintrag>>& fussnoten,
                      const std::map<std::string, std::vector<ParsedGliederung>>& gliederung,
                      const std::map<std::string, std::vector<std::string>>& vorspann,
                      const std::set<std::string>& ausserKraft, const std::string& heute) {
    std::int64_t gesamt = 0;
    std::set<std::string> geschrieben;
    for (const auto& [kuerzel, gruppenDesGesetzes] : gruppen) {
        // A law skipped here or for lack of norms does not enter `geschrieben`, so the
        // reconciliation sees it as not delivered.
        if (kuerzel.empty()) continue;
        const auto normen = normenZusammenfuehren(gruppenDesGesetzes);
        if (normen.empty()) continue;
        // `false` replaces the stored law instead of appending. Status lines and footnotes lose
        // their repeats first; outline and opening lines are passed on as they are.
        gesamt += store(importer, normen, kuerzel, quelle, liste(gliederung, kuerzel), false,
                        paareEindeutig(liste(stand, kuerzel)), paareEindeutig(liste(fussnoten, kuerzel)),
                        liste(vorspann, kuerzel));
        geschrieben.insert(kuerzel);
    }
    // Must follow the last store: an error in the loop skips this call, so laws are never
    // reconciled against a half-filled list.
    entferneVerwaiste(importer, quelle, geschrieben, ausserKraft, heute);
    return gesamt;
}

}  // namespace tooling::NormenDedupe
