#pragma once
// Where the law texts come from, as the About dialog states it: the size and build month of the
// installed collection, the disclaimer, the official portals and the legal status of the texts.

#include <optional>
#include <string>
#include <vector>

#include "basis/datum.h"
#include "library/bibliothek_stand.h"

namespace app {

// "März 2026": the stand-alone month name and the year, in the fixed locale "de_DE".
std::string monatsformat(basis::Zeitpunkt zeitpunkt);

namespace Herkunft {

inline constexpr const char* hinweis = "Ohne Gewähr. Rechtsverbindlich ist allein die amtliche Verkündung.";
inline constexpr const char* unionsportal = "https://eur-lex.europa.eu";

// "Unionsrecht: © Europäische Union, https://eur-lex.europa.eu, 1998–2026"
std::string unionsrecht(int jahr);
// "Bund – www.gesetze-im-internet.de", one line per jurisdiction in their fixed order.
std::vector<std::string> portalzeilen();

// One block of the credits; quiet blocks are drawn in the secondary text colour.
struct Abschnitt {
    std::string text;
    bool leise = false;
    bool operator==(const Abschnitt&) const = default;
};
// The credits for the installed collection's state (none: without the first block, and the EU
// line carries the year of `jetzt`).
std::vector<Abschnitt> nachweise(const std::optional<library::BibliothekStand>& stand, basis::Zeitpunkt jetzt);
std::string nachweisText(const std::vector<Abschnitt>& abschnitte);

}  // namespace Herkunft
}  // namespace app
