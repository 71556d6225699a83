#pragma once
// Finding a cited number ("Nr. 2") or letter ("lit. b") among the list lines of a paragraph.

#include "normtext/zeichenbereich.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace normtext::Listensuche {

enum class Ausgang {
    gefunden,     // the item's range
    fehlt,        // the list is there, the cited item is not
    keineListe,   // nothing to look up in: the citation must be found otherwise
};

struct Fund {
    Ausgang ausgang = Ausgang::keineListe;
    Zeichenbereich bereich;  // with `gefunden`: from the item's marker to the end of its last sub-item
};

// Looks up item `nummer` ("2.") and, inside it or among all lines, letter `buchstabe` ("b)") in
// the lines of `umfang`. A letter that is missing inside a found number gives the number.
Fund suchen(const std::vector<std::string>& zeichen, Zeichenbereich umfang, std::optional<std::int64_t> nummer,
            const std::optional<std::string>& buchstabe);

}  // namespace normtext::Listensuche
