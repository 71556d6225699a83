#pragma once
// A second X11 client that types and moves the pointer through XTest, as a user would, and can
// stand in for another program (grabbing keys, holding the focus in a window of its own).

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>

struct _XCBKeySymbols;

namespace testhilfe {

class XTestEingabe {
public:
    // Connects to $DISPLAY; throws std::runtime_error without one.
    XTestEingabe();
    ~XTestEingabe();
    XTestEingabe(const XTestEingabe&) = delete;
    XTestEingabe& operator=(const XTestEingabe&) = delete;

    xcb_connection_t* verbindung() const { return verbindung_; }
    xcb_window_t wurzel() const { return wurzel_; }
    std::uint8_t tastencode(std::uint32_t symbol) const;

    // Presses the keys in order and releases them in reverse ("Alt_L", "3").
    void tippen(std::initializer_list<std::uint32_t> symbole);
    // Presses or releases one key and leaves it so ("Alt_L" held for a while).
    void halten(std::uint32_t symbol, bool gedrueckt);
    void zeigerBewegen(int x, int y);
    void knopf(int knopf, bool gedrueckt);
    // Waits until the server has handled everything sent.
    void abgleichen();
    // Waits until the window manager, if one runs, has handled every event it got before: it
    // answers a request for a new window's frame extents in turn, after them. False when it does
    // not answer within the tests' patience.
    bool fenstermanagerAbgleichen();

    // Whether another client holds the key with exactly these modifiers on the root window, as a
    // program holds its global shortcuts.
    bool vergeben(std::uint32_t symbol, std::uint16_t modifikatoren);

    // A window of this client that holds the input focus and hears key presses.
    xcb_window_t fokusFenster();
    // Whether the focus window received a press of the key within the time.
    bool tasteEmpfangen(std::uint32_t symbol, std::chrono::milliseconds zeit);

private:
    void taste(std::uint8_t code, bool gedrueckt);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* verbindung_ = nullptr;
    xcb_window_t wurzel_ = 0;
    xcb_window_t fenster_ = 0;
    _XCBKeySymbols* symbole_ = nullptr;
};

// Runs Qt's event loop until the condition holds or the time is up; the condition's last answer.
// The default is for what must happen: the tests' patience (testhilfe/geduld.h), since a sanitizer
// build on two busy cores shares them with the X server, the window manager and the program under
// test, and free when the condition comes true at once.
bool warten(const std::function<bool()>& bedingung, std::chrono::milliseconds zeit = std::chrono::minutes(1));

}  // namespace testhilfe
