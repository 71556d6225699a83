#pragma once
// Cutting the outline headings that earlier builds left at the ends of stored norm texts, with
// the outline of each affected law rebuilt from what was cut.

#include <cstdint>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"
#include "tooling/pflege/nachbesserung.h"

namespace tooling {

// One norm whose text lost a heading block.
struct Gliederungsrest {
    // The `normen` row.
    std::int64_t id = 0;
    std::string quelle;
    std::string gesetz;
    std::string paragraph;
    // The removed lines, each trimmed of blanks, joined with "\n".
    std::string entfernt;
    bool operator==(const Gliederungsrest&) const = default;
};

// Cuts every heading block from the stored texts, renumbers the cut texts with fresh proofs and
// rebuilds the outline of each affected law that has no group entries; returns the changed norms
// in row order. One deferred transaction of its own, all or nothing; fails with the database's
// error when a transaction is already open on the connection. A NULL in a column it reads fails
// the run.
std::vector<Gliederungsrest> entferneGliederungsreste(library::GesetzImporter& importer,
                                                      const Fortschritt& fortschritt = {});

}  // namespace tooling
