#include "plattform/x11/x11_bildschirmaufnahme.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

namespace plattform::x11 {

void X11Bildschirmaufnahme::abgleichen() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = app ? app->connection() : nullptr;
    if (!c) return;
    // A request with a reply flushes what Qt queued before it (the unmaps) and comes back only
    // after the server has handled all of it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace plattform::x11
