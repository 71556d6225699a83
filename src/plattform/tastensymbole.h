#pragma once
// The stored shortcuts keep the other desktop's virtual key codes; this desktop names keys by X11
// key symbols. One table serves both directions.

#include <cstdint>
#include <optional>

namespace plattform {

// The key symbol of a virtual key code: letters, digits, punctuation and the named keys of the
// shortcut recorder (space, return, tab, delete, forward delete, escape, arrows, F1 to F12).
std::optional<std::uint32_t> tastensymbol(std::uint32_t tastencode);

// The virtual key code of a key symbol of the table; letters in either case give the letter's key.
std::optional<std::uint32_t> tastencode(std::uint32_t symbol);

}  // namespace plattform
