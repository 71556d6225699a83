/*
 * Grabs key combinations on the root window and reports the number of the one pressed. greifen
 * translates a stored shortcut into a key code and modifier bits, and allesGreifen takes it once
 * per lock state; the key events then come back through nativeEventFilter, which matches them
 * against griffe_ and posts a report. When the keymap changes, the same filter releases the grabs,
 * reads the new map and grabs again from the stored symbols.
 */
#include "plattform/x11/x11_tastengriffe.h"

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <cstdlib>
#include <memory>

#include "plattform/tastensymbole.h"
#include "plattform/x11/modifikatorbelegung.h"
#include "plattform/x11/x11_modifikatoren.h"

namespace plattform::x11 {

namespace {

constexpr std::uint16_t beachteteModifikatoren =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

}  // namespace

X11Tastengriffe::X11Tastengriffe() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!app || !app->connection()) return;
    verbindung_ = app->connection();
    wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data->root;
    symbole_ = xcb_key_symbols_alloc(verbindung_);
    tastaturNeuLesen();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The connection belongs to Qt and stays open, so the grabs must be given back one by one; only
// the symbol table is ours to free.
X11Tastengriffe::~X11Tastengriffe() {
    if (!verbindung_) return;
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    for (const auto& [k, g] : griffe_) allesLoesen(g);
    xcb_flush(verbindung_);
    xcb_key_symbols_free(symbole_);
}

Anmeldung X11Tastengriffe::empfaengerSetzen(std::function<void(std::uint32_t)> empfaenger) {
    return empfaenger_.setzen(std::move(empfaenger));
}

// A grab matches the modifier state exactly, so each lock state needs its own: with Lock at 0x02
// and Num Lock at 0x10 these are 0, 0x02, 0x10 and 0x12.
std::vector<std::uint16_t> X11Tastengriffe::sperrkombinationen() const {
    std::vector<std::uint16_t> r{0, XCB_MOD_MASK_LOCK};
    if (numLock_) {
        r.push_back(numLock_);
        r.push_back(static_cast<std::uint16_t>(numLock_ | XCB_MOD_MASK_LOCK));
    }
    return r;
}

// Of several keys with the symbol the first is used; XCB_NO_SYMBOL tells the callers that there is
// none.
std::uint8_t X11Tastengriffe::tastencodeVon(std::uint32_t symbol) const {
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(xcb_key_symbols_get_keycode(symbole_, symbol),
                                                               &std::free);
    return codes ? codes.get()[0] : XCB_NO_SYMBOL;
}

void X11Tastengriffe::tastaturNeuLesen() {
    numLock_ = modifikatorbelegungLesen(verbindung_, symbole_).numLock;
}

int X11Tastengriffe::allesGreifen(const Griff& g) {
    std::vector<std::pair<std::uint16_t, xcb_void_cookie_t>> anfragen;
    for (auto sperre : sperrkombinationen()) {
        const auto m = static_cast<std::uint16_t>(g.modifikatoren | sperre);
        // The 0 for owner events has presses reported against the root window, which
        // nativeEventFilter relies on.
        anfragen.emplace_back(m, xcb_grab_key_checked(verbindung_, 0, wurzel_, m, g.tastencode, XCB_GRAB_MODE_ASYNC,
                                                      XCB_GRAB_MODE_ASYNC));
    }
    int status = 0;
    for (const auto& [m, anfrage] : anfragen) {
        std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> fehler(xcb_request_check(verbindung_, anfrage),
                                                                          &std::free);
        if (fehler && status == 0) status = fehler->error_code;
    }
    // A shortcut that fires only with some lock states would be worse than none.
    if (status != 0) allesLoesen(g);
    return status;
}

void X11Tastengriffe::allesLoesen(const Griff& g) {
    for (auto sperre : sperrkombinationen())
        xcb_ungrab_key(verbindung_, g.tastencode, wurzel_, static_cast<std::uint16_t>(g.modifikatoren | sperre));
    // A round trip: once released, the key goes to the focused client at once, also for input that
    // another client sends right after.
    std::free(xcb_get_input_focus_reply(verbindung_, xcb_get_input_focus(verbindung_), nullptr));
}

int X11Tastengriffe::greifen(std::uint32_t kennung, std::uint32_t tastencode, std::uint32_t modifikatoren) {
    if (!verbindung_) return keinTastenserver;
    const auto symbol = plattform::tastensymbol(tastencode);
    if (!symbol) return unbekannteTaste;
    Griff g{*symbol, x11Modifikatoren(modifikatoren), tastencodeVon(*symbol)};
    if (g.tastencode == XCB_NO_SYMBOL) return unbekannteTaste;
    // X11 lets a client grab its own combination again without complaint; a second registration of
    // a held shortcut is refused all the same.
    for (const auto& [k, h] : griffe_)
        if (h.tastencode == g.tastencode && h.modifikatoren == g.modifikatoren) return belegt;
    // Nothing is stored before the grab has succeeded, so a refused shortcut leaves griffe_ as it
    // was.
    if (int status = allesGreifen(g)) return status;
    griffe_[kennung] = g;
    return 0;
}

void X11Tastengriffe::loesen(std::uint32_t kennung) {
    auto it = griffe_.find(kennung);
    if (it == griffe_.end()) return;
    allesLoesen(it->second);
    griffe_.erase(it);
}

bool X11Tastengriffe::nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) {
    if (typ != "xcb_generic_event_t") return false;
    auto* ereignis = static_cast<xcb_generic_event_t*>(nachricht);
    const auto art = ereignis->response_type & ~0x80;
    if (art == XCB_MAPPING_NOTIFY) {
        auto* m = reinterpret_cast<xcb_mapping_notify_event_t*>(ereignis);
        if (m->request != XCB_MAPPING_POINTER) {
            // Release comes first, while the old key codes and numLock_ still describe what was
            // grabbed; after the refresh those combinations could no longer be named.
            for (const auto& [k, g] : griffe_) allesLoesen(g);
            xcb_refresh_keyboard_mapping(symbole_, m);
            tastaturNeuLesen();
            for (auto& [k, g] : griffe_) {
                // The symbol stays the same across keymaps, the key code may not.
                g.tastencode = tastencodeVon(g.symbol);
                if (g.tastencode != XCB_NO_SYMBOL) allesGreifen(g);
            }
        }
        return false;
    }
    if (art != XCB_KEY_PRESS && art != XCB_KEY_RELEASE) return false;
    auto* taste = reinterpret_cast<xcb_key_press_event_t*>(ereignis);
    // Key events for Qt's own windows name those windows, so they pass on untouched.
    if (taste->event != wurzel_) return false;
    // Drops lock and button bits: Control with Lock and a Num Lock at 0x10, together 0x16, becomes
    // 0x04 and matches.
    const auto m = static_cast<std::uint16_t>(taste->state & beachteteModifikatoren);
    for (const auto& [kennung, g] : griffe_) {
        if (g.tastencode != taste->detail || g.modifikatoren != m) continue;
        // Queued, because a receiver that calls greifen or loesen would otherwise change griffe_
        // under this loop. A matching release is swallowed without a report.
        if (art == XCB_KEY_PRESS)
            QMetaObject::invokeMethod(
                &kontext_,
                [this, k = kennung] { empfaenger_.melden(k); },
                Qt::QueuedConnection);
        return true;
    }
    return false;
}

}  // namespace plattform::x11
