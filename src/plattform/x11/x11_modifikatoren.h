#pragma once
// X11 grabs take their own modifier bits where the stored shortcuts keep the other desktop's mask.

#include <cstdint>

namespace plattform::x11 {

// command → Control, control → Super (Mod4), option → Alt (Mod1), shift → Shift.
std::uint16_t x11Modifikatoren(std::uint32_t modifikatoren);

}  // namespace plattform::x11
