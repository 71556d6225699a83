#pragma once
// The stored proof row of one norm location, as the writers and readers of stored texts meet it:
// the store step, the numbering pass over a whole library and the repair of stored texts.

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

// Writes and removes proof rows on one connection, each statement prepared once for a whole pass.
// Database errors are thrown.
class Belegzeilen {
public:
    explicit Belegzeilen(SQLite::Database& db) : db_(db) {}

    // Replaces the row of (quelle, gesetz, paragraph).
    void schreiben(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                   const std::string& absaetze, const std::string& beleg);
    void loeschen(const std::string& gesetz, const std::string& quelle, const std::string& paragraph);

private:
    SQLite::Database& db_;
    std::optional<SQLite::Statement> schreiben_;
    std::optional<SQLite::Statement> loeschen_;
};

// The proof row of (quelle, gesetz, paragraph), or nothing when the location was never numbered.
// Throws the database error, also for an `absaetze` that is not text.
std::optional<Belegzeile> belegzeileLesen(SQLite::Database& db, const std::string& gesetz, const std::string& quelle,
                                          const std::string& paragraph);

}  // namespace tooling
