#pragma once
// The outline tree of the open law, built from its flat outline, and the ways through it.

#include <optional>
#include <vector>

#include "browser/zweig.h"

namespace browser {

// Groups nest by their level: a group closes every open group of its level or deeper; norms hang
// below the innermost open group (at the top before the first group) and never get children.
// Every group with children gets the range label of the norms below it.
std::vector<ZweigZeiger> baumBauen(const std::vector<library::Gesetzesverzeichnis::Eintrag>& eintraege);

// The nodes and everything below them, in pre-order.
std::vector<ZweigZeiger> alleZweige(const std::vector<ZweigZeiger>& zweige);

// The entries of all norms below the node, in outline order.
std::vector<library::Gesetzesverzeichnis::Eintrag> normenUnter(const Zweig& zweig);

// The ids of the groups above the entry, outermost first ([] for a top-level entry); nothing when
// no node has the id.
std::optional<std::vector<long long>> pfadZu(long long id, const std::vector<ZweigZeiger>& zweige);

}  // namespace browser
