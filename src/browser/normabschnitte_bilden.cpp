/*
 * Prepares a norm's wording for display by sorting out amendment notes, placing the other
 * footnotes and dividing the result into sections.
 */
#include "browser/normabschnitte_bilden.h"

#include <algorithm>

#include "normtext/normabschnitte.h"

namespace browser {

std::vector<normtext::Fussnoten::Verortung> normAbschnitte(std::string_view inhalt,
                                                           const std::vector<normtext::Fussnoten::Eintrag>& fussnoten) {
    // Separated before the placing, so that amendment notes appear neither within the wording nor
    // at its end.
    const auto behalten = normtext::Fussnoten::aenderungsnachweiseTrennen(fussnoten).first;
    const auto verortet = normtext::Fussnoten::fussnotenVerorten(inhalt, behalten);
    return normtext::Normabschnitte::aufteilen(verortet.stuecke, verortet.amEnde);
}

std::size_t zeilenzahl(std::string_view inhalt) {
    // Counts line breaks plus one: "a\nb" gives 2, and so does "a\n".
    return 1 + static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.end(), '\n'));
}

}  // namespace browser
