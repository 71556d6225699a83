#pragma once
// Opening SQLite files the way every part of the program does, and safe pattern texts.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace basis {

// "file:" URI of a path, with the characters that have a meaning in URIs percent-encoded.
std::string dateiUri(const std::filesystem::path& pfad, std::string_view parameter = {});

// How a connection to a library file is opened. Every connection but `nachsehen` waits up to 5 s
// for a lock held by another connection before it reports the file as busy.
enum class Zugriff {
    lesen,     // read-only; never creates the file
    aendern,   // read-write on a file that exists; never creates it
    anlegen,   // read-write; creates a missing file (its folder must exist)
    nachsehen, // read-only, never creates the file, and reports a lock at once (SQLITE_BUSY): for
               // a reader on the main thread, which must not stop for another's write
};

// Throws SQLite::Exception when the file cannot be opened, with `lesen` and `aendern` also
// when it is missing.
std::unique_ptr<SQLite::Database> oeffne(const std::filesystem::path& pfad, Zugriff zugriff);

// Read-only connection. Returns nothing when the file is missing or cannot be opened:
// a reader never creates an empty library file.
std::unique_ptr<SQLite::Database> oeffneLesend(const std::filesystem::path& pfad);

// Read-write connection that creates the file when needed (`Zugriff::anlegen`).
// Throws SQLite::Exception when the file cannot be opened.
std::unique_ptr<SQLite::Database> oeffneSchreibend(const std::filesystem::path& pfad);

// A private temporary database of its own, deleted when the connection closes.
std::unique_ptr<SQLite::Database> oeffneZwischenablage();

// The text as a LIKE pattern that matches it literally; use with "ESCAPE '\'".
std::string likeMaskieren(std::string_view text);
// The text as a GLOB pattern that matches it literally (GLOB has no escape character,
// so the wildcards are put into one-character classes).
std::string globMaskieren(std::string_view text);

// Why SQLite cannot read a file as a database, in German: "keine SQLite-Datenbank", "beschädigt",
// "nicht zu öffnen", …; a cause without a German word is "SQLite-Fehler <Code>".
std::string unlesbarWeil(const SQLite::Exception& fehler);

// Column helpers: SQLiteCpp reads NULL as "" or 0, which hides the difference.
std::optional<std::string> textOderNichts(const SQLite::Column& spalte);
std::optional<long long> zahlOderNichts(const SQLite::Column& spalte);

}  // namespace basis
