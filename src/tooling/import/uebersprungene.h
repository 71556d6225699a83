#pragma once
// The documents a run skipped, in short: one line per reason with its count, the documents
// themselves in a list beside the run's databases.

#include <filesystem>
#include <ostream>
#include <vector>

#include "tooling/import/bund_lauf.h"

namespace tooling {

// Writes "<Pfad> — <Grund>" per document to `liste` (a list of an earlier run goes when this one
// skipped nothing) and "Übersprungen: N Dokumente — <Grund> (Liste: <liste>)" per reason to
// `aus`, the most frequent reason first.
void uebersprungeneZusammenfassen(const std::vector<UebersprungenesDokument>& dokumente,
                                  const std::filesystem::path& liste, std::ostream& aus);

}  // namespace tooling
