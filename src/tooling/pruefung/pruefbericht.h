#pragma once
// The findings of the consistency check as the driver prints them: one line per finding.

#include <ostream>

#include "tooling/pruefung/bestandspruefung.h"

namespace tooling {

// "✓ Unversehrtheit: ok", "✗ Zahlen: lbw: 0 statt 30".
void befundeAusgeben(const Bestandspruefung::Ergebnis& ergebnis, std::ostream& aus);

}  // namespace tooling
