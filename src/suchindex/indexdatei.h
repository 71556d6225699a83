#pragma once
// Our own index of the desktop search: a SQLite file with a full-text table of the registered
// norms and the stand key of the last complete registration. The pass writes it from its task;
// the search providers read it on the main thread, each through a connection of its own.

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

    // The stand key of the last complete registration; nothing when none is known.
    std::optional<std::string> stand() const;
    void standSetzen(const std::string& schluessel);
    // Deletes the domain's items and the stand key.
    void leeren();
    // One page of items, in one transaction.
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
};

}  // namespace suchindex
