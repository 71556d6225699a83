#pragma once
// Where the installed law library lives.

#include <filesystem>
#include <string>

namespace library {

namespace Pfade {
// The user's folder for program data ($XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path anwendungsdaten();
}  // namespace Pfade

// ".../Tessaluma/normen.sqlite3" under the program data folder. Creates the folder "Tessaluma"
// (not the file); evaluated afresh at every call.
std::string bibliotheksPfad();

}  // namespace library
