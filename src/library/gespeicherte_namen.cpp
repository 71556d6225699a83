// The names under which one law is stored in one source.
#include <algorithm>

#include "library/falten.h"
#include "library/gesetz_importer.h"
#include "library/kuerzel.h"
#include "library/lesehilfen.h"

namespace library {

std::vector<std::string> GesetzImporter::namenMitGleichemSchluessel(const std::string& gesetz,
                                                                    const std::string& quelle, SQLite::Database& db) {
    std::vector<std::string> namen;
    SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz FROM normen WHERE quelle = ? AND gesetz_norm = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, kuerzelNormalisieren(gesetz));
    while (abfrage.executeStep()) namen.push_back(lesen::text(abfrage.getColumn(0)));
    return namen;
}

std::vector<std::string> GesetzImporter::gespeicherteNamen(const std::string& gesetz, const std::string& quelle) {
    const auto kandidaten = namenMitGleichemSchluessel(gesetz, quelle, *db_);
    std::vector<std::string> namen{gesetz};
    // A federal law stored under exactly this name takes no other along.
    const bool exaktGespeichert = std::find(kandidaten.begin(), kandidaten.end(), gesetz) != kandidaten.end();
    if (quelle.empty() && exaktGespeichert) return namen;
    const std::string gefaltet = falten(gesetz);
    for (const auto& kandidat : kandidaten) {
        if (kandidat == gesetz || falten(kandidat) != gefaltet) continue;
        // A spelling that this import run wrote as a key of its own belongs to another document.
        if (bundKuerzelDesLaufs.empty() || !bundKuerzelDesLaufs.contains(kandidat)) namen.push_back(kandidat);
    }
    return namen;
}

}  // namespace library
