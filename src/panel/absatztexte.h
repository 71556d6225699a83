#pragma once
// The styled texts of a result entry's wording: a paragraph with its footnote hints inline, a
// cited paragraph with the cited part set apart, and a norm without numbered paragraphs as one
// text. Links to the norms they cite are set on all of them. The last few texts are kept, since
// the panel builds each entry twice in a row (to measure it and to show it).

#include <string>
#include <vector>

#include "normtext/absatz_extractor.h"
#include "normtext/fussnoten.h"
#include "normtext/normsatz.h"
#include "normtext/stiltext.h"
#include "panel/stellenangabe.h"

namespace panel {

// What the texts of one entry share: where links and gap notes point, and the notes to place.
struct Textumfeld {
    std::string gesetz;
    std::string quelle;
    std::string paragraph;
    std::vector<normtext::Fussnoten::Eintrag> fussnoten;  // without the amendment notes
    bool operator==(const Textumfeld&) const = default;
};

// The notes naming this paragraph (case does not matter), placed into its wording.
normtext::Fussnoten::Verortung verortung(const normtext::AbsatzExtractor::Absatz& absatz, const Textumfeld& umfeld);

// The paragraph at size `groesse`, its hints inline, those without a place at its end.
normtext::StilText absatzText(const normtext::AbsatzExtractor::Absatz& absatz, double groesse,
                              const Textumfeld& umfeld);

// The wording before the first numbered paragraph, at size `groesse`, with its links.
normtext::StilText vorspannText(const std::string& text, double groesse, const Textumfeld& umfeld);

// A paragraph that is not cited, with the gap note where it has no wording.
normtext::StilText andererAbsatzText(const normtext::AbsatzExtractor::Absatz& absatz, double groesse,
                                     const Textumfeld& umfeld);

// A cited paragraph: the cited part semibold in the emphasis colour, the rest in paragraph ink.
normtext::StilText hervorgehobenerText(const normtext::AbsatzExtractor::Absatz& absatz, const Unterteile& teile,
                                       const Textumfeld& umfeld);

// A norm without numbered paragraphs with the entry's notes placed into it; the notes without a
// place are not part of it.
normtext::StilText ungegliederterText(const std::string& fullText, const Unterteile& teile, const std::string& titel,
                                      const Textumfeld& umfeld);

// The pieces a styled text is typeset in (see normtext/normsatz.h).
std::vector<normtext::Normsatz::Stueck> satzstuecke(const normtext::StilText& text);

}  // namespace panel
