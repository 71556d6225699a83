#pragma once
// Global shortcuts through key grabs on the root window of Qt's own X11 connection, so that the
// key events arrive in Qt's event loop and are picked out by a native event filter.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "plattform/tastengriffe.h"

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace plattform::x11 {

class X11Tastengriffe : public Tastengriffe, public QAbstractNativeEventFilter {
public:
    // Without an X11 display (another Qt platform) every grab is refused with `keinTastenserver`.
    X11Tastengriffe();
    ~X11Tastengriffe() override;
    X11Tastengriffe(const X11Tastengriffe&) = delete;
    X11Tastengriffe& operator=(const X11Tastengriffe&) = delete;

    int greifen(std::uint32_t kennung, std::uint32_t tastencode, std::uint32_t modifikatoren) override;
    void loesen(std::uint32_t kennung) override;
    [[nodiscard]] Anmeldung empfaengerSetzen(std::function<void(std::uint32_t)> empfaenger) override;

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override;

private:
    struct Griff {
        std::uint32_t symbol;
        std::uint16_t modifikatoren;
        std::uint8_t tastencode;  // in the current keymap
    };

    // The lock combinations that must not keep a shortcut from firing.
    std::vector<std::uint16_t> sperrkombinationen() const;
    // 0 or the X11 error code; a refusal leaves no combination grabbed.
    int allesGreifen(const Griff& g);
    void allesLoesen(const Griff& g);
    std::uint8_t tastencodeVon(std::uint32_t symbol) const;
    void tastaturNeuLesen();

    xcb_connection_t* verbindung_ = nullptr;
    std::uint32_t wurzel_ = 0;
    _XCBKeySymbols* symbole_ = nullptr;
    std::uint16_t numLock_ = 0;
    std::map<std::uint32_t, Griff> griffe_;
    Empfaengerplatz<std::uint32_t> empfaenger_;
    // Presses queued for the main thread are dropped with it.
    QObject kontext_;
};

}  // namespace plattform::x11
