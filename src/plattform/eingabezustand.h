#pragma once
// Which modifier keys and mouse buttons are held right now, whichever window is in front.

#include <cstdint>

namespace plattform {

struct Eingabestand {
    // X11's modifier bits. Caps Lock and Num Lock are locks that stay on for hours, so their bits
    // never show here; AltGr is Mod5 on German keyboards and therefore never plain Alt.
    static constexpr std::uint16_t umschalt = 0x01;
    static constexpr std::uint16_t strg = 0x04;
    static constexpr std::uint16_t alt = 0x08;  // Mod1
    static constexpr std::uint16_t mod3 = 0x20;
    static constexpr std::uint16_t super = 0x40;  // Mod4
    static constexpr std::uint16_t altGr = 0x80;  // Mod5

    std::uint16_t modifikatoren = 0;
    // Buttons 1 to 3; 4 and 5 are wheel steps and are never held.
    bool knopfGedrueckt = false;

    bool altAllein() const { return modifikatoren == alt; }
    bool operator==(const Eingabestand&) const = default;
};

class Eingabezustand {
public:
    virtual ~Eingabezustand() = default;
    // Nothing held when there is no display to ask.
    virtual Eingabestand abfragen() = 0;
};

}  // namespace plattform
