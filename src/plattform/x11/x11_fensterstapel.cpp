/*
 * Builds a list of the visible top-level windows, frontmost first, with frame, process, level and
 * opacity. fenster walks the root window's children and lets stapelKlient find the program's
 * window inside a frame; process and state are then read from that client, the rectangle from the
 * outer window. The answers come from separate round trips, and a window can vanish between two of
 * them, so the helpers turn a missing reply into an empty value.
 */
#include "plattform/x11/x11_fensterstapel.h"

// clang-format off
// Qt's headers must come before xcb's.
#include <QGuiApplication>
#include <xcb/xcb.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace plattform::x11 {

namespace {

template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

// xcb hands out replies allocated with malloc, so they go back through free; a null reply is
// allowed.
template <typename T>
Antwort<T> stapelAntwort(T* roh) {
    return Antwort<T>(roh, &std::free);
}

// Asks only for atoms that already exist (the 1): if nobody has created the name, no window can
// carry the property, and XCB_ATOM_NONE makes the readers below skip the request.
xcb_atom_t stapelAtom(xcb_connection_t* c, std::string_view name) {
    auto a = stapelAntwort(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(name.size()), name.data()), nullptr));
    return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Stapelatome {
    xcb_atom_t wmZustand = XCB_ATOM_NONE;
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t zustand = XCB_ATOM_NONE;
    xcb_atom_t oben = XCB_ATOM_NONE;
    xcb_atom_t deckkraft = XCB_ATOM_NONE;
};

// The 32-bit values of a property, empty when the window has none.
std::vector<std::uint32_t> stapelWerte(xcb_connection_t* c, xcb_window_t f, xcb_atom_t eigenschaft, xcb_atom_t typ) {
    if (eigenschaft == XCB_ATOM_NONE) return {};
    // The 64 counts 32-bit units, so at most 64 values come back; the value length below is in
    // bytes, 8 bytes giving 2 values.
    auto a = stapelAntwort(xcb_get_property_reply(c, xcb_get_property(c, 0, f, eigenschaft, typ, 0, 64), nullptr));
    if (!a || a->format != 32) return {};
    const auto* werte = static_cast<const std::uint32_t*>(xcb_get_property_value(a.get()));
    return {werte, werte + xcb_get_property_value_length(a.get()) / 4};
}

bool stapelHat(xcb_connection_t* c, xcb_window_t f, xcb_atom_t eigenschaft) {
    if (eigenschaft == XCB_ATOM_NONE) return false;
    // A length of 0 fetches no data; the type alone tells whether the property exists.
    auto a = stapelAntwort(xcb_get_property_reply(c, xcb_get_property(c, 0, f, eigenschaft, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    return a && a->type != XCB_ATOM_NONE;
}

bool stapelIstKlient(xcb_connection_t* c, xcb_window_t f, const Stapelatome& atome) {
    return stapelHat(c, f, atome.wmZustand) || stapelHat(c, f, atome.pid);
}

// The program's own window: the window itself, or under a window manager the child of its frame
// that the manager looks after. Absent for a frame without one.
std::optional<xcb_window_t> stapelKlient(xcb_connection_t* c, xcb_window_t f, const Stapelatome& atome) {
    if (stapelIstKlient(c, f, atome)) return f;
    auto baum = stapelAntwort(xcb_query_tree_reply(c, xcb_query_tree(c, f), nullptr));
    if (!baum) return std::nullopt;
    const xcb_window_t* kinder = xcb_query_tree_children(baum.get());
    // Only the direct children are searched, and the first match ends the search.
    for (int i = 0; i < xcb_query_tree_children_length(baum.get()); ++i)
        if (stapelIstKlient(c, kinder[i], atome)) return kinder[i];
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<Stapelfenster>> X11Fensterstapel::fenster() const {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = app ? app->connection() : nullptr;
    if (!c) return std::nullopt;
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!schirm) return std::nullopt;
    auto baum = stapelAntwort(xcb_query_tree_reply(c, xcb_query_tree(c, schirm->root), nullptr));
    if (!baum) return std::nullopt;
    const Stapelatome atome{stapelAtom(c, "WM_STATE"), stapelAtom(c, "_NET_WM_PID"), stapelAtom(c, "_NET_WM_STATE"),
                            stapelAtom(c, "_NET_WM_STATE_ABOVE"), stapelAtom(c, "_NET_WM_WINDOW_OPACITY")};

    const xcb_window_t* kinder = xcb_query_tree_children(baum.get());
    const int anzahl = xcb_query_tree_children_length(baum.get());
    std::vector<Stapelfenster> liste;
    // The tree lists the children bottom to top.
    for (int i = anzahl - 1; i >= 0; --i) {
        const xcb_window_t f = kinder[i];
        auto merkmale = stapelAntwort(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, f), nullptr));
        // An input-only window draws nothing and an unmapped one covers nothing; a window
        // destroyed since the tree was read gives no reply.
        if (!merkmale || merkmale->map_state != XCB_MAP_STATE_VIEWABLE || merkmale->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        auto lage = stapelAntwort(xcb_get_geometry_reply(c, xcb_get_geometry(c, f), nullptr));
        if (!lage) continue;
        Stapelfenster eintrag;
        eintrag.nummer = f;
        // X gives the outer corner but the size without the border: 800 wide with a border of 1
        // makes 802.
        eintrag.rahmen = QRect(lage->x, lage->y, lage->width + 2 * lage->border_width, lage->height + 2 * lage->border_width);
        // A frame hands over to its client; a window without one that bypasses the window
        // manager is a menu or tool tip.
        const auto gefunden = stapelKlient(c, f, atome);
        const xcb_window_t klient = gefunden.value_or(f);
        if (const auto pid = stapelWerte(c, klient, atome.pid, XCB_ATOM_CARDINAL); !pid.empty()) eintrag.prozess = pid[0];
        const auto zustand = stapelWerte(c, klient, atome.zustand, XCB_ATOM_ATOM);
        // klient == f also holds when no client was found; a window that fits neither branch keeps
        // the default level.
        if (merkmale->override_redirect && klient == f)
            eintrag.ebene = 101;
        else if (atome.oben != XCB_ATOM_NONE && std::find(zustand.begin(), zustand.end(), atome.oben) != zustand.end())
            eintrag.ebene = 3;
        // The client's own value comes first and the frame's is the fallback; 0x7fffffff comes out
        // as about 0.5, and with neither the default stays.
        auto d = stapelWerte(c, klient, atome.deckkraft, XCB_ATOM_CARDINAL);
        if (d.empty() && klient != f) d = stapelWerte(c, f, atome.deckkraft, XCB_ATOM_CARDINAL);
        if (!d.empty())
            eintrag.deckkraft = double(d[0]) / 0xffffffffu;
        liste.push_back(eintrag);
    }
    return liste;
}

}  // namespace plattform::x11
