/*
 * Translates between stored virtual key codes and X11 key symbols, in both directions. The pairs
 * are written down once, in `symbole`; `codes` is the same table turned round, built from it on
 * first use, so a key added to the first is known to both lookups. Both tables stay unchanged
 * afterwards.
 */
#include "plattform/tastensymbole.h"

#include <X11/keysym.h>

#include <map>

namespace plattform {

namespace {

// Each symbol may stand here only once, or the way back from symbol to code would be ambiguous.
// Symbols are the unshifted ones, letters in lower case.
const std::map<std::uint32_t, std::uint32_t>& symbole() {
    static const std::map<std::uint32_t, std::uint32_t> tabelle = {
        // letters
        {0, XK_a},
        {11, XK_b},
        {8, XK_c},
        {2, XK_d},
        {14, XK_e},
        {3, XK_f},
        {5, XK_g},
        {4, XK_h},
        {34, XK_i},
        {38, XK_j},
        {40, XK_k},
        {37, XK_l},
        {46, XK_m},
        {45, XK_n},
        {31, XK_o},
        {35, XK_p},
        {12, XK_q},
        {15, XK_r},
        {1, XK_s},
        {17, XK_t},
        {32, XK_u},
        {9, XK_v},
        {13, XK_w},
        {7, XK_x},
        {16, XK_y},
        {6, XK_z},
        // digits
        {29, XK_0},
        {18, XK_1},
        {19, XK_2},
        {20, XK_3},
        {21, XK_4},
        {23, XK_5},
        {22, XK_6},
        {26, XK_7},
        {28, XK_8},
        {25, XK_9},
        // punctuation
        {24, XK_equal},
        {27, XK_minus},
        {30, XK_bracketright},
        {33, XK_bracketleft},
        {39, XK_apostrophe},
        {41, XK_semicolon},
        {42, XK_backslash},
        {43, XK_comma},
        {44, XK_slash},
        {47, XK_period},
        {50, XK_grave},
        // named keys
        {49, XK_space},
        {36, XK_Return},
        {48, XK_Tab},
        {51, XK_BackSpace},
        {117, XK_Delete},
        {53, XK_Escape},
        {123, XK_Left},
        {124, XK_Right},
        {126, XK_Up},
        {125, XK_Down},
        {122, XK_F1},
        {120, XK_F2},
        {99, XK_F3},
        {118, XK_F4},
        {96, XK_F5},
        {97, XK_F6},
        {98, XK_F7},
        {100, XK_F8},
        {101, XK_F9},
        {109, XK_F10},
        {103, XK_F11},
        {111, XK_F12},
    };
    return tabelle;
}

const std::map<std::uint32_t, std::uint32_t>& codes() {
    static const std::map<std::uint32_t, std::uint32_t> tabelle = [] {
        std::map<std::uint32_t, std::uint32_t> r;
        // `emplace` keeps the first entry, so of two codes with one symbol the lower would win, as
        // the map is walked in ascending order of code.
        for (const auto& [code, symbol] : symbole()) r.emplace(symbol, code);
        return r;
    }();
    return tabelle;
}

}  // namespace

// A missing key is an empty optional and not 0, because 0 is itself a valid code, that of the
// letter a.
std::optional<std::uint32_t> tastensymbol(std::uint32_t tastencode) {
    auto it = symbole().find(tastencode);
    if (it == symbole().end()) return std::nullopt;
    return it->second;
}

// Only letters are folded to their unshifted form: `XK_A` (0x41) becomes `XK_a` (0x61) and gives
// code 0. Other shifted symbols, such as the exclamation mark over the 1, are not in the table and
// give nothing, so callers need the key's unshifted symbol.
std::optional<std::uint32_t> tastencode(std::uint32_t symbol) {
    // Shift or Caps Lock turn the symbol of a letter key into the capital.
    if (symbol >= XK_A && symbol <= XK_Z) symbol += XK_a - XK_A;
    auto it = codes().find(symbol);
    if (it == codes().end()) return std::nullopt;
    return it->second;
}

}  // namespace plattform
