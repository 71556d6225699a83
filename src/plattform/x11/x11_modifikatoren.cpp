/*
 * Tests four mask bits one by one and drops the rest: 0x300 gives Control plus Shift.
 */
#include "plattform/x11/x11_modifikatoren.h"

#include <xcb/xproto.h>

namespace plattform::x11 {

std::uint16_t x11Modifikatoren(std::uint32_t m) {
    std::uint16_t x = 0;
    if (m & 0x100) x |= XCB_MOD_MASK_CONTROL;
    if (m & 0x200) x |= XCB_MOD_MASK_SHIFT;
    if (m & 0x800) x |= XCB_MOD_MASK_1;
    if (m & 0x1000) x |= XCB_MOD_MASK_4;
    return x;
}

}  // namespace plattform::x11
