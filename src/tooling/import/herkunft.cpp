/*
 * Stores the address recorded for each law of a source in `gesetz_herkunft` and reads it back as a
 * map. `merkeHerkunft` wraps `herkunftSchreiben` in a transaction; the latter opens none itself,
 * so it can join one that the caller already holds.
 */
#include "tooling/import/herkunft.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "library/lesehilfen.h"

namespace tooling {

void merkeHerkunft(library::GesetzImporter& importer, const Herkunft& adressen, const std::string& quelle) {
    // If writing throws, the destructor rolls back and no address of this call is kept.
    SQLite::Transaction transaktion(importer.db(), SQLite::TransactionBehavior::DEFERRED);
    herkunftSchreiben(importer, adressen, quelle);
    transaktion.commit();
}

void herkunftSchreiben(library::GesetzImporter& importer, const Herkunft& adressen, const std::string& quelle) {
    SQLite::Statement einfuegen(importer.db(),
                                "INSERT OR REPLACE INTO gesetz_herkunft (gesetz, quelle, adresse) VALUES (?, ?, ?)");
    for (const auto& [gesetz, adresse] : adressen) {
        einfuegen.bind(1, gesetz);
        einfuegen.bind(2, quelle);
        einfuegen.bind(3, adresse);
        einfuegen.exec();
        // The statement is prepared once and must be reset before SQLite accepts new bindings.
        einfuegen.reset();
    }
}

Herkunft herkunft(library::GesetzImporter& importer, const std::string& quelle) {
    SQLite::Statement abfrage(importer.db(), "SELECT gesetz, adresse FROM gesetz_herkunft WHERE quelle = ?");
    abfrage.bind(1, quelle);
    Herkunft ergebnis;
    while (abfrage.executeStep()) {
        ergebnis[library::lesen::text(abfrage.getColumn(0))] = library::lesen::text(abfrage.getColumn(1));
    }
    return ergebnis;
}

}  // namespace tooling
