#pragma once
// The history of laws is shared with the law browser, so it lives in the library; the lookup side
// keeps using it under its own namespace.

#include "library/verlauf.h"

namespace scanner {

using library::Verlauf;
using library::verlaufDekodieren;
using library::verlaufKodieren;

}  // namespace scanner
