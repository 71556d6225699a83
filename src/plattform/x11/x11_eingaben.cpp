/*
 * Watches keyboard and mouse across the whole display over an xcb connection of its own and
 * remembers when a key and a modifier key last went down. The constructor connects, reads the
 * keymap, selects raw events and ties the socket to a notifier; from then on events reach
 * behandeln through lesen, or through gepuffertesLesen after a reply. behandeln stamps key presses
 * and posts clicks to the receiver, while abfragen asks the server for the state of the moment.
 */
#include "plattform/x11/x11_eingaben.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xinput.h>

#include <QMetaObject>
#include <QSocketNotifier>
#include <cstdlib>

#include "plattform/x11/modifikatorbelegung.h"

namespace plattform::x11 {

namespace {

template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

constexpr std::uint16_t gezaehlteModifikatoren = Eingabestand::umschalt | Eingabestand::strg | Eingabestand::alt |
                                                 Eingabestand::mod3 | Eingabestand::super | Eingabestand::altGr;
// Only buttons 1 to 3 count as held; the state bits of wheel buttons 4 and 5 stay out.
constexpr std::uint16_t knoepfe = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;

// Buttons 4 to 7 are the wheel's steps, vertical and horizontal.
bool istRadschritt(std::uint32_t knopf) {
    return knopf >= 4 && knopf <= 7;
}

}  // namespace

X11Eingaben::X11Eingaben() {
    // xcb_connect returns an object even when it fails, so that one must be disconnected too; the
    // null left behind is what abfragen and the destructor test.
    verbindung_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(verbindung_)) {
        xcb_disconnect(verbindung_);
        verbindung_ = nullptr;
        return;
    }
    wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data->root;
    symbole_ = xcb_key_symbols_alloc(verbindung_);
    belegungLesen();

    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(verbindung_, &xcb_input_id);
    if (xi && xi->present) {
        // Raw events reach every client since 2.1; 2.2 is what the server must speak to us.
        Antwort<xcb_input_xi_query_version_reply_t> version(
            xcb_input_xi_query_version_reply(verbindung_, xcb_input_xi_query_version(verbindung_, 2, 2), nullptr),
            &std::free);
        if (version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 2))) {
            // The request expects the mask words directly behind the header, whose 1 is the count
            // of 32-bit words that follow.
            struct {
                xcb_input_event_mask_t kopf;
                std::uint32_t bits;
            } maske{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                    XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
                        XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
            // The checked request brings a refusal back here, so xiEreignisse_ is set only once
            // the selection stands.
            Antwort<xcb_generic_error_t> fehler(
                xcb_request_check(verbindung_,
                                  xcb_input_xi_select_events_checked(verbindung_, wurzel_, 1, &maske.kopf)),
                &std::free);
            if (!fehler) xiEreignisse_ = xi->major_opcode;
        }
    }
    melder_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(verbindung_), QSocketNotifier::Read);
    QObject::connect(melder_.get(), &QSocketNotifier::activated, &kontext_, [this] { lesen(); });
    gepuffertesLesen();
}

X11Eingaben::~X11Eingaben() {
    // The notifier goes first, because it watches the descriptor that xcb_disconnect closes.
    melder_.reset();
    if (!verbindung_) return;
    xcb_key_symbols_free(symbole_);
    xcb_disconnect(verbindung_);
}

void X11Eingaben::knopfempfaengerSetzen(std::function<void(QPoint)> empfaenger) {
    empfaenger_ = std::move(empfaenger);
}

Eingabestand X11Eingaben::abfragen() {
    if (!verbindung_) return {};
    Antwort<xcb_query_pointer_reply_t> zeiger(
        xcb_query_pointer_reply(verbindung_, xcb_query_pointer(verbindung_, wurzel_), nullptr), &std::free);
    // Keys pressed before the server answered are in the queue now: read them, so that the state
    // and the last key press describe the same moment.
    gepuffertesLesen();
    if (!zeiger) return {};
    Eingabestand stand;
    // The keymap decides which modifier bit carries Num Lock; unless it is removed, a lock left on
    // could read as a held modifier.
    stand.modifikatoren = static_cast<std::uint16_t>(zeiger->mask & gezaehlteModifikatoren & ~numLock_);
    stand.knopfGedrueckt = (zeiger->mask & knoepfe) != 0;
    return stand;
}

void X11Eingaben::lesen() {
    // A broken connection can leave its socket readable, and an enabled notifier would then fire
    // without end.
    if (xcb_connection_has_error(verbindung_)) {
        melder_->setEnabled(false);
        return;
    }
    while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung_)) {
        behandeln(e);
        std::free(e);
    }
}

void X11Eingaben::gepuffertesLesen() {
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(verbindung_)) {
        behandeln(e);
        std::free(e);
    }
}

void X11Eingaben::belegungLesen() {
    const Modifikatorbelegung b = modifikatorbelegungLesen(verbindung_, symbole_);
    modifikatortasten_ = b.tasten;
    numLock_ = b.numLock;
}

QPoint X11Eingaben::zeigerposition() {
    Antwort<xcb_query_pointer_reply_t> zeiger(
        xcb_query_pointer_reply(verbindung_, xcb_query_pointer(verbindung_, wurzel_), nullptr), &std::free);
    return zeiger ? QPoint(zeiger->root_x, zeiger->root_y) : QPoint();
}

void X11Eingaben::behandeln(const void* roh) {
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(roh);
    // The top bit marks events sent by a client: 0xa2 becomes 0x22, a mapping change.
    const auto art = ereignis->response_type & ~0x80;
    if (art == XCB_MAPPING_NOTIFY) {
        auto* m = reinterpret_cast<const xcb_mapping_notify_event_t*>(ereignis);
        // The symbol table must be refreshed before belegungLesen, which works from it; a new
        // pointer mapping changes no keys.
        if (m->request != XCB_MAPPING_POINTER) {
            xcb_refresh_keyboard_mapping(symbole_, const_cast<xcb_mapping_notify_event_t*>(m));
            belegungLesen();
        }
        return;
    }
    if (art != XCB_GE_GENERIC || !xiEreignisse_) return;
    auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(ereignis);
    if (ge->extension != xiEreignisse_) return;
    switch (ge->event_type) {
        case XCB_INPUT_RAW_KEY_PRESS: {
            auto* t = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(ereignis);
            const std::uint32_t code = t->detail & 0xff;
            // A held key repeats as presses without releases in between.
            const bool wiederholt = (t->flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT) || gedrueckt_.test(code);
            gedrueckt_.set(code);
            if (wiederholt) return;
            // Only the first press of a held key gets this far, so holding a key does not move its
            // time forward.
            auto& stempel = modifikatortasten_.test(code) ? letzterModifikator_ : letzter_;
            stempel = std::chrono::steady_clock::now();
            return;
        }
        case XCB_INPUT_RAW_KEY_RELEASE:
            gedrueckt_.reset(reinterpret_cast<const xcb_input_raw_key_release_event_t*>(ereignis)->detail & 0xff);
            return;
        case XCB_INPUT_RAW_BUTTON_PRESS: {
            if (istRadschritt(reinterpret_cast<const xcb_input_raw_button_press_event_t*>(ereignis)->detail)) return;
            // A raw press carries no root position, so the server is asked; events that come in
            // with the reply are picked up by the loop that called behandeln.
            const QPoint wo = zeigerposition();
            // Queued, so that the receiver does not run inside abfragen, which may be reading this
            // event; it is looked up on delivery, and one removed by then gets nothing.
            QMetaObject::invokeMethod(
                &kontext_,
                [this, wo] {
                    if (empfaenger_) empfaenger_(wo);
                },
                Qt::QueuedConnection);
            return;
        }
        default:
            return;
    }
}

}  // namespace plattform::x11
