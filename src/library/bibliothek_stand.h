#pragma once
// The stored state of a library file (table `meta`): version, build time and norm counts, with
// the German month text of the build time and the display names of source codes.

#include "basis/datum.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace library {

// An ISO 8601 internet date-time to the second ("2025-03-03T10:00:00Z" or with "+01:00");
// a fraction of a second, or anything else, gives nothing.
std::optional<basis::Zeitpunkt> internetZeitLesen(std::string_view text);

struct BibliothekStand {
    std::string version;
    basis::Zeitpunkt gebaut{};                    // the epoch when none is stored
    std::int64_t normen = 0;
    std::map<std::string, std::int64_t> quellen;  // federal law under the empty code

    bool operator==(const BibliothekStand&) const = default;

    // Nothing for a missing file (which is not created), a file that cannot be opened, no table
    // `meta` or no version in it. Never throws.
    static std::optional<BibliothekStand> laden(const std::filesystem::path& pfad);
    // Creates `meta` when missing and sets every key; throws the first SQLite::Exception (keys
    // written before it stay unless the caller's transaction is rolled back).
    void schreiben(SQLite::Database& db) const;
    // Opens the file read-write, creating it when missing.
    void schreiben(const std::filesystem::path& pfad) const;

    struct Zaehlung {
        std::int64_t normen = 0;
        std::map<std::string, std::int64_t> quellen;
        bool operator==(const Zaehlung&) const = default;
    };
    // The norms of the table `normen`, in all and per source; throws SQLite::Exception.
    static Zaehlung zaehlen(const std::filesystem::path& pfad);

    // "März 2025": the build month in German, in the user's time zone.
    std::string monat() const;
    // "Bundesrecht" for the empty code, the Land's name for a Land's code, else the code in
    // upper case.
    static std::string quellenName(std::string_view code);
    // Source code → Land name for the sixteen Länder.
    static const std::map<std::string, std::string, std::less<>>& landNamen();
};

}  // namespace library
