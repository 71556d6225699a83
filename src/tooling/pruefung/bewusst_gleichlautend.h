#pragma once
// Laws that share their wording legitimately and are no duplicates of each other.

#include <set>
#include <string>

namespace tooling::Bestandspruefung {

// Source code, U+0001 and the law's abbreviation as stored; seven pairs.
const std::set<std::string>& bewusstGleichlautend();
// The same keys folded as a whole, built once on first use.
const std::set<std::string>& bewusstGleichlautendGefaltet();

}  // namespace tooling::Bestandspruefung
