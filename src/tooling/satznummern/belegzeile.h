#pragma once
// The stored proof row of one norm location, as the writers and readers of stored texts meet it.

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <string>

#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling {

struct Belegzeile {
    std::string absaetze;
    // Nothing when the column is NULL (a library older than the proof records) or not text.
    std::optional<std::string> beleg;

    // The proof record; throws what SatznummernBeleg::lese throws.
    SatznummernBeleg lesen() const { return SatznummernBeleg::lese(beleg, absaetze); }
};

// The proof row of (quelle, gesetz, paragraph), or nothing when the location was never numbered.
// Throws the database error, also for an `absaetze` that is not text.
std::optional<Belegzeile> belegzeileLesen(SQLite::Database& db, const std::string& gesetz, const std::string& quelle,
                                          const std::string& paragraph);

}  // namespace tooling
