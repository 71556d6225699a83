#pragma once
// File helpers: whole-file reads and the program's folders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace basis {

std::optional<std::string> dateiLesen(const std::filesystem::path& pfad);
// Writes a temporary file in the same folder and moves it into place, so that readers
// see either the old or the new content. Throws std::filesystem::filesystem_error.
void dateiAtomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);
// The same for what only the user may read: the temporary file is created with the permissions 0600,
// so no other user can open it even before it is complete. Throws std::filesystem::filesystem_error
// with the system's error.
void dateiPrivatSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);

// Creates the folder and every missing parent with the permissions 0700; folders that exist stay as
// they are. Throws std::filesystem::filesystem_error.
void privatenOrdnerAnlegen(const std::filesystem::path& ordner);

// $XDG_DATA_HOME/Tessaluma (the program's data folder), not created here.
std::filesystem::path datenOrdner();
// $XDG_STATE_HOME/Tessaluma (logs and reports), not created here.
std::filesystem::path zustandsOrdner();

}  // namespace basis
