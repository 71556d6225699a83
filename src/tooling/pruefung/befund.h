#pragma once
// One finding of the library's consistency check.

#include <string>

namespace tooling::Bestandspruefung {

struct Befund {
    // The check's name ("Unversehrtheit"), or a wording sample's own name.
    std::string name;
    bool inOrdnung = false;
    std::string meldung;
    bool operator==(const Befund&) const = default;
};

}  // namespace tooling::Bestandspruefung
