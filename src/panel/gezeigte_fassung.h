#pragma once
// What an entry shows: the version at the chosen index, the first one when the index lies
// outside the versions, the entry's own data when it has none.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/norm_entry.h"

namespace panel {

struct GezeigteFassung {
    const NormFassung* fassung = nullptr;  // none when the entry has no versions
    std::string quelle;
    const std::string* titel = nullptr;
    const normtext::AbsatzExtractor::ExtractionResult* extraction = nullptr;
    const std::vector<normtext::Fussnoten::Eintrag>* fussnoten = nullptr;
};

// Points into the entry, which must outlive the result.
GezeigteFassung gezeigteFassung(const NormEntry& entry, std::int64_t gewaehlt);

}  // namespace panel
