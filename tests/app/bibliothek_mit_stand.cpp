/*
 * Writes a fixed version and build date, plus the counts taken from the library itself, into the
 * shared test library and returns its path.
 */
#include "bibliothek_mit_stand.h"

#include "basis/datum.h"
#include "library/bibliothek_stand.h"
#include "testhilfe/echte_bibliothek.h"

namespace app {

const std::string& bibliothekMitStand() {
    // A function-local static runs this once per process, so later calls return the path without
    // counting or writing again.
    static const std::string pfad = [] {
        const std::string& p = testhilfe::echteBibliothek();
        const auto zaehlung = library::BibliothekStand::zaehlen(p);
        library::BibliothekStand stand{.version = "2026.03",
                                       .gebaut = *basis::iso8601Lesen("2026-03-15T12:00:00Z"),
                                       .normen = zaehlung.normen,
                                       .quellen = zaehlung.quellen};
        stand.schreiben(std::filesystem::path(p));
        return p;
    }();
    return pfad;
}

}  // namespace app
