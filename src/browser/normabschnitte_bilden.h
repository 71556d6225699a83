#pragma once
// How the reading pane receives a norm: its wording with the footnotes placed into it, in
// sections of 60 lines when it is very long, so that a long norm does not lay out at once.

#include <cstddef>
#include <string_view>
#include <vector>

#include "normtext/fussnoten.h"

namespace browser {

// The sections of the wording with the norm's footnotes; amendment notes are left out (the pane
// shows them beside the norm, not in its text). One section unless the wording is long.
std::vector<normtext::Fussnoten::Verortung> normAbschnitte(std::string_view inhalt,
                                                           const std::vector<normtext::Fussnoten::Eintrag>& fussnoten);

// The number of lines of the wording, shown on the expander of a long norm; 1 for no text.
std::size_t zeilenzahl(std::string_view inhalt);

}  // namespace browser
