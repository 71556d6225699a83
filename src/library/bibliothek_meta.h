#pragma once
// The library's table `meta`: one text value per text key, written by the build tooling and
// read back wherever the library's state is needed.

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <string>

namespace library::BibliothekMeta {

inline constexpr char tabelle[] = "meta";
inline constexpr char schluessel[] = "schluessel";
inline constexpr char wert[] = "wert";

// False also when the question cannot be answered.
bool tabelleVorhanden(SQLite::Database& db);
// Creates the table when it is missing (true) or leaves it (false); throws SQLite::Exception.
bool tabelleAnlegen(SQLite::Database& db);
// Updates the key's row or inserts one; throws SQLite::Exception.
void setzen(SQLite::Database& db, const std::string& schluessel, const std::string& wert);
// Every row whose key and value are text; the empty map when the table cannot be read.
std::map<std::string, std::string> alle(SQLite::Database& db);

}  // namespace library::BibliothekMeta
