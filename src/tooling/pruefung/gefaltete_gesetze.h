#pragma once
// The laws a library holds, as source + U+0001 + folded law name, for comparisons that ignore
// case and umlaut spellings.

#include <SQLiteCpp/SQLiteCpp.h>

#include <set>
#include <string>

namespace tooling {

// Rows whose source or law is not text are left out. Throws the database error.
std::set<std::string> gefalteteGesetze(SQLite::Database& db);

}  // namespace tooling
