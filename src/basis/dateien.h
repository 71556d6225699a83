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

// $XDG_DATA_HOME/Tessaluma (the program's data folder), not created here.
std::filesystem::path datenOrdner();
// $XDG_STATE_HOME/Tessaluma (logs and reports), not created here.
std::filesystem::path zustandsOrdner();

}  // namespace basis
