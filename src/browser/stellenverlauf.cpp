/*
 * Moves reading places between two stacks: leaving a place pushes it onto Back and clears Forward,
 * while a step in either direction takes its target off one stack and puts the current place onto
 * the other.
 */
#include "browser/stellenverlauf.h"

namespace browser {

void Stellenverlauf::merken(const Lesestelle& stelle) {
    vorwaerts_.clear();
    if (!zurueck_.empty() && zurueck_.back() == stelle) return;
    zurueck_.push_back(stelle);
    // Cuts at the front, where the oldest places lie: 101 entries lose one, but after Forward
    // steps have pushed past the limit several may go at once.
    if (zurueck_.size() > grenze) zurueck_.erase(zurueck_.begin(), zurueck_.end() - grenze);
}

std::optional<Lesestelle> Stellenverlauf::zurueck(const std::optional<Lesestelle>& aktuell) {
    auto ziel = naechsteAndereStelle(zurueck_, aktuell);
    if (ziel && aktuell) vorwaerts_.push_back(*aktuell);
    return ziel;
}

std::optional<Lesestelle> Stellenverlauf::vorwaerts(const std::optional<Lesestelle>& aktuell) {
    auto ziel = naechsteAndereStelle(vorwaerts_, aktuell);
    // Straight onto the Back stack: going forward is no new road, so neither is Forward cleared
    // nor the depth limited here.
    if (ziel && aktuell) zurueck_.push_back(*aktuell);
    return ziel;
}

std::optional<Lesestelle> naechsteAndereStelle(std::vector<Lesestelle>& stapel,
                                               const std::optional<Lesestelle>& aktuell) {
    while (!stapel.empty()) {
        Lesestelle oben = std::move(stapel.back());
        stapel.pop_back();
        if (!aktuell || oben != *aktuell) return oben;
    }
    return std::nullopt;
}

}  // namespace browser
