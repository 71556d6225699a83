#pragma once
// Findings printed readably in failed expectations.

#include <ostream>

#include "tooling/pruefung/befund.h"

namespace tooling::Bestandspruefung {

inline void PrintTo(const Befund& befund, std::ostream* aus) {
    *aus << "(" << befund.name << ", " << (befund.inOrdnung ? "in Ordnung" : "nicht in Ordnung") << ", \""
         << befund.meldung << "\")";
}

}  // namespace tooling::Bestandspruefung
