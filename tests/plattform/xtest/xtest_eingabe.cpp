/*
 * Plays the user and a rival program over an X11 connection of its own. Key symbols are turned
 * into keycodes and sent as XTest events; these are only queued until a round trip in abgleichen
 * pushes them out and shows that the server has dealt with them, so the public input methods end
 * with one. The same connection probes key grabs, asks the window manager for a sign of life and
 * owns one focus window whose events tasteEmpfangen reads. warten is the shared polling loop,
 * which keeps Qt's events running between checks.
 */
#include "plattform/xtest/xtest_eingabe.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace testhilfe {

XTestEingabe::XTestEingabe() {
    verbindung_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(verbindung_)) {
        // xcb_connect returns an object even on failure, and it has to be released here because
        // the destructor does not run after a throwing constructor.
        xcb_disconnect(verbindung_);
        throw std::runtime_error("no X11 display");
    }
    wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data->root;
    symbole_ = xcb_key_symbols_alloc(verbindung_);
}

XTestEingabe::~XTestEingabe() {
    // The symbol table was allocated for this connection, so it goes first.
    xcb_key_symbols_free(symbole_);
    xcb_disconnect(verbindung_);
}

std::uint8_t XTestEingabe::tastencode(std::uint32_t symbol) const {
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbole_, symbol);
    // The list ends with 0 and real keycodes start at 8, so 0 can stand for "not found". It names
    // the key only: a symbol that needs Shift gives the same code as its unshifted partner, and
    // the caller has to press Shift as well.
    const std::uint8_t code = codes ? codes[0] : 0;
    std::free(codes);
    if (!code) throw std::runtime_error("key symbol not in the keymap");
    return code;
}

void XTestEingabe::taste(std::uint8_t code, bool gedrueckt) {
    // XCB_CURRENT_TIME is 0, which XTest takes as no delay. Nothing is flushed here; the caller
    // does that through abgleichen.
    xcb_test_fake_input(verbindung_, gedrueckt ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0,
                        0, 0);
}

void XTestEingabe::tippen(std::initializer_list<std::uint32_t> symbole) {
    std::vector<std::uint8_t> codes;
    // All symbols are looked up before the first press, so an unknown one throws while no key is
    // down yet.
    for (auto s : symbole) codes.push_back(tastencode(s));
    for (auto c : codes) taste(c, true);
    for (auto c = codes.rbegin(); c != codes.rend(); ++c) taste(*c, false);
    abgleichen();
}

void XTestEingabe::halten(std::uint32_t symbol, bool gedrueckt) {
    taste(tastencode(symbol), gedrueckt);
    abgleichen();
}

void XTestEingabe::zeigerBewegen(int x, int y) {
    // Detail 0 makes the coordinates absolute on the given root window; 1 would make them relative
    // to the pointer.
    xcb_test_fake_input(verbindung_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, wurzel_, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    abgleichen();
}

void XTestEingabe::knopf(int knopf, bool gedrueckt) {
    xcb_test_fake_input(verbindung_, gedrueckt ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE,
                        static_cast<std::uint8_t>(knopf), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    abgleichen();
}

void XTestEingabe::abgleichen() {
    // Any request with a reply would do, and this one changes nothing. Waiting for the reply
    // flushes the queue, and the server answers a client's requests in order. It says nothing
    // about whether other clients have handled their events. The reply may be null, which free
    // accepts.
    std::free(xcb_get_input_focus_reply(verbindung_, xcb_get_input_focus(verbindung_), nullptr));
}

bool XTestEingabe::vergeben(std::uint32_t symbol, std::uint16_t modifikatoren) {
    const auto code = tastencode(symbol);
    // The server refuses a second grab of the same combination.
    if (auto* fehler = xcb_request_check(verbindung_, xcb_grab_key_checked(verbindung_, 1, wurzel_, modifikatoren, code,
                                                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
        std::free(fehler);
        return true;
    }
    // The probe succeeded, so its own grab has to go again; the round trip makes sure the
    // combination is free before the caller tries to take it.
    xcb_ungrab_key(verbindung_, code, wurzel_, modifikatoren);
    abgleichen();
    return false;
}

xcb_atom_t XTestEingabe::atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> a(
        xcb_intern_atom_reply(verbindung_,
                              xcb_intern_atom(verbindung_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    // The request creates an unknown name, so NONE comes back only when there was no reply.
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool XTestEingabe::fenstermanagerAbgleichen() {
    abgleichen();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> pruef(
        xcb_get_property_reply(verbindung_,
                               xcb_get_property(verbindung_, 0, wurzel_, atom("_NET_SUPPORTING_WM_CHECK"),
                                                XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // A running manager announces itself with one window id, 4 bytes, in this property. Without it
    // there is nobody to wait for, which counts as success.
    if (!pruef || xcb_get_property_value_length(pruef.get()) != 4) return true;

    // A window the manager never sees mapped; it writes the extents onto it as its answer.
    const xcb_window_t frage = xcb_generate_id(verbindung_);
    const auto* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data;
    xcb_create_window(verbindung_, XCB_COPY_FROM_PARENT, frage, wurzel_, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, bildschirm->root_visual, 0, nullptr);
    const xcb_atom_t ausdehnung = atom("_NET_FRAME_EXTENTS");
    xcb_client_message_event_t bitte{};
    bitte.response_type = XCB_CLIENT_MESSAGE;
    bitte.format = 32;
    bitte.window = frage;
    bitte.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root window with these masks, the message reaches the client that manages its
    // children. It leaves the queue with the first property request below.
    xcb_send_event(verbindung_, 0, wurzel_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&bitte));
    const bool beantwortet = warten([&] {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> antwort(
            xcb_get_property_reply(verbindung_,
                                   xcb_get_property(verbindung_, 0, frage, ausdehnung, XCB_ATOM_CARDINAL, 0, 4),
                                   nullptr),
            &std::free);
        // Type NONE means the property does not exist yet, so the manager has not come to this
        // request.
        return antwort && antwort->type != XCB_ATOM_NONE;
    });
    xcb_destroy_window(verbindung_, frage);
    abgleichen();
    return beantwortet;
}

xcb_window_t XTestEingabe::fokusFenster() {
    // Later calls return the same window and do not give it the focus again.
    if (fenster_) return fenster_;
    fenster_ = xcb_generate_id(verbindung_);
    const std::uint32_t maske = XCB_EVENT_MASK_KEY_PRESS;
    const auto* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data;
    xcb_create_window(verbindung_, XCB_COPY_FROM_PARENT, fenster_, wurzel_, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, bildschirm->root_visual, XCB_CW_EVENT_MASK, &maske);
    xcb_map_window(verbindung_, fenster_);
    abgleichen();
    // The server refuses the focus to a window that is not viewable, so mapping comes first.
    xcb_set_input_focus(verbindung_, XCB_INPUT_FOCUS_POINTER_ROOT, fenster_, XCB_CURRENT_TIME);
    abgleichen();
    return fenster_;
}

bool XTestEingabe::tasteEmpfangen(std::uint32_t symbol, std::chrono::milliseconds zeit) {
    const auto code = tastencode(symbol);
    const auto ende = std::chrono::steady_clock::now() + zeit;
    while (std::chrono::steady_clock::now() < ende) {
        // Empties the queue before each pause and discards other events on the way. It stops at
        // the first match, so further presses stay queued for the next call. The high bit masked
        // out only marks events that came through SendEvent.
        while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung_)) {
            const bool treffer = (e->response_type & ~0x80) == XCB_KEY_PRESS &&
                                 reinterpret_cast<xcb_key_press_event_t*>(e)->detail == code;
            std::free(e);
            if (treffer) return true;
        }
        QThread::msleep(10);
    }
    return false;
}

bool warten(const std::function<bool()>& bedingung, std::chrono::milliseconds zeit) {
    const auto ende = std::chrono::steady_clock::now() + zeit;
    while (!bedingung()) {
        // Checked after the condition, so even a time of zero asks once, and each round of events
        // is followed by another look.
        if (std::chrono::steady_clock::now() >= ende) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace testhilfe
