/*
 * Files texts as rows of a temporary SQLite table and hands them back one at a time, so reading
 * never holds the whole stack in memory.
 */
#include "tooling/import/import_zwischenablage.h"

#include "basis/sqlite.h"
#include "library/lesehilfen.h"

namespace tooling {

ImportZwischenablage::ImportZwischenablage() : db_(basis::oeffneZwischenablage()) {
    db_->exec("CREATE TABLE stapel (nummer INTEGER PRIMARY KEY NOT NULL, inhalt TEXT NOT NULL)");
}

void ImportZwischenablage::aufnehmen(const std::string& inhalt) {
    // `nummer` is left out, so SQLite assigns the next higher one, which `fuerJeden` sorts by.
    SQLite::Statement einfuegen(*db_, "INSERT INTO stapel (inhalt) VALUES (?)");
    einfuegen.bind(1, inhalt);
    einfuegen.exec();
}

void ImportZwischenablage::fuerJeden(const std::function<void(const std::string&)>& verarbeiten) {
    SQLite::Statement abfrage(*db_, "SELECT * FROM stapel ORDER BY nummer ASC");
    while (abfrage.executeStep()) verarbeiten(library::lesen::text(abfrage.getColumn("inhalt")));
}

}  // namespace tooling
