#pragma once
// Norms, or single paragraphs, that have no wording in the library get an editorial note in
// italics, "[Anm. Tessaluma: …]", so that the reader sees why nothing stands there.

#include "normtext/stiltext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace normtext::Lueckenhinweis {

inline constexpr std::array<std::string_view, 6> statuswoerter = {"weggefallen", "aufgehoben", "entfallen",
                                                                   "gestrichen",  "vollzogen",  "frei"};

// Empty, an ellipsis, or only dashes, blanks and tabs (after trimming).
bool istLeer(std::string_view text);

// The styled text with the notes inserted, or unchanged. `wortlaut` is the norm's plain wording
// where the caller has it; otherwise the characters of the styled text stand for it. A note
// that is already there is recognised, so applying this twice changes nothing.
StilText ergaenzen(const StilText& text, const std::optional<std::string>& wortlaut, std::string_view gesetz,
                   std::string_view quelle, std::string_view paragraph, std::string_view titel);

}  // namespace normtext::Lueckenhinweis
