/*
 * Turns the findings into text, in the order of the result's list; an empty list prints nothing.
 */
#include "tooling/pruefung/pruefbericht.h"

namespace tooling {

void befundeAusgeben(const Bestandspruefung::Ergebnis& ergebnis, std::ostream& aus) {
    for (const auto& befund : ergebnis.befunde) {
        aus << (befund.inOrdnung ? "✓ " : "✗ ") << befund.name << ": " << befund.meldung << "\n";
    }
}

}  // namespace tooling
