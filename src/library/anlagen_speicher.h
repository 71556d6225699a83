#pragma once
// Access to the attachments stored in the library (table `norm_anlage`): listing a law's
// attachments, loading one attachment's bytes checked against its digest, and storing
// attachments after validating them. It never fetches anything from an attachment's address.

#include "library/anlagen_fehler.h"
#include "library/norm_anlage.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace library {

class AnlagenSpeicher {
public:
    // An attachment with its bytes, to be stored.
    using Eintrag = std::pair<NormAnlage, std::string>;

    // Creates the table when it is missing.
    static const char* const schema;

    // Opens its own connection to the library: read-only (with the database's query-only
    // setting) or read-write, creating the file and the table when missing; busy timeout 5 s.
    // Throws SQLite::Exception.
    AnlagenSpeicher(const std::filesystem::path& pfad, bool nurLesend);
    // Works on a connection its owner keeps open and has prepared (no further opening steps).
    AnlagenSpeicher(SQLite::Database& db, bool nurLesend);

    bool nurLesend() const { return nurLesend_; }
    SQLite::Database& db() { return *db_; }

    // The attachments of a law, or of one of its norms, by paragraph and identifier. A library
    // without the table gives none; database errors are thrown.
    std::vector<NormAnlage> anlagen(const std::string& quelle, const std::string& gesetz,
                                    const std::optional<std::string>& paragraph = std::nullopt);
    // The bytes, checked against the attachment's digest. Throws AnlagenFehler (`nichtGefunden`,
    // `pruefsumme`) or the database error.
    std::string daten(const NormAnlage& anlage);
    // Validates every entry, then stores all of them or none (a stored attachment with the same
    // key is replaced). Throws AnlagenFehler or the database error.
    void speichern(const std::vector<Eintrag>& eintraege);
    // Replaces all attachments of one norm by the entries, all-or-nothing.
    void ersetzen(const std::string& quelle, const std::string& gesetz, const std::string& paragraph,
                  const std::vector<Eintrag>& eintraege);

private:
    std::unique_ptr<SQLite::Database> eigeneVerbindung_;
    SQLite::Database* db_;
    bool nurLesend_;
};

}  // namespace library
