#pragma once
// The closing block of many laws: place and date, the signing authority and the signatories.
// Offsets count user-perceived characters of the given character list.

#include "normtext/zeichenbereich.h"

#include <optional>
#include <string>
#include <vector>

namespace normtext::Schlusszeichnung {

struct Fund {
    // From the lower bound of the examined range to the end of the text before the block
    // (the line feeds directly before the block excluded).
    Zeichenbereich rumpf;
    // The block's lines, continuation lines merged into the line they continue.
    std::vector<Zeichenbereich> zeilen;
    bool operator==(const Fund&) const = default;
};

// Finds a signature block at the end of the characters in `bereich` (the whole list when absent).
std::optional<Fund> erkennen(const std::vector<std::string>& zeichen,
                             std::optional<Zeichenbereich> bereich = std::nullopt);

}  // namespace normtext::Schlusszeichnung
