#pragma once
// One norm as the desktop search knows it: what the pass registers and what a search finds.

#include <string>

namespace suchindex {

struct Eintrag {
    // "norm|<quelle>|<gesetz>|<paragraph>"
    std::string kennung;
    std::string titel;
    // The law's long name, or "" when the library has none.
    std::string beschreibung;

    bool operator==(const Eintrag&) const = default;
};

}  // namespace suchindex
