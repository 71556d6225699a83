#pragma once
// The text the result panel's copy button puts on the clipboard: a heading of label and
// title, a blank line, the wording of the cited paragraphs.

#include "normtext/absatz_extractor.h"

#include <string>
#include <string_view>

namespace normtext::FundstelleText {

// „§ 823 BGB – Schadensersatzpflicht“; the label alone when the title is empty.
std::string kopfzeile(std::string_view label, std::string_view titel);
std::string mitWortlaut(std::string_view label, std::string_view titel, std::string_view wortlaut);
// The cited paragraphs, else the first other paragraph, else the whole text.
std::string wortlaut(const AbsatzExtractor::ExtractionResult& auszug);

}  // namespace normtext::FundstelleText
