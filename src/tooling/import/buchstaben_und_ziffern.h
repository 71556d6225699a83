#pragma once

#include <string>
#include <string_view>

namespace tooling {

// The comparison key of a law's long name: lower case, with every character dropped that is
// neither a letter nor a number, so blanks, punctuation and case do not tell two names apart.
std::string buchstabenUndZiffern(std::string_view text);

}  // namespace tooling
