/*
 * Collects the sources of a run that gave no norms and turns them into closing lines; a single
 * entry is enough to withhold the packing step.
 */
#include "tooling/import/laufbilanz.h"

namespace tooling {

void Laufbilanz::quelle(const std::string& kuerzel, const std::string& name, std::int64_t normen) {
    if (normen == 0) ohneErgebnis.emplace_back(kuerzel, name);
}

std::vector<std::string> Laufbilanz::schluss() const {
    if (packbar()) return {"Nächster Schritt:  ZeduviRerivodoro paket"};
    std::string namen = "Ohne Ergebnis: ";
    std::string kuerzel = "  ZeduviRerivodoro bauen --quellen ";
    for (std::size_t i = 0; i < ohneErgebnis.size(); ++i) {
        if (i > 0) {
            namen += ", ";
            kuerzel += ",";
        }
        // Entries (a, A) and (b, B) give `a,b` for the command and `A, B` for the reader.
        kuerzel += ohneErgebnis[i].first;
        namen += ohneErgebnis[i].second;
    }
    return {namen, "Ihr Bestand ist der alte — nicht packen. Erst nachholen:", kuerzel};
}

}  // namespace tooling
