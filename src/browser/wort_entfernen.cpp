/*
 * Deletes a word from a text with one regular expression, whose lookarounds demand that neither
 * neighbour is a letter or digit.
 */
#include "browser/wort_entfernen.h"

#include "basis/regex.h"

namespace browser {

std::string wortEntfernen(std::string_view text, std::string_view wort) {
    if (wort.empty()) return std::string(text);
    const basis::Regex muster("(?<![\\p{L}\\p{N}])" + basis::Regex::maskieren(wort) + "(?![\\p{L}\\p{N}])",
                              basis::Regex::ohneGrossKlein);
    return muster.ersetzen(text, "");
}

}  // namespace browser
