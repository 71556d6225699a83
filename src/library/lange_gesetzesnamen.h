#pragma once
// Laws cited by their full name ("des Bürgerlichen Gesetzbuchs") instead of their abbreviation.

#include <functional>
#include <map>
#include <string>

namespace library {

// The law register's table of long names, kept apart from the register because only the
// citation parser reads it.
// Long name in lower case, with its umlauts, ß and hyphens as written → official abbreviation.
// Built once on first use; safe to read from any thread.
const std::map<std::string, std::string, std::less<>>& langnamen();

}  // namespace library
