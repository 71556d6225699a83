#pragma once
// System-wide key grabs. Keys are given as the stored shortcuts hold them: the virtual key code of
// the other desktop and its modifier mask (command 0x100, shift 0x200, option 0x800, control 0x1000).

#include <cstdint>
#include <functional>

#include "plattform/anmeldung.h"

namespace plattform {

class Tastengriffe {
public:
    // The status of a refused grab.
    static constexpr int belegt = 10;            // held by another client, or already by us
    static constexpr int unbekannteTaste = 2;    // the key is not in the table or not in the keymap
    static constexpr int keinTastenserver = 17;  // there is no X11 display to grab on

    virtual ~Tastengriffe() = default;
    // Grabs the key under the identifier; 0, or the status of the refusal.
    virtual int greifen(std::uint32_t kennung, std::uint32_t tastencode, std::uint32_t modifikatoren) = 0;
    // Releases the grab of the identifier; an unknown identifier is ignored.
    virtual void loesen(std::uint32_t kennung) = 0;
    // The receiver of presses, called on the main thread after the key event has been handled, for
    // as long as the handle lives; it replaces the one before.
    [[nodiscard]] virtual Anmeldung empfaengerSetzen(std::function<void(std::uint32_t kennung)> empfaenger) = 0;
};

}  // namespace plattform
