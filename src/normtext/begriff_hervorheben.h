#pragma once
// The law browser marks every occurrence of its word-search term in the wording it shows.

#include "normtext/stiltext.h"

#include <string_view>

namespace normtext {

// The piece as styled text in which each occurrence of the term, found without regard to
// case, is tinted. The term is trimmed of blanks and tabs first; below 2 characters nothing
// is marked.
StilText begriffHervorheben(std::string_view stueck, std::string_view begriff);

}  // namespace normtext
