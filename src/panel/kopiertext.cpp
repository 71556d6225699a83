/*
 * Builds the clipboard text of an entry from the same version that the index selects for display.
 */
#include "panel/kopiertext.h"

#include "normtext/fundstelle_text.h"
#include "normtext/lueckenhinweis.h"
#include "panel/gezeigte_fassung.h"

namespace panel {

std::string kopiertext(const NormEntry& entry, std::int64_t gewaehlt) {
    // Title and extraction are set whether or not the entry has versions, so both pointers can be
    // dereferenced below without a check.
    const auto g = gezeigteFassung(entry, gewaehlt);
    const normtext::StilText wortlaut(normtext::FundstelleText::wortlaut(*g.extraction));
    const auto ergaenzt =
        normtext::Lueckenhinweis::ergaenzen(wortlaut, std::nullopt, entry.kuerzel, g.quelle, entry.paragraph, *g.titel);
    return normtext::FundstelleText::mitWortlaut(entry.label, *g.titel, ergaenzt.reinerText());
}

}  // namespace panel
