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
    const SQLite::Column beleg = abfrage.getColumn("beleg");
    return Belegzeile{library::lesen::text(abfrage.getColumn("absaetze")),
                      beleg.isText() ? std::optional<std::string>(beleg.getString()) : std::nullopt};
}

}  // namespace tooling
