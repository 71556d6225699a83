#pragma once
// Laws of one source whose stored wording is identical under different abbreviations.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tooling::Bestandspruefung {

// One member of a duplicate group.
struct Doppelgaenger {
    std::string quelle;  // empty for federal law
    std::string gesetz;  // as stored in `normen`
    std::int64_t normen = 0;
    bool operator==(const Doppelgaenger&) const = default;
};

// The groups of two or more laws of one source with equal fingerprints, taken over the wording
// without the sentence numbers the store step inserted. Members in ascending law order, groups
// by norm count, largest first. Reads the library on a read-only connection of its own. Throws
// the database error, and SatznummernBeleg::Fehler (or the JSON reader's error) for a proof
// that does not undo its numbers, also when two norms share the location of one proof.
std::vector<std::vector<Doppelgaenger>> doppelgaenger(const std::filesystem::path& datenbank);

// "Bund: A = B", or the source code instead of "Bund" for the Länder and the other sources.
std::string gruppeBeschreiben(const std::vector<Doppelgaenger>& gruppe);

}  // namespace tooling::Bestandspruefung
