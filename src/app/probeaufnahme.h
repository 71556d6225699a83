#pragma once
// The guide's test capture: 2 × 2 points at the top-left corner of the main screen, read through
// the magnifier's own capture and thrown away. GUI thread.

#include "plattform/bildschirmaufnahme.h"

namespace app {

// True when the capture gave a picture; false without screens and for every failure.
bool probeaufnahme(plattform::Bildschirmaufnahme& aufnahme);

}  // namespace app
