#pragma once
// Our own index of the desktop search: a SQLite file with a full-text table of the registered
// norms and the stand key of the last complete registration. The pass writes it from its task,
// each registration as one transaction; the search providers read it on the main thread, each
// answer through a read-only connection of its own, and so see the last complete registration.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suchindex/eintrag.h"

namespace suchindex {

class Indexdatei {
public:
    // The domain every norm is registered in; clearing the index clears only it.
    static constexpr const char* bereich = "normen";
    static constexpr int hoechstTreffer = 20;

    // "…/Tessaluma/suchindex.sqlite3" in the program's data folder.
    static std::filesystem::path standardPfad();

    // Opens the file, creating it and its folder when missing. A file that is no database (or a
    // damaged one) is replaced by an empty index: it holds nothing that the next pass cannot
    // write again. Nothing when the file cannot be opened or SQLite has no full-text search;
    // `fehler` then gets the reason.
    static std::unique_ptr<Indexdatei> oeffnen(const std::filesystem::path& pfad, std::string* fehler = nullptr);
    // Opens an existing index for one answer: read-only, so it never creates, changes or deletes
    // the file, and without waiting for a lock. Everything read through it comes from one state
    // of the file, taken at the first read. Throws SQLite::Exception when the file is missing or
    // cannot be read; SQLITE_BUSY when another connection holds it locked.
    static std::unique_ptr<Indexdatei> lesend(const std::filesystem::path& pfad);

    // A registration as one write: readers go on seeing the index as it was until `festschreiben`,
    // and the end of the object without it leaves the index as it was. Takes the write lock at once.
    class Neufassung {
    public:
        explicit Neufassung(Indexdatei& index);
        void festschreiben();

    private:
        SQLite::Transaction transaktion_;
    };

    // The stand key of the last complete registration; nothing when none is known, also in a file
    // without the index's tables.
    std::optional<std::string> stand() const;
    void standSetzen(const std::string& schluessel);
    // Deletes the domain's items and the stand key, all or nothing.
    void leeren();
    // One page of items, all or nothing.
    void eintragen(const std::vector<Eintrag>& seite);
    std::size_t anzahl() const;

    // The items in which every term begins a word of the title or the description, best first,
    // at most `hoechstTreffer`. Terms are outside input: they never reach the query as syntax.
    // A term without a letter or digit ("§" of "§ 242 StGB") is left out; nothing for no terms
    // or for such terms alone.
    std::vector<Eintrag> suchen(const std::vector<std::string>& begriffe) const;
    // The items of these identifiers, in the order asked; unknown ones are left out.
    std::vector<Eintrag> nachKennungen(const std::vector<std::string>& kennungen) const;

    // The full-text expression of the terms: each a quoted prefix, all required; empty when no
    // term holds a letter or digit.
    static std::string suchausdruck(const std::vector<std::string>& begriffe);

    explicit Indexdatei(std::unique_ptr<SQLite::Database> db);

private:
    std::unique_ptr<SQLite::Database> db_;
    // A reader's one state of the file; ends before the connection.
    std::optional<SQLite::Transaction> lesung_;
};

}  // namespace suchindex
