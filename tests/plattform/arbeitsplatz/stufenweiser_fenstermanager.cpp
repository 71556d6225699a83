#include "plattform/arbeitsplatz/stufenweiser_fenstermanager.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace testhilfe {

namespace {

// The replies and events of xcb, freed with the C library's free.
template <class T>
using Antwort = std::unique_ptr<T, decltype([](void* p) { std::free(p); })>;

// A window the manager took in: its frame, and where and how large the window wants to be on the root.
struct Gast {
    xcb_window_t rahmen = XCB_NONE;
    QPoint ort;
    QSize groesse;
    bool fertig = false;
};

}  // namespace

struct StufenweiserFenstermanager::Impl {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t wurzel = XCB_NONE;
    xcb_window_t pruef = XCB_NONE;
    std::map<xcb_window_t, Gast> gaeste;

    xcb_atom_t atom(const char* name) {
        Antwort<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // What a manager owes a window after moving it: its place on the root, in an event of its own.
    void ortMelden(xcb_window_t fenster, QPoint ort, QSize groesse) {
        xcb_configure_notify_event_t e{};
        e.response_type = XCB_CONFIGURE_NOTIFY;
        e.event = fenster;
        e.window = fenster;
        e.x = static_cast<std::int16_t>(ort.x());
        e.y = static_cast<std::int16_t>(ort.y());
        e.width = static_cast<std::uint16_t>(groesse.width());
        e.height = static_cast<std::uint16_t>(groesse.height());
        xcb_send_event(c, 0, fenster, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    }

    void rahmenAnlegen(const Gast& g, xcb_window_t fenster) {
        const std::uint32_t werte[] = {static_cast<std::uint32_t>(g.ort.x() - links),
                                       static_cast<std::uint32_t>(g.ort.y() - oben),
                                       static_cast<std::uint32_t>(g.groesse.width() + links + rechts),
                                       static_cast<std::uint32_t>(g.groesse.height() + oben + unten)};
        xcb_configure_window(c, g.rahmen,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             werte);
        const std::uint32_t groesse[] = {static_cast<std::uint32_t>(g.groesse.width()),
                                         static_cast<std::uint32_t>(g.groesse.height())};
        xcb_configure_window(c, fenster, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, groesse);
        ortMelden(fenster, g.ort, g.groesse);
    }

    void konfigurieren(const xcb_configure_request_event_t& r) {
        const auto gast = gaeste.find(r.window);
        if (gast == gaeste.end()) {
            // Not ours yet: done as asked.
            std::vector<std::uint32_t> werte;
            if (r.value_mask & XCB_CONFIG_WINDOW_X) werte.push_back(static_cast<std::uint32_t>(r.x));
            if (r.value_mask & XCB_CONFIG_WINDOW_Y) werte.push_back(static_cast<std::uint32_t>(r.y));
            if (r.value_mask & XCB_CONFIG_WINDOW_WIDTH) werte.push_back(r.width);
            if (r.value_mask & XCB_CONFIG_WINDOW_HEIGHT) werte.push_back(r.height);
            if (r.value_mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) werte.push_back(r.border_width);
            if (r.value_mask & XCB_CONFIG_WINDOW_SIBLING) werte.push_back(r.sibling);
            if (r.value_mask & XCB_CONFIG_WINDOW_STACK_MODE) werte.push_back(r.stack_mode);
            xcb_configure_window(c, r.window, r.value_mask, werte.data());
            return;
        }
        Gast& g = gast->second;
        if (r.value_mask & XCB_CONFIG_WINDOW_X) g.ort.setX(r.x);
        if (r.value_mask & XCB_CONFIG_WINDOW_Y) g.ort.setY(r.y);
        if (r.value_mask & XCB_CONFIG_WINDOW_WIDTH) g.groesse.setWidth(r.width);
        if (r.value_mask & XCB_CONFIG_WINDOW_HEIGHT) g.groesse.setHeight(r.height);
        if (g.fertig) rahmenAnlegen(g, r.window);
    }

    void aufnehmen(xcb_window_t fenster) {
        if (gaeste.contains(fenster)) return;
        Antwort<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(c, xcb_get_geometry(c, fenster), nullptr));
        if (!geo) return;
        Gast g{.rahmen = xcb_generate_id(c), .ort = QPoint(geo->x, geo->y), .groesse = QSize(geo->width, geo->height)};
        // A frame starts as the smallest window there is, at the root's corner, until it is sized.
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, g.rahmen, wurzel, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
        xcb_change_save_set(c, XCB_SET_MODE_INSERT, fenster);
        xcb_reparent_window(c, fenster, g.rahmen, links, oben);
        ortMelden(fenster, QPoint(links, oben), g.groesse);
        gaeste.emplace(fenster, g);
    }

    void freigeben(xcb_window_t fenster, bool besteht) {
        const auto gast = gaeste.find(fenster);
        if (gast == gaeste.end()) return;
        if (besteht) {
            xcb_reparent_window(c, fenster, wurzel, static_cast<std::int16_t>(gast->second.ort.x()),
                                static_cast<std::int16_t>(gast->second.ort.y()));
            xcb_change_save_set(c, XCB_SET_MODE_DELETE, fenster);
        }
        xcb_destroy_window(c, gast->second.rahmen);
        gaeste.erase(gast);
    }
};

StufenweiserFenstermanager::StufenweiserFenstermanager() : impl_(std::make_unique<Impl>()) {
    auto& i = *impl_;
    if (xcb_connection_has_error(i.c)) throw std::runtime_error("keine Verbindung zum X-Server");
    i.wurzel = xcb_setup_roots_iterator(xcb_get_setup(i.c)).data->root;
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    Antwort<xcb_generic_error_t> fehler(
        xcb_request_check(i.c, xcb_change_window_attributes_checked(i.c, i.wurzel, XCB_CW_EVENT_MASK, &maske)));
    if (fehler) throw std::runtime_error("ein anderer Fenstermanager verwaltet die Anzeige");
    i.pruef = xcb_generate_id(i.c);
    xcb_create_window(i.c, 0, i.pruef, i.wurzel, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    const auto pruefAtom = i.atom("_NET_SUPPORTING_WM_CHECK");
    xcb_change_property(i.c, XCB_PROP_MODE_REPLACE, i.wurzel, pruefAtom, XCB_ATOM_WINDOW, 32, 1, &i.pruef);
    xcb_change_property(i.c, XCB_PROP_MODE_REPLACE, i.pruef, pruefAtom, XCB_ATOM_WINDOW, 32, 1, &i.pruef);
    const xcb_atom_t unterstuetzt[] = {pruefAtom, i.atom("_NET_FRAME_EXTENTS")};
    xcb_change_property(i.c, XCB_PROP_MODE_REPLACE, i.wurzel, i.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 2,
                        unterstuetzt);
    xcb_flush(i.c);
}

StufenweiserFenstermanager::~StufenweiserFenstermanager() {
    auto& i = *impl_;
    while (!i.gaeste.empty()) i.freigeben(i.gaeste.begin()->first, true);
    xcb_delete_property(i.c, i.wurzel, i.atom("_NET_SUPPORTED"));
    xcb_delete_property(i.c, i.wurzel, i.atom("_NET_SUPPORTING_WM_CHECK"));
    xcb_destroy_window(i.c, i.pruef);
    xcb_disconnect(i.c);
}

void StufenweiserFenstermanager::abarbeiten() {
    auto& i = *impl_;
    while (Antwort<xcb_generic_event_t> e{xcb_poll_for_event(i.c)}) {
        switch (e->response_type & 0x7f) {
            case XCB_CONFIGURE_REQUEST:
                i.konfigurieren(*reinterpret_cast<xcb_configure_request_event_t*>(e.get()));
                break;
            case XCB_MAP_REQUEST: i.aufnehmen(reinterpret_cast<xcb_map_request_event_t*>(e.get())->window); break;
            case XCB_UNMAP_NOTIFY: {
                // A window withdrawn by its client goes back to the root, unframed.
                const auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e.get());
                if (i.gaeste.contains(u->window) && i.gaeste.at(u->window).rahmen == u->event)
                    i.freigeben(u->window, true);
                break;
            }
            case XCB_DESTROY_NOTIFY:
                i.freigeben(reinterpret_cast<xcb_destroy_notify_event_t*>(e.get())->window, false);
                break;
            default: break;
        }
    }
    xcb_flush(i.c);
}

bool StufenweiserFenstermanager::rahmenUnfertig() const {
    for (const auto& [fenster, g] : impl_->gaeste)
        if (!g.fertig) return true;
    return false;
}

void StufenweiserFenstermanager::rahmenFertigstellen() {
    auto& i = *impl_;
    for (auto& [fenster, g] : i.gaeste) {
        if (g.fertig) continue;
        g.fertig = true;
        // left, right, top, bottom
        const std::uint32_t ausmass[] = {links, rechts, oben, unten};
        xcb_change_property(i.c, XCB_PROP_MODE_REPLACE, fenster, i.atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32,
                            4, ausmass);
        xcb_map_window(i.c, fenster);
        xcb_map_window(i.c, g.rahmen);
        i.rahmenAnlegen(g, fenster);
    }
    xcb_flush(i.c);
}

std::optional<QRect> StufenweiserFenstermanager::rahmen() const {
    auto& i = *impl_;
    for (const auto& [fenster, g] : i.gaeste) {
        if (!g.fertig) continue;
        Antwort<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(i.c, xcb_get_geometry(i.c, g.rahmen), nullptr));
        if (geo) return QRect(geo->x, geo->y, geo->width + 2 * geo->border_width, geo->height + 2 * geo->border_width);
    }
    return std::nullopt;
}

}  // namespace testhilfe
