#pragma once
// A norm text with placed footnotes as styled text: each piece followed by its hints, set
// inline as " [Fußnote: …]" in a smaller font. The notes without a place are left to the caller.

#include "normtext/fussnoten.h"
#include "normtext/stiltext.h"
#include "normtext/zeichenbereich.h"

#include <functional>
#include <optional>
#include <string_view>

namespace normtext::Fussnoten {

// A hint is set at this factor of the caller's font size.
inline constexpr double hinweisFaktor = 0.82;

using StueckStil = std::function<StilText(std::string_view stueck)>;
using LaufStil = std::function<StilText(std::string_view lauf, bool imZitat)>;

// Every piece styled by the caller (the law browser marks its search term), then its hints.
StilText dokumenttext(const Verortung& verortung, const StueckStil& stueckStil, double groesse);

// One paragraph with the cited range set apart: semibold emphasis red inside, regular ink
// outside, serif at 13 points; `groesse` scales only the hints.
StilText absatztext(const Verortung& verortung, std::optional<Zeichenbereich> zitiert, std::string_view absatztext,
                    double groesse);
// The same cuts, each run styled by the caller.
StilText absatztextGesetzt(const Verortung& verortung, std::optional<Zeichenbereich> zitiert,
                           std::string_view absatztext, double groesse, const LaufStil& laufStil);

}  // namespace normtext::Fussnoten
