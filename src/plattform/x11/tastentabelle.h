#pragma once
// The stored shortcuts keep the other desktop's virtual key codes and modifier masks; X11 grabs
// take key symbols and its own modifier bits.

#include <cstdint>
#include <optional>

namespace plattform::x11 {

// The key symbol of a virtual key code: letters, digits, punctuation and the named keys of the
// shortcut recorder (space, return, tab, delete, forward delete, escape, arrows, F1 to F12).
std::optional<std::uint32_t> tastensymbol(std::uint32_t tastencode);

// command → Control, control → Super (Mod4), option → Alt (Mod1), shift → Shift.
std::uint16_t x11Modifikatoren(std::uint32_t modifikatoren);

}  // namespace plattform::x11
