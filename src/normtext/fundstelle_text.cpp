/*
 * Builds the copied text from trimmed parts, each separator being added only when a non-blank part
 * follows it. The wording itself is picked from an extraction result by wortlaut.
 */
#include "normtext/fundstelle_text.h"

#include "basis/leerraum.h"
#include "basis/text.h"

namespace normtext::FundstelleText {

std::string kopfzeile(std::string_view label, std::string_view titel) {
    std::string out(basis::blanksTrimmen(label));
    std::string_view t = basis::blanksTrimmen(titel);
    if (!t.empty()) out += " – " + std::string(t);
    return out;
}

std::string mitWortlaut(std::string_view label, std::string_view titel, std::string_view wortlaut) {
    std::string out = kopfzeile(label, titel);
    std::string w = basis::trimmen(wortlaut);
    // A blank wording leaves just the heading, without trailing empty lines.
    if (!w.empty()) out += "\n\n" + w;
    return out;
}

std::string wortlaut(const AbsatzExtractor::ExtractionResult& auszug) {
    // Highlighted paragraphs win and are all joined, whereas of the others only the first is
    // taken.
    if (!auszug.hervorgehoben.empty()) {
        std::string out;
        for (std::size_t i = 0; i < auszug.hervorgehoben.size(); ++i) {
            if (i > 0) out += "\n\n";
            out += auszug.hervorgehoben[i].fullText;
        }
        return out;
    }
    if (!auszug.others.empty()) return auszug.others.front().fullText;
    return auszug.fullText;
}

}  // namespace normtext::FundstelleText
