#include "library/pfade.h"

#include "basis/dateien.h"

#include <system_error>

namespace library {

std::filesystem::path Pfade::anwendungsdaten() {
    // The program's own data folder is "Tessaluma" inside it.
    return basis::datenOrdner().parent_path();
}

std::string bibliotheksPfad() {
    const auto ordner = basis::datenOrdner();
    std::error_code ignoriert;  // an existing folder is fine; a missing one shows when the file is opened
    std::filesystem::create_directories(ordner, ignoriert);
    return (ordner / "normen.sqlite3").string();
}

}  // namespace library
