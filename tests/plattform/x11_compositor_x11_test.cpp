/*
 * Checks that a compositor is detected by the owner of a selection, which a second X connection
 * takes during the test.
 */
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "plattform/x11/x11_compositor.h"
#include "plattform/xtest/xtest_eingabe.h"

namespace plattform::x11 {
namespace {

TEST(X11Compositor, SeenWhileAClientOwnsTheCompositingSelection) {
    EXPECT_FALSE(compositorLaeuft());

    testhilfe::XTestEingabe anderer;
    auto* c = anderer.verbindung();
    const char* name = "_NET_WM_CM_S0";
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    ASSERT_NE(atom, nullptr);
    const xcb_window_t fenster = xcb_generate_id(c);
    // An unmapped one-pixel window is enough to own a selection.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, anderer.wurzel(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, fenster, atom->atom, XCB_CURRENT_TIME);
    // Requests are buffered on this connection, so they must reach the server before
    // compositorLaeuft asks.
    anderer.abgleichen();
    std::free(atom);
    EXPECT_TRUE(compositorLaeuft());
}

}  // namespace
}  // namespace plattform::x11
