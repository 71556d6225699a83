#pragma once
// Statements over a set of values. An IN list gets one parameter per member, so no value is
// ever pasted into the SQL text.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// "?, ?, ?" for an IN list of n members.
std::string platzhalter(std::size_t n);

// Deletes the source's rows of one table whose `spalte` holds one of the values (by default the
// law under each of its stored names) and returns their number. Table and column are the
// schema's names, never outside text.
std::int64_t zeilenLoeschen(SQLite::Database& db, std::string_view tabelle, const std::string& quelle,
                            const std::vector<std::string>& werte, std::string_view spalte = "gesetz");

}  // namespace library
