#pragma once
// Raw key and button presses (XInput 2 on the root window) and the pointer query's modifier and
// button state, on a connection of its own: Qt selects XInput events on its own connection, and
// a second selection there could take the place of Qt's. Its events are read on the main thread.

#include <QObject>
#include <bitset>
#include <cstdint>
#include <memory>

#include "plattform/eingabezustand.h"
#include "plattform/roheingaben.h"

struct xcb_connection_t;
struct _XCBKeySymbols;
class QSocketNotifier;

namespace plattform::x11 {

class X11Eingaben : public Roheingaben, public Eingabezustand {
public:
    // Connects to $DISPLAY. Without a display, or without XInput 2.2, no raw events arrive, and
    // without a display nothing reads as held.
    X11Eingaben();
    ~X11Eingaben() override;
    X11Eingaben(const X11Eingaben&) = delete;
    X11Eingaben& operator=(const X11Eingaben&) = delete;

    std::optional<Zeitpunkt> letzterTastendruck() const override { return letzter_; }
    std::optional<Zeitpunkt> letzterModifikatordruck() const override { return letzterModifikator_; }
    void knopfempfaengerSetzen(std::function<void(QPoint)> empfaenger) override;
    Eingabestand abfragen() override;

    // Whether raw presses are being received.
    bool empfaengt() const { return xiEreignisse_ != 0; }

private:
    // Reads what the server sent; events that arrived with a reply wait in xcb's queue and would
    // not wake the socket notifier, so every reply is followed by `gepuffertesLesen`.
    void lesen();
    void gepuffertesLesen();
    // One event as xcb hands it over (its type is an unnamed struct that cannot be declared here).
    void behandeln(const void* roh);
    void belegungLesen();
    QPoint zeigerposition();

    xcb_connection_t* verbindung_ = nullptr;
    std::uint32_t wurzel_ = 0;
    std::uint8_t xiEreignisse_ = 0;  // XInput's major opcode; 0 without XInput 2.2
    _XCBKeySymbols* symbole_ = nullptr;
    std::bitset<256> modifikatortasten_;
    std::bitset<256> gedrueckt_;
    std::uint16_t numLock_ = 0;
    std::optional<Zeitpunkt> letzter_;
    std::optional<Zeitpunkt> letzterModifikator_;
    std::function<void(QPoint)> empfaenger_;
    std::unique_ptr<QSocketNotifier> melder_;
    // Clicks queued for the main thread are dropped with it.
    QObject kontext_;
};

}  // namespace plattform::x11
