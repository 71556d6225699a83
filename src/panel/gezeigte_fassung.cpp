/*
 * Resolves a chosen index to one set of pointers, so that callers need not tell entries with
 * versions from those without.
 */
#include "panel/gezeigte_fassung.h"

namespace panel {

GezeigteFassung gezeigteFassung(const NormEntry& entry, std::int64_t gewaehlt) {
    GezeigteFassung g;
    const auto& fassungen = entry.fassungen;
    if (!fassungen.empty()) {
        // The test for negative values comes before the cast, which would turn -1 into a huge
        // index. With two versions, 1 picks the second, while 2 and -1 pick the first.
        const bool gueltig = gewaehlt >= 0 && gewaehlt < static_cast<std::int64_t>(fassungen.size());
        g.fassung = &fassungen[gueltig ? static_cast<std::size_t>(gewaehlt) : 0];
        g.quelle = g.fassung->rechtskreis.code();
        g.titel = &g.fassung->titel;
        g.extraction = &g.fassung->extraction;
        g.fussnoten = &g.fassung->fussnoten;
    } else {
        g.quelle = entry.quelle;
        g.titel = &entry.titel;
        g.extraction = &entry.extraction;
        g.fussnoten = &entry.fussnoten;
    }
    return g;
}

}  // namespace panel
