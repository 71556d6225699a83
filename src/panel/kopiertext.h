#pragma once
// What the copy button of a result entry puts on the clipboard: the citation with the shown
// title, a blank line and the wording of the cited paragraphs (with the editorial note where the
// library has no wording).

#include <cstdint>
#include <string>

#include "panel/norm_entry.h"

namespace panel {

std::string kopiertext(const NormEntry& entry, std::int64_t gewaehlt);

}  // namespace panel
