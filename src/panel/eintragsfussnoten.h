#pragma once
// How the footnotes of the shown version of an entry are spread over its view: amendment notes
// to their button, notes naming a paragraph into that paragraph, the rest as lines below the
// text. No note may vanish: a note naming only a sentence, or a paragraph mark that no
// paragraph of the text carries, becomes a line as well.

#include <string>
#include <vector>

#include "normtext/absatz_extractor.h"
#include "normtext/fussnoten.h"

namespace panel {

struct Eintragsfussnoten {
    std::vector<std::string> aenderungsnachweise;      // their texts, in order
    std::vector<normtext::Fussnoten::Eintrag> andere;  // every other note, in order
    // For a text with numbered paragraphs: the hints shown as lines below it. A text without
    // numbered paragraphs takes the hints its wording has no place for instead.
    std::vector<std::string> zeilen;
};

Eintragsfussnoten eintragsfussnoten(const normtext::AbsatzExtractor::ExtractionResult& extraction,
                                    const std::vector<normtext::Fussnoten::Eintrag>& fussnoten);

// The same paragraph mark, upper or lower case („2A“ names paragraph (2a)).
bool gleicheBezeichnung(const std::string& a, const std::string& b);

}  // namespace panel
