/*
 * Asks the X server for its modifier mapping, waits for the reply, and gathers from it the set of
 * modifier keycodes and the mask bit that Num Lock sets.
 */
#include "plattform/x11/modifikatorbelegung.h"

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace plattform::x11 {

Modifikatorbelegung modifikatorbelegungLesen(xcb_connection_t* verbindung, _XCBKeySymbols* symbole) {
    Modifikatorbelegung b;
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> belegung(
        xcb_get_modifier_mapping_reply(verbindung, xcb_get_modifier_mapping(verbindung), nullptr), &std::free);
    if (!belegung) return b;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(belegung.get());
    const int jeModifikator = belegung->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
        for (int i = 0; i < jeModifikator; ++i) {
            // The keycodes lie in eight rows of equal length, one per modifier bit: with 4 per
            // row, row 4 (Mod2) starts at index 16, and Num Lock found there gives 1 << 4 = 0x10.
            const xcb_keycode_t code = codes[mod * jeModifikator + i];
            // Rows are padded with 0 where a modifier has fewer keys.
            if (code == XCB_NO_SYMBOL) continue;
            b.tasten.set(code);
            if (xcb_key_symbols_get_keysym(symbole, code, 0) == XK_Num_Lock)
                b.numLock = static_cast<std::uint16_t>(1u << mod);
        }
    return b;
}

}  // namespace plattform::x11
