#pragma once
// Laws of a source that a run no longer delivered: removed at once when the caller says they are
// out of force or when a law written again carries the same content, otherwise marked with the day
// they were first missed and removed by a run on a later day that still misses them.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"

namespace tooling {

// `geschrieben`: the law keys the run wrote, in any case or umlaut form. `heute`: "yyyy-MM-dd".
// Returns the norm rows removed. A run that wrote fewer distinct folded names than half the laws
// stored for the source only removes `ausserKraft`. Throws the database error.
std::int64_t entferneVerwaiste(library::GesetzImporter& importer, const std::string& quelle,
                               const std::set<std::string>& geschrieben, const std::set<std::string>& ausserKraft,
                               const std::string& heute);

// Removes the laws of `ausserKraft` that the run did not write, in one write block.
std::int64_t entferneAusserKraft(library::GesetzImporter& importer, const std::set<std::string>& ausserKraft,
                                 const std::string& quelle, const std::set<std::string>& geschrieben);

// Unmarks what was seen again or is gone, then removes or marks each law of `nichtGesehen`;
// adds the norm rows removed to `entfernt`. Runs on the caller's write block.
void vormerkungenFortschreiben(library::GesetzImporter& importer, const std::string& quelle,
                               const std::set<std::string>& nichtGesehen, const std::set<std::string>& gespeichert,
                               const std::string& heute, std::int64_t& entfernt);

// Law name → day of its mark, for one source.
std::map<std::string, std::string> vormerkungenLesen(library::GesetzImporter& importer, const std::string& quelle);

// Law name → content fingerprint of its stored norms (sentence numbers taken out), for one source.
std::map<std::string, std::string> gesetzAbdruecke(library::GesetzImporter& importer, const std::string& quelle);

// Removes each law from the source and adds its norm rows to `entfernt`; stops at the first error.
void alleEntfernen(library::GesetzImporter& importer, const std::set<std::string>& namen, const std::string& quelle,
                   std::int64_t& entfernt);

struct Vormerkung {
    std::string quelle;
    std::string gesetz;
    std::string seit;
    bool operator==(const Vormerkung&) const = default;
};

// Every mark of the library by source, then law.
std::vector<Vormerkung> vorgemerkt(library::GesetzImporter& importer);

bool istNichtGesehen(const std::string& name, const std::set<std::string>& gefaltet);
// The names whose folded form is not among `gefaltet`.
std::set<std::string> nichtGesehene(const std::set<std::string>& namen, const std::set<std::string>& gefaltet);

}  // namespace tooling
