/*
 * Checks the stored proofs in one loop: fetches the norm text a row belongs to, parses the row's
 * record and has it undo the numbering, so the count is returned only when no row threw.
 */
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling {

std::int64_t belegePruefen(SQLite::Database& db) {
    SQLite::Statement tabelle(
        db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='satzzaehlung_berechnet'");
    if (!tabelle.executeStep() || !tabelle.getColumn(0).isInteger() || tabelle.getColumn(0).getInt64() != 1) return 0;

    SQLite::Statement belege(db, "SELECT gesetz, quelle, paragraph, absaetze, beleg FROM satzzaehlung_berechnet");
    SQLite::Statement norm(db, "SELECT inhalt FROM normen WHERE gesetz=? AND quelle=? AND paragraph=?");
    std::int64_t geprueft = 0;
    while (belege.executeStep()) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            // The fifth column is left out: when it is no text, `lese` receives null and throws.
            if (!belege.getColumn(spalte).isText()) throw SatznummernBeleg::Fehler{};
        }
        // SQLite refuses new bindings on a stepped statement until it is reset.
        norm.reset();
        for (int spalte = 0; spalte < 3; ++spalte) norm.bind(spalte + 1, belege.getColumn(spalte).getString());
        if (!norm.executeStep() || !norm.getColumn(0).isText()) throw SatznummernBeleg::Fehler{};
        const std::string inhalt = norm.getColumn(0).getString();
        // A second hit would leave open which text the proof describes.
        if (norm.executeStep()) throw SatznummernBeleg::Fehler{};

        std::optional<std::string> beleg;
        if (belege.getColumn(4).isText()) beleg = belege.getColumn(4).getString();
        // The stripped text is dropped; only the throw on a mismatch matters.
        SatznummernBeleg::lese(beleg, belege.getColumn(3).getString()).entferne(inhalt);
        ++geprueft;
    }
    return geprueft;
}

}  // namespace tooling
