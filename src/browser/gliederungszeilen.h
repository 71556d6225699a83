#pragma once
// The rows the outline sidebar shows: the expanded part of the tree, or, while a filter is typed,
// every node that matches with everything below it.

#include <set>
#include <string_view>
#include <vector>

#include "browser/zweig.h"

namespace browser {

// Every top-level node, and the children of each expanded group, recursively.
std::vector<ZweigZeiger> aufgeklappteZeilen(const std::vector<ZweigZeiger>& baum,
                                            const std::set<long long>& aufgeklappt);

// `suche` is already trimmed and lower-cased. A group matches on its title, heading or range
// label, a norm on its designation or title; a match brings all below it along, expanded or not,
// and a norm that matches shows without its groups.
std::vector<ZweigZeiger> gefilterteZeilen(const std::vector<ZweigZeiger>& baum, std::string_view suche);

// The rows for the filter as typed: blanks and tabs around it do not count, nor does case; a
// filter of nothing else shows the expanded tree.
std::vector<ZweigZeiger> sichtbareZeilen(const std::vector<ZweigZeiger>& baum, std::string_view filter,
                                         const std::set<long long>& aufgeklappt);

}  // namespace browser
