#pragma once
// The user's choice of a jurisdiction for a law, made by pressing a jurisdiction tab in the
// result panel: the next lookup of that law offers the chosen jurisdiction first.

#include <string_view>

#include "basis/vorgaben.h"
#include "library/rechtskreis.h"

namespace panel {

// Stores the choice under the law key of the abbreviation in "TSRechtskreisWahl", keeping the
// other laws' choices; federal law is stored as the empty source code. An empty abbreviation
// stores nothing.
void rechtskreisWahlMerken(const library::Rechtskreis& wahl, std::string_view kuerzel,
                           basis::Benutzervorgaben& vorgaben);

}  // namespace panel
