/*
 * Stores and reads text pairs in the table `meta` over a connection the caller provides.
 * tabelleAnlegen has to come before setzen on a new database, as setzen expects the table to
 * exist. The two reading functions swallow errors and answer with false or an empty map, while the
 * writing ones let them through. No function opens a transaction, so grouping several writes is up
 * to the caller.
 */
#include "library/bibliothek_meta.h"

#include <exception>

namespace library::BibliothekMeta {

bool tabelleVorhanden(SQLite::Database& db) {
    try {
        SQLite::Statement abfrage(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
        if (!abfrage.executeStep() || !abfrage.getColumn(0).isInteger()) return false;
        return abfrage.getColumn(0).getInt64() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool tabelleAnlegen(SQLite::Database& db) {
    if (tabelleVorhanden(db)) return false;
    db.exec("CREATE TABLE meta (schluessel TEXT PRIMARY KEY NOT NULL, wert TEXT NOT NULL)");
    return true;
}

void setzen(SQLite::Database& db, const std::string& schluessel, const std::string& wert) {
    // Looks the row up and changes it by rowid, so this does not depend on a unique key;
    // tabelleAnlegen leaves a table that already exists as it is, whatever its constraints.
    SQLite::Statement suche(db, "SELECT rowid FROM meta WHERE schluessel = ? LIMIT 1");
    suche.bind(1, schluessel);
    if (suche.executeStep()) {
        SQLite::Statement aendern(db, "UPDATE meta SET wert = ? WHERE rowid = ?");
        aendern.bind(1, wert);
        aendern.bind(2, suche.getColumn(0).getInt64());
        aendern.exec();
    } else {
        SQLite::Statement einfuegen(db, "INSERT INTO meta (schluessel, wert) VALUES (?, ?)");
        einfuegen.bind(1, schluessel);
        einfuegen.bind(2, wert);
        einfuegen.exec();
    }
}

std::map<std::string, std::string> alle(SQLite::Database& db) {
    std::map<std::string, std::string> paare;
    try {
        SQLite::Statement abfrage(db, "SELECT schluessel, wert FROM meta");
        while (abfrage.executeStep()) {
            const auto k = abfrage.getColumn(0);
            const auto w = abfrage.getColumn(1);
            if (k.isText() && w.isText()) paare.emplace(k.getString(), w.getString());
        }
    } catch (const std::exception&) {
        // An error halfway also drops the pairs read so far, so callers never work with part of
        // the table.
        return {};
    }
    return paare;
}

}  // namespace library::BibliothekMeta
