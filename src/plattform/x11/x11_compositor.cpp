#include "plattform/x11/x11_compositor.h"

// clang-format off
// Qt's headers must come before Xlib's, whose macros (Status, Bool) break them.
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <xcb/xcb.h>
// clang-format on

#include <cstdlib>
#include <memory>
#include <string>

namespace plattform::x11 {

bool compositorLaeuft() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!app || !app->connection() || !app->display()) return false;
    xcb_connection_t* c = app->connection();
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(app->display()));
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.c_str()), nullptr), &std::free);
    if (!atom) return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> besitzer(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr), &std::free);
    return besitzer && besitzer->owner != XCB_NONE;
}

}  // namespace plattform::x11
