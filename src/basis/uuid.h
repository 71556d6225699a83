#pragma once

#include <string>

namespace basis {

// A fresh random (version 4) UUID in upper-case text form with dashes.
std::string neueUuid();

}  // namespace basis
