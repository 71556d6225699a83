#pragma once
// The label over a cited paragraph: „Absatz 2, Satz 1, Nr. 3“. A cited sub-paragraph is never
// named, although it still narrows the emphasis inside the paragraph.

#include <cstdint>
#include <optional>
#include <string>

#include "normtext/absatz_hervorhebung.h"

namespace panel {

// The parts of a citation below the paragraph, as the emphasis inside it reads them.
using Unterteile = normtext::AbsatzHervorhebung::Zitatteile;

// Nothing below the paragraph is cited.
bool nichtsUnterteilt(const Unterteile& teile);

std::string stellenangabe(const std::string& bezeichnung, const Unterteile& teile);

}  // namespace panel
