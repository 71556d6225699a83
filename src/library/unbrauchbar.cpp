/*
 * The checks run from the outside in: the file system first, then SQLite and the table `normen`.
 * The first one that fails supplies the answer.
 */
#include "library/unbrauchbar.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "basis/fehlertext.h"
#include "basis/sqlite.h"
#include "library/gesetzesverzeichnis.h"

namespace library {

std::optional<std::string> unbrauchbarWeil(const std::filesystem::path& pfad) {
    // SQLite says "unable to open database file" for each of these; the file system tells them apart.
    std::error_code fehler;
    const auto art = std::filesystem::status(pfad, fehler);
    // Comes before the error code is looked at, since a missing file can set that too and would
    // then get the system's wording.
    if (art.type() == std::filesystem::file_type::not_found) return std::string(Gesetzesverzeichnis::keineDatenbank);
    if (fehler) return basis::fehlerursache(fehler);
    if (std::filesystem::is_directory(art)) return basis::fehlerursache(EISDIR);
    if (::access(pfad.c_str(), R_OK) != 0) return basis::fehlerursache(errno);
    try {
        const auto db = basis::oeffne(pfad, basis::Zugriff::lesen);
        SQLite::Statement abfrage(*db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'normen'");
        // The query counts tables, not rows, so an empty table `normen` passes.
        if (abfrage.executeStep() && abfrage.getColumn(0).getInt() == 0) return "ohne Normen-Tabelle";
    } catch (const SQLite::Exception& e) {
        return basis::unlesbarWeil(e);
    }
    return std::nullopt;
}

}  // namespace library
