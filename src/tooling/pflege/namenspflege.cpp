/*
 * Counts the stored norms per law name and finds stored names that the documents of a source have
 * given up. The map that bestand reads from the database is the one veraltete compares with the
 * documents. veraltete touches no database: it builds its lookup tables from all documents first
 * and then walks them again, because whether a name is reported depends on the other documents
 * too.
 */
#include "tooling/pflege/namenspflege.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "basis/sqlite.h"
#include "library/falten.h"

namespace tooling::Namenspflege {

std::map<std::string, std::int64_t> bestand(const std::string& dbPath, const std::string& quelle) {
    const auto db = basis::oeffne(dbPath, basis::Zugriff::lesen);
    SQLite::Statement abfrage(*db, "SELECT gesetz, COUNT(*) FROM normen WHERE quelle = ? GROUP BY gesetz");
    abfrage.bind(1, quelle);
    std::map<std::string, std::int64_t> anzahl;
    while (abfrage.executeStep()) {
        const auto gesetz = abfrage.getColumn(0);
        // A name that is not text turns into the empty string here, so the next line drops both
        // kinds of row.
        const std::string name = gesetz.isText() ? gesetz.getString() : std::string{};
        if (name.empty()) continue;
        const auto zahl = abfrage.getColumn(1);
        anzahl[name] = zahl.isInteger() ? zahl.getInt64() : 0;
    }
    return anzahl;
}

// With 10 norms stored under "BGB" and 3 under "BGB alt", a document listing both names and
// officially "BGB" yields a report on "BGB alt" with 3 norms, as long as no other document lists
// it.
std::vector<VeralteterName> veraltete(const std::vector<QuellDokument>& dokumente,
                                      const std::map<std::string, std::int64_t>& bestand) {
    std::unordered_map<std::string, std::int64_t> gespeichert;
    for (const auto& [name, normen] : bestand) gespeichert.emplace(library::falten(name), normen);

    std::unordered_set<std::string> amtlich;
    for (const auto& dokument : dokumente) {
        for (const auto& name : dokument.amtlicheNamen) amtlich.insert(library::falten(name));
    }
    // A set of identifiers, so a document that lists two spellings folding alike still counts as
    // one user.
    std::unordered_map<std::string, std::set<std::string>> nutzer;
    for (const auto& dokument : dokumente) {
        for (const auto& name : dokument.namen) nutzer[library::falten(name)].insert(dokument.kennung);
    }

    std::vector<VeralteterName> berichte;
    std::unordered_set<std::string> berichtet;
    for (const auto& dokument : dokumente) {
        const bool amtlichGespeichert =
            std::any_of(dokument.amtlicheNamen.begin(), dokument.amtlicheNamen.end(),
                        [&](const std::string& name) { return gespeichert.contains(library::falten(name)); });
        if (!amtlichGespeichert) continue;
        for (const auto& name : dokument.namen) {
            const std::string gefaltet = library::falten(name);
            if (gefaltet.empty() || amtlich.contains(gefaltet) || nutzer[gefaltet].size() != 1) continue;
            const auto normen = gespeichert.find(gefaltet);
            // The insert comes last in the condition: a name is marked as reported only once it
            // has passed every other test, and the first spelling wins.
            if (normen == gespeichert.end() || !berichtet.insert(gefaltet).second) continue;
            berichte.push_back({name, dokument.kennung, dokument.amtlicheNamen, normen->second});
        }
    }
    std::stable_sort(berichte.begin(), berichte.end(),
                     [](const VeralteterName& a, const VeralteterName& b) { return a.name < b.name; });
    return berichte;
}

}  // namespace tooling::Namenspflege
