#pragma once
// Samples the held modifiers every 80 ms on the main thread and turns holding or tapping Alt alone
// into `onHold` and `onTap`. "TSHaltedauer" sets the hold duration, "OptionHoldEnabled" whether the
// watcher polls at all.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "basis/vorgaben.h"
#include "plattform/eingabezustand.h"
#include "plattform/roheingaben.h"
#include "scanner/key_gesture.h"

class QTimer;

namespace scanner {

class OptionKeyWatcher {
public:
    using Zeitpunkt = plattform::Roheingaben::Zeitpunkt;

    static constexpr const char* haltedauerSchluessel = "TSHaltedauer";
    static constexpr const char* aktivSchluessel = "OptionHoldEnabled";

    // Reads both settings (storing true under "OptionHoldEnabled" when it is absent); does not
    // start polling. `jetzt` is the clock the raw key presses are stamped on.
    OptionKeyWatcher(
        basis::Benutzervorgaben& vorgaben, plattform::Eingabezustand& zustand,
        const plattform::Roheingaben& roheingaben,
        std::function<Zeitpunkt()> jetzt = [] { return std::chrono::steady_clock::now(); });
    ~OptionKeyWatcher();
    OptionKeyWatcher(const OptionKeyWatcher&) = delete;
    OptionKeyWatcher& operator=(const OptionKeyWatcher&) = delete;

    // The hold duration in seconds: 0.5 for a value of 0 or below or none, else clamped to 0.25 … 1.2.
    static double haltedauer(const basis::Benutzervorgaben& vorgaben);

    // Polls when enabled and not polling yet.
    void starten();
    // Stops polling and forgets the press in progress.
    void stoppen();
    // Re-reads the hold duration; a press in progress is forgotten.
    void haltedauerLesen();

    bool isEnabled() const { return isEnabled_; }
    // Stores the value; true starts polling, false stops it.
    void isEnabledSetzen(bool wert);

    // A global shortcut went off (its modifier mask as stored). One with Alt had Alt down, so that
    // press of Alt is no gesture, whatever the samples saw: Alt and the key can both fall between
    // two samples, and the key then seems to have come before Alt.
    void kurzbefehlGedrueckt(std::uint32_t modifikatoren);

    // One sample.
    void tick();
    // Whether the press in progress is clean, given the sampled state.
    bool isClean(const plattform::Eingabestand& stand) const;

    bool laeuft() const;
    const KeyGesture& gesture() const { return gesture_; }

    std::function<void()> onHold;
    std::function<void()> onTap;

    static constexpr int intervallMs = 80;

private:
    basis::Benutzervorgaben& vorgaben_;
    plattform::Eingabezustand& zustand_;
    const plattform::Roheingaben& roheingaben_;
    std::function<Zeitpunkt()> jetzt_;
    bool isEnabled_ = true;
    // Owned here, so a watcher that is gone is never sampled; polling while it is active.
    std::unique_ptr<QTimer> timer_;
    KeyGesture gesture_;
    std::optional<Zeitpunkt> optionDownSince_;
    std::optional<Zeitpunkt> letzteProbe_;
};

}  // namespace scanner
