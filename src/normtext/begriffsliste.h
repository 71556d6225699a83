#pragma once
// The terms of a running-text enumeration („Dazu gehören Messer, Äxte und Keulen.“), which a
// citation counts as numbers, variants or alternatives when the wording sets no list lines.

#include "normtext/zeichenbereich.h"
#include "normtext/zeichenliste.h"

#include <vector>

namespace normtext::Begriffsliste {

// The terms of a stretch in text order, as ranges of the character list it was cut from.
// They begin after the first defining phrase (" gehören ", " sind ", …; earlier in that list
// wins over earlier in the text), or at the start when there is none, and are cut at commas
// and at the last "und" or "oder" of each piece.
std::vector<Zeichenbereich> begriffe(const Ausschnitt& umfang);

}  // namespace normtext::Begriffsliste
