#pragma once
// What the library already holds for a law of one source, and changing it as a whole: the
// names under which the law is stored, where its aliases lead, and its texts as the store step
// received them. The removal itself is the importer's `gesetzEntfernen` (inside a write block)
// and `gesetzLoeschen` (all-or-nothing); the stored names are its `gespeicherteNamen`, and the
// alias lookup is its `aliasInQuelle`.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library/fussnoten_eintrag.h"
#include "library/gesetz_importer.h"
#include "tooling/parsed_norm.h"

namespace tooling {

// Status lines of a law: (typ, kommentar).
using Standangaben = std::vector<std::pair<std::string, std::string>>;

// The first stored name of the same law (same law key, same folded form) in the database's
// order, or nothing.
std::optional<std::string> gespeicherterName(library::GesetzImporter& importer, const std::string& gesetz,
                                             const std::string& quelle);

// Makes the alias (stored folded) lead to the law `auf` as it is stored in the source, replacing
// an older row of the alias in its folded or upper-case form. Runs in the caller's transaction.
void setzeAlias(library::GesetzImporter& importer, const std::string& alias, const std::string& auf,
                const std::string& quelle);

// Points every alias at the name under which its law is stored now, in a transaction of its
// own; returns the number of alias rows changed. Aliases of laws that are not stored stay.
std::int64_t richteAliasZieleAus(library::GesetzImporter& importer);

}  // namespace tooling
