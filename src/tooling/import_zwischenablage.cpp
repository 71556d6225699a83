/*
 * Keeps texts in a temporary database and hands them back one by one in the order they came.
 * Reading removes nothing, so fuerJeden can be run again over the same texts.
 */
#include "tooling/import_zwischenablage.h"

#include "library/lesehilfen.h"

namespace tooling {

ImportZwischenablage::ImportZwischenablage()
    // SQLite's empty file name: a private on-disk database that is deleted when it closes.
    : db_(std::make_unique<SQLite::Database>(
          "", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI | SQLite::OPEN_FULLMUTEX)) {
    db_->exec("CREATE TABLE stapel (nummer INTEGER PRIMARY KEY NOT NULL, inhalt TEXT NOT NULL)");
}

void ImportZwischenablage::aufnehmen(const std::string& inhalt) {
    // nummer is left out, so SQLite assigns one above the highest so far, and sorting by it gives
    // the order of arrival.
    SQLite::Statement einfuegen(*db_, "INSERT INTO stapel (inhalt) VALUES (?)");
    einfuegen.bind(1, inhalt);
    einfuegen.exec();
}

void ImportZwischenablage::fuerJeden(const std::function<void(const std::string&)>& verarbeiten) {
    SQLite::Statement abfrage(*db_, "SELECT * FROM stapel ORDER BY nummer ASC");
    while (abfrage.executeStep()) verarbeiten(library::lesen::text(abfrage.getColumn("inhalt")));
}

}  // namespace tooling
