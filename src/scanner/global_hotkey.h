#pragma once
// System-wide shortcuts that run an action on the main thread. Every instance of the program
// shares one `HotkeyTabelle`: the identifier counter, the handlers and the one receiver of presses.
// The table outlives its `GlobalHotkey`s; each gives its keys back when it goes, and the table
// withdraws its receiver when it goes.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "plattform/tastengriffe.h"

namespace scanner {

class HotkeyTabelle {
public:
    explicit HotkeyTabelle(plattform::Tastengriffe& griffe) : griffe(griffe) {}
    HotkeyTabelle(const HotkeyTabelle&) = delete;
    HotkeyTabelle& operator=(const HotkeyTabelle&) = delete;

    plattform::Tastengriffe& griffe;
    // Raised for every attempt, so identifiers are never reused within a run.
    std::uint32_t naechsteKennung = 1;
    std::map<std::uint32_t, std::function<void()>> handler;
    // Installed with the first registration.
    plattform::Anmeldung empfaenger;
    // Runs before the handler of every press, with the pressed shortcut's modifier mask.
    std::function<void(std::uint32_t modifikatoren)> beimDruck;
};

// The outcome of one registration: whether the grab held, and else the status that was printed
// (`plattform::Tastengriffe::belegt`, `unbekannteTaste`, `keinTastenserver`).
struct Registrierung {
    bool gehalten = false;
    int status = 0;
    bool operator==(const Registrierung&) const = default;
};

class GlobalHotkey {
public:
    explicit GlobalHotkey(HotkeyTabelle& tabelle) : tabelle_(tabelle) {}
    ~GlobalHotkey() { alleAbmelden(); }
    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;

    // A refused key is printed as "Hotkey-Registrierung fehlgeschlagen: <status>" and then does nothing.
    Registrierung registrieren(std::uint32_t tastencode, std::uint32_t modifikatoren, std::function<void()> handler);
    // Releases the keys of this instance only.
    void alleAbmelden();

    const std::vector<std::uint32_t>& eigeneIDs() const { return eigeneIDs_; }

private:
    HotkeyTabelle& tabelle_;
    std::vector<std::uint32_t> eigeneIDs_;
};

}  // namespace scanner
