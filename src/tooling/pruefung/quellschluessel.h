#pragma once
// The key of a law across sources: source code, U+0001, law name. Federal law has the empty
// code, so its keys begin with U+0001 and sort before those of every other source.

#include <string>
#include <string_view>

namespace tooling {

std::string quellschluessel(std::string_view quelle, std::string_view gesetz);

}  // namespace tooling
