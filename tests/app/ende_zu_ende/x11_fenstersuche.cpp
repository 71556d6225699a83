/*
 * Finds a program's windows by asking the X server itself, without help from the toolkit that made
 * them. Small queries fetch one fact about one window, and the searches combine them while walking
 * the window tree from the root or from a given container. Each query is a round trip, and windows
 * can vanish between two of them, so a missing reply counts as "no such window" or an empty value
 * and the search goes on. Results pair the client window with its own rectangle and that of its
 * frame.
 */
#include "app/ende_zu_ende/x11_fenstersuche.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace ende_zu_ende {

namespace {

// XCB hands out replies allocated with malloc, which the receiver must free; this deleter lets
// every early return do so.
struct XcbFrei {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbAntwort = std::unique_ptr<T, XcbFrei>;

}  // namespace

// The root is that of the server's first screen. The connection is kept as a pointer and used by
// every query, so it must outlive this object.
X11Fenstersuche::X11Fenstersuche(xcb_connection_t* verbindung)
    : verbindung_(verbindung), wurzel_(xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root) {}

xcb_atom_t X11Fenstersuche::atom(const char* name) const {
    XcbAntwort<xcb_intern_atom_reply_t> antwort(xcb_intern_atom_reply(
        verbindung_, xcb_intern_atom(verbindung_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_window_t> X11Fenstersuche::kinder(xcb_window_t fenster) const {
    XcbAntwort<xcb_query_tree_reply_t> baum(
        xcb_query_tree_reply(verbindung_, xcb_query_tree(verbindung_, fenster), nullptr));
    // No reply means the window is gone by now; it then has no children.
    if (!baum) return {};
    const auto* anfang = xcb_query_tree_children(baum.get());
    return {anfang, anfang + xcb_query_tree_children_length(baum.get())};
}

bool X11Fenstersuche::sichtbar(xcb_window_t fenster) const {
    XcbAntwort<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(verbindung_, xcb_get_window_attributes(verbindung_, fenster), nullptr));
    // Viewable means that the window and all its ancestors are mapped, so a client inside an
    // unmapped frame does not count as visible.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<std::uint32_t> X11Fenstersuche::pidVon(xcb_window_t fenster) const {
    XcbAntwort<xcb_get_property_reply_t> p(xcb_get_property_reply(
        verbindung_, xcb_get_property(verbindung_, 0, fenster, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A missing property or one of another type comes back with an empty value; only exactly one
    // 32-bit number is accepted.
    if (!p || xcb_get_property_value_length(p.get()) != 4) return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(p.get()));
}

std::string X11Fenstersuche::nameVon(xcb_window_t fenster) const {
    // The UTF-8 name is preferred, and the older property is read only when the first is missing
    // or empty. Lengths are requested in units of four bytes, so 1024 allows names up to 4096
    // bytes.
    for (const auto& [eigenschaft, typ] : {std::pair{atom("_NET_WM_NAME"), atom("UTF8_STRING")},
                                           std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
        XcbAntwort<xcb_get_property_reply_t> p(xcb_get_property_reply(
            verbindung_, xcb_get_property(verbindung_, 0, fenster, eigenschaft, typ, 0, 1024), nullptr));
        if (p && xcb_get_property_value_length(p.get()) > 0)
            return {static_cast<const char*>(xcb_get_property_value(p.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(p.get()))};
    }
    return {};
}

std::string X11Fenstersuche::klasseVon(xcb_window_t fenster) const {
    XcbAntwort<xcb_get_property_reply_t> p(xcb_get_property_reply(
        verbindung_, xcb_get_property(verbindung_, 0, fenster, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!p || xcb_get_property_value_length(p.get()) <= 0) return {};
    // "instance\0class\0": the class comes second.
    const std::string beide(static_cast<const char*>(xcb_get_property_value(p.get())),
                            static_cast<std::size_t>(xcb_get_property_value_length(p.get())));
    const auto trenner = beide.find('\0');
    if (trenner == std::string::npos) return {};
    // For "ab\0Cd\0" the separator is at 2 and the next null at 5, so 5 - 2 - 1 = 2 characters
    // from position 3 give "Cd". Without a closing null the length becomes huge and substr stops
    // at the end of the text.
    return beide.substr(trenner + 1, beide.find('\0', trenner + 1) - trenner - 1);
}

QRect X11Fenstersuche::rahmenVon(xcb_window_t fenster) const {
    XcbAntwort<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(verbindung_, xcb_get_geometry(verbindung_, fenster), nullptr));
    // A window's geometry gives its position relative to its parent, so only the size is taken
    // from there. Translating the point (0, 0) gives the place on the screen: a client at (4, 20)
    // in a borderless frame at (100, 50) comes out at (104, 70).
    XcbAntwort<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
        verbindung_, xcb_translate_coordinates(verbindung_, fenster, wurzel_, 0, 0), nullptr));
    if (!g || !t) return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

bool X11Fenstersuche::umgehtVerwaltung(xcb_window_t fenster) const {
    XcbAntwort<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(verbindung_, xcb_get_window_attributes(verbindung_, fenster), nullptr));
    return a && a->override_redirect;
}

std::map<xcb_window_t, xcb_window_t> X11Fenstersuche::verwalteteFenster() const {
    std::map<xcb_window_t, xcb_window_t> rahmen;
    XcbAntwort<xcb_get_property_reply_t> liste(xcb_get_property_reply(
        verbindung_, xcb_get_property(verbindung_, 0, wurzel_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096),
        nullptr));
    if (!liste) return rahmen;
    const auto* klienten = static_cast<const xcb_window_t*>(xcb_get_property_value(liste.get()));
    // The length is in bytes and a window id takes four, so 12 bytes are three clients. A missing
    // property has length 0 and leaves the map empty.
    const int anzahl = xcb_get_property_value_length(liste.get()) / 4;
    for (int i = 0; i < anzahl; ++i) {
        // The frame is the client's ancestor that is a child of the root (the client itself where
        // the manager frames nothing).
        for (xcb_window_t w = klienten[i];;) {
            XcbAntwort<xcb_query_tree_reply_t> baum(
                xcb_query_tree_reply(verbindung_, xcb_query_tree(verbindung_, w), nullptr));
            // The client closed during the walk, so it is left out and the next one follows.
            if (!baum) break;
            if (baum->parent == wurzel_) {
                // Keyed by the frame, because fensterVon() comes from the root's children and
                // needs the client inside each.
                rahmen[w] = klienten[i];
                break;
            }
            w = baum->parent;
        }
    }
    return rahmen;
}

std::vector<X11Fenster> X11Fenstersuche::fensterVon(std::int64_t pid) const {
    // Under a window manager a top-level window is one it manages (its client list names it, inside
    // a frame of its own) or one that passes it by (menus, tooltips, the magnifier's overlay). A
    // window embedded in another client's window (the icon in the tray) is neither, whichever
    // windows that client makes around it and whenever the manager frames them.
    const auto verwaltet = verwalteteFenster();
    XcbAntwort<xcb_get_property_reply_t> manager(xcb_get_property_reply(
        verbindung_, xcb_get_property(verbindung_, 0, wurzel_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // Without this property no manager is announced, and each visible child of the root counts as
    // a top-level window.
    const bool ohneManager = !manager || xcb_get_property_value_length(manager.get()) != 4;
    std::vector<X11Fenster> gefunden;
    // The server lists children from the bottom of the stack to the top, and the result keeps that
    // order.
    for (xcb_window_t f : kinder(wurzel_)) {
        if (!sichtbar(f)) continue;
        xcb_window_t klient = XCB_NONE;
        if (const auto it = verwaltet.find(f); it != verwaltet.end())
            klient = it->second;
        else if (ohneManager || umgehtVerwaltung(f))
            klient = f;
        // The client is checked as well as its frame, since a frame can be visible around an
        // unmapped client. A window without a process id compares unequal to every number and is
        // skipped.
        if (klient == XCB_NONE || !sichtbar(klient) || pidVon(klient) != static_cast<std::uint32_t>(pid)) continue;
        // The client's rectangle comes first, then the frame's; for an unframed window both are
        // the same.
        gefunden.push_back({klient, nameVon(klient), rahmenVon(klient), rahmenVon(f)});
    }
    return gefunden;
}

std::optional<X11Fenster> X11Fenstersuche::fensterNamens(std::int64_t pid, const std::string& name) const {
    // The name must match exactly; among several windows of that name the lowest in the stack is
    // returned.
    for (auto& f : fensterVon(pid))
        if (f.name == name) return f;
    return std::nullopt;
}

std::optional<X11Fenster> X11Fenstersuche::eingebettetIn(xcb_window_t behaelter, std::int64_t pid) const {
    // Searches depth first, testing each child before its descendants, since the embedded window
    // may lie several levels down. The container itself is never a result.
    for (xcb_window_t f : kinder(behaelter)) {
        if (sichtbar(f) && pidVon(f) == static_cast<std::uint32_t>(pid))
            return X11Fenster{f, nameVon(f), rahmenVon(f), rahmenVon(f)};
        if (auto tiefer = eingebettetIn(f, pid)) return tiefer;
    }
    return std::nullopt;
}

std::optional<X11Fenster> X11Fenstersuche::fensterDerKlasse(const std::string& klasse) const {
    for (xcb_window_t f : kinder(wurzel_)) {
        if (!sichtbar(f)) continue;
        if (klasseVon(f) == klasse) return X11Fenster{f, nameVon(f), rahmenVon(f), rahmenVon(f)};
        // A managed client may sit directly inside a frame that lacks the class, so one level
        // below the root's children is searched too, but nothing deeper. The process does not
        // matter here.
        for (xcb_window_t kind : kinder(f))
            if (sichtbar(kind) && klasseVon(kind) == klasse)
                return X11Fenster{kind, nameVon(kind), rahmenVon(kind), rahmenVon(f)};
    }
    return std::nullopt;
}

bool X11Fenstersuche::hatFokus(xcb_window_t fenster) const {
    XcbAntwort<xcb_get_input_focus_reply_t> f(
        xcb_get_input_focus_reply(verbindung_, xcb_get_input_focus(verbindung_), nullptr));
    if (!f) return false;
    // The focus may lie on a window inside the one asked about, so the walk goes from the focus up
    // through its parents. It stops at the root, which therefore never counts as focused.
    for (xcb_window_t w = f->focus; w != XCB_NONE && w != wurzel_;) {
        if (w == fenster) return true;
        XcbAntwort<xcb_query_tree_reply_t> baum(
            xcb_query_tree_reply(verbindung_, xcb_query_tree(verbindung_, w), nullptr));
        // The focus can also be the special value for "pointer root", which is no window; the
        // query then fails and the answer is false.
        if (!baum) return false;
        w = baum->parent;
    }
    return false;
}

}  // namespace ende_zu_ende
