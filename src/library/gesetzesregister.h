#pragma once
// An in-memory list of every law of every source in the library, with keys prepared once for the
// lookups and suggestions made while the user types. Immutable once built; the law browser builds
// it on a background task and replaces it as a whole.

#include "library/gesetzesverzeichnis.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace library {

class Gesetzesregister {
public:
    using Gesetz = Gesetzesverzeichnis::Gesetz;

    // All laws of the library, one per law and source, ordered by abbreviation; empty when the
    // library cannot be read.
    static std::vector<Gesetz> gesetzeLesen(SQLite::Database& db);

    Gesetzesregister() = default;
    explicit Gesetzesregister(std::vector<Gesetz> gesetze);

    // Quick suggestions, best first: for the empty text the laws with the most norms; otherwise the
    // laws whose folded abbreviation or long name contains the folded text, the law written exactly
    // so first, then by number of norms and abbreviation.
    std::vector<Gesetz> suchen(std::string_view text, std::size_t limit) const;
    // The law of that source, or else the one with the most norms; the abbreviation is trimmed and
    // upper-cased for the lookup.
    std::optional<Gesetz> gesetz(std::string_view kuerzel, std::optional<std::string_view> quelle) const;
    // Every law with that abbreviation: EU and Council of Europe, federal law, then the other sources,
    // within each by number of norms.
    std::vector<Gesetz> gesetze(std::string_view kuerzel) const;

    std::size_t anzahl() const { return alle_.size(); }
    bool istLeer() const { return alle_.empty(); }

    const std::vector<Gesetz>& alle() const { return alle_; }
    // Upper-cased abbreviation (not trimmed) → the laws with it, one per source, in the order of `alle`.
    const std::unordered_map<std::string, std::vector<Gesetz>>& nachKuerzel() const { return nachKuerzel_; }
    const std::vector<Gesetz>& nachGroesse() const { return nachGroesse_; }

private:
    std::vector<Gesetz> alle_;
    // Folded abbreviation and long name of each law at the same index, so that a keystroke's search
    // is a plain byte scan.
    std::vector<std::string> kuerzelKlein_;
    std::vector<std::string> titelKlein_;
    std::unordered_map<std::string, std::vector<Gesetz>> nachKuerzel_;
    std::vector<Gesetz> nachGroesse_;
};

}  // namespace library
