/*
 * Reads, replaces and deletes the computed sentence counts of single paragraphs, addressed by
 * source, law and paragraph. Reading prepares its query on each call, while `Belegzeilen` prepares
 * a statement on first use and keeps it for the following rows.
 */
#include "tooling/satznummern/belegzeile.h"

#include "library/lesehilfen.h"

namespace tooling {

std::optional<Belegzeile> belegzeileLesen(SQLite::Database& db, const std::string& gesetz, const std::string& quelle,
                                          const std::string& paragraph) {
    SQLite::Statement abfrage(db,
                              "SELECT * FROM satzzaehlung_berechnet WHERE quelle = ? AND gesetz = ? AND paragraph = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, gesetz);
    abfrage.bind(3, paragraph);
    if (!abfrage.executeStep()) return std::nullopt;
    // A `beleg` that is not text becomes an absent value; an empty text stays a present, empty
    // one.
    const SQLite::Column beleg = abfrage.getColumn("beleg");
    return Belegzeile{library::lesen::text(abfrage.getColumn("absaetze")),
                      beleg.isText() ? std::optional<std::string>(beleg.getString()) : std::nullopt};
}

void Belegzeilen::schreiben(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                            const std::string& absaetze, const std::string& beleg) {
    if (!schreiben_) {
        schreiben_.emplace(db_,
                           "INSERT OR REPLACE INTO satzzaehlung_berechnet (gesetz, quelle, paragraph, absaetze, beleg) "
                           "VALUES (?, ?, ?, ?, ?)");
    }
    // SQLite refuses new bindings on a statement that has run until it is reset. Old bindings
    // survive the reset, so all five are set again.
    schreiben_->reset();
    schreiben_->bind(1, gesetz);
    schreiben_->bind(2, quelle);
    schreiben_->bind(3, paragraph);
    schreiben_->bind(4, absaetze);
    schreiben_->bind(5, beleg);
    schreiben_->exec();
}

void Belegzeilen::loeschen(const std::string& gesetz, const std::string& quelle, const std::string& paragraph) {
    if (!loeschen_) {
        loeschen_.emplace(db_, "DELETE FROM satzzaehlung_berechnet WHERE quelle = ? AND gesetz = ? AND paragraph = ?");
    }
    loeschen_->reset();
    // The source is bound first here, unlike in the insert. Deleting a row that does not exist is
    // no error.
    loeschen_->bind(1, quelle);
    loeschen_->bind(2, gesetz);
    loeschen_->bind(3, paragraph);
    loeschen_->exec();
}

}  // namespace tooling
