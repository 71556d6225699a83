#pragma once
// The real test library with a stored state, as a collection built in March 2026 carries it: the
// norm counts are the library's own.

#include <string>

namespace app {

const std::string& bibliothekMitStand();

}  // namespace app
