#pragma once
// Completing the laws of the chains of one text: a chain without a law of its own takes its
// neighbour's, or the first known law of the text, or else the default law.

#include "citations/zeichentext.h"
#include "citations/zitatkette.h"

#include <optional>
#include <string>
#include <vector>

namespace citations::NormParser {

// Canonical forms, neighbours, removal of weak chains without a law, the law of the text and
// the default law, in this order.
void gesetzeErgaenzen(std::vector<Chain>& ketten, const Zeichentext& zeichen);

// The first known law in the text: the first capitalised run of letters and digits that does
// not continue a word and that names a known law.
std::optional<std::string> erstesGesetzImText(const Zeichentext& zeichen);

}  // namespace citations::NormParser
