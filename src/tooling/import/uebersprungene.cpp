/*
 * Turns the skipped documents of a run into a list file and a short count per art. One pass
 * collects both, and the file is written before the lines that name its path are printed.
 */
#include "tooling/import/uebersprungene.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "basis/dateien.h"

namespace tooling {

void uebersprungeneZusammenfassen(const std::vector<UebersprungenesDokument>& dokumente,
                                  const std::filesystem::path& liste, std::ostream& aus) {
    if (dokumente.empty()) {
        std::error_code ignoriert;
        // The error code keeps a failed removal from throwing.
        std::filesystem::remove(liste, ignoriert);
        return;
    }
    std::string text;
    std::map<std::string, std::size_t> jeArt;
    for (const auto& dokument : dokumente) {
        text += dokument.pfad.string() + " — " + dokument.grund + "\n";
        ++jeArt[dokument.art];
    }
    basis::dateiAtomarSchreiben(liste, text);

    std::vector<std::pair<std::string, std::size_t>> arten(jeArt.begin(), jeArt.end());
    // The map delivers the names sorted and the stable sort keeps that order for equal counts: a
    // 2, b 5, c 2 prints as b, a, c.
    std::stable_sort(arten.begin(), arten.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [art, anzahl] : arten) {
        aus << "Übersprungen: " << anzahl << (anzahl == 1 ? " Dokument" : " Dokumente") << " — " << art
            << " (Liste: " << liste.string() << ")\n";
    }
}

}  // namespace tooling
