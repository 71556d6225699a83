#pragma once
// The server's modifier mapping: which keycodes are modifier keys, and which modifier bit Num Lock
// sets (it is not always Mod2).

#include <bitset>
#include <cstdint>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace plattform::x11 {

struct Modifikatorbelegung {
    std::bitset<256> tasten;
    std::uint16_t numLock = 0;
};

// Empty when the server does not answer.
Modifikatorbelegung modifikatorbelegungLesen(xcb_connection_t* verbindung, _XCBKeySymbols* symbole);

}  // namespace plattform::x11
