#pragma once
// Removing the laws of one source that are no longer in force although the source still delivers
// them: by the end their own texts or status formulas name, by unreserved repeal notes, and by
// documented repeals.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"

namespace tooling {

// Whether the end dates named in a law's own texts and status formulas count (source, law name).
using Geprueft = std::function<bool(const std::string& quelle, const std::string& gesetz)>;

// Finds the repealed laws of the source as of `heute` ("yyyy-MM-dd") and removes them in one
// deferred transaction of its own; returns their names sorted. With nothing found, no transaction
// is opened. Fails with the database's error when a removal runs inside an open transaction.
std::vector<std::string> entferneSelbstBefristete(library::GesetzImporter& importer, const std::string& quelle,
                                                  const std::string& heute, const Geprueft& geprueft);

// Removes each law inside the caller's transaction; stops at the first error.
void aufgehobeneEntfernen(library::GesetzImporter& importer, const std::set<std::string>& gesetze,
                          const std::string& quelle);

}  // namespace tooling
