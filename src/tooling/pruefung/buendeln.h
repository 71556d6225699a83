#pragma once
// Merging the per-source databases of a folder ("normen-" + source + ".sqlite3") into one
// library file with its stored state.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/datum.h"
#include "tooling/pruefung/buendeln_fehler.h"

namespace tooling {

struct BuendelnBericht {
    struct Quelle {
        // As in the file name: federal law stays "bund".
        std::string kuerzel;
        std::int64_t normen = 0;
        bool operator==(const Quelle&) const = default;
    };
    // In the order of merging (the file names' byte order).
    std::vector<Quelle> quellen;
    std::int64_t gesamt = 0;
    // Taken once after the last source; also the library's stored build time.
    basis::Zeitpunkt zeitstempel{};

    // "Gebündelt: 150 Normen aus 2 Quellen", then "  bund: 120" and so on, one line per source.
    std::string beschreibung() const;
};

// Builds the library at `nach` from the source files in `aus`. The library is built in a
// temporary file beside `nach` and moved into place only when every source merged, so a failure
// leaves an earlier file at `nach` as it was; SQLite's side files of the earlier one ("-journal",
// "-wal", "-shm") go with it. Throws BuendelnFehler, and the errors of the file system and the
// database unchanged.
BuendelnBericht buendeln(const std::filesystem::path& aus, const std::filesystem::path& nach);

// True when the folder can be read and holds no source file, so that a merge from it is bound to
// fail; a folder that cannot be read is left to the merge, which names the cause.
bool ohneQuelldateien(const std::filesystem::path& verzeichnis);

// Copies the source attached as `src` into the library of the connection and checks every
// sentence-number proof afterwards. Runs inside the caller's transaction; throws the first error.
void quelleUebernehmen(SQLite::Database& db);

}  // namespace tooling
