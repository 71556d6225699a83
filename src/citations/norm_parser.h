#pragma once
// Finds every citation of a German or European legal norm in a free text ("§ 823 Abs. 1 BGB",
// "Art. 6 Abs. 1 lit. a DSGVO", "§§ 1 bis 5 SGB V", "Anlage 3 zur StVO"). Pure functions: no
// state survives a call, and any thread may call them at the same time.
//
// Places are UTF-8 byte offsets into exactly the text handed in, always on boundaries of
// user-perceived characters.

#include <string_view>
#include <vector>

#include "zitat/norm_reference.h"
#include "zitat/textbereich.h"

namespace citations::NormParser {

// Every citation in text order, without duplicates; the first of equal citations survives.
std::vector<zitat::NormReference> parse(std::string_view text);

// The citations whose chain overlaps one of the ranges, or starts or ends where one of them
// does, without duplicates among those: of equal citations the first within the ranges survives,
// with its own place. Without ranges the same as `parse`.
std::vector<zitat::NormReference> parseWithin(std::string_view text, const std::vector<zitat::Textbereich>& bereiche);
std::vector<zitat::NormReference> parseWithin(std::string_view text, zitat::Textbereich bereich);

}  // namespace citations::NormParser
