#pragma once
// Whether the installed library can be used at all: the one question whose answer the launch
// reports, so that the readers that find the same library unusable need not report it again.

#include <filesystem>
#include <optional>
#include <string>

namespace library {

// Why the library at `pfad` cannot be used, in German: "Keine Datenbank vorhanden", "Ist ein
// Ordner", "Keine Berechtigung", "keine SQLite-Datenbank", "beschädigt", "ohne Normen-Tabelle", …;
// nothing when it opens and holds the table of norms (which may be empty).
std::optional<std::string> unbrauchbarWeil(const std::filesystem::path& pfad);

}  // namespace library
