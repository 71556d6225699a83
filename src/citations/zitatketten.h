#pragma once
// Reading a citation chain from its anchor: the cited provisions separated by commas, "und" or
// "sowie", ranges with "bis" or a dash, the designators after each provision ("Abs. 1 S. 2
// Nr. 3 lit. a") and finally the law.

#include "citations/lesecursor.h"
#include "citations/zitatkette.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace citations::NormParser {

// The chain after a "§" or article anchor; the cursor stands at the anchor's end.
std::optional<Chain> ketteLesen(Leser& leser, bool isArtikel, std::size_t start);
// The chain after "Anhang" or "Anlage"; there is none without a law.
std::optional<Chain> anlagenketteLesen(Leser& leser, std::string_view wort, std::size_t start);
// One provision; `vorheriges` is the segment before it in a continuation, null for the first.
std::optional<Segment> segmentLesen(Leser& leser, const Segment* vorheriges, bool isArtikel);
// The designators after a provision, each taken at most once.
void unterangabenLesen(Leser& leser, Segment& segment);
// "Nr. 1", "Nrn. 1, 2 und 3", "Nr. 1 bis 4": the numbers, first one first.
std::optional<std::vector<std::string>> nummernLesen(Leser& leser);

}  // namespace citations::NormParser
