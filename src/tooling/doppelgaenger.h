#pragma once
// Laws of one source whose stored wording is identical under different abbreviations.

#include <cstdint>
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

// "Bund: A = B", or the source code instead of "Bund" for the Länder and the other sources.
std::string gruppeBeschreiben(const std::vector<Doppelgaenger>& gruppe);

}  // namespace tooling::Bestandspruefung
