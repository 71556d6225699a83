#include "scanner/global_hotkey.h"

#include <iostream>

namespace scanner {

Registrierung GlobalHotkey::registrieren(std::uint32_t tastencode, std::uint32_t modifikatoren, std::function<void()> handler) {
    const std::uint32_t kennung = tabelle_.naechsteKennung++;
    tabelle_.handler[kennung] = [t = &tabelle_, modifikatoren, h = std::move(handler)] {
        if (t->beimDruck) t->beimDruck(modifikatoren);
        h();
    };
    if (!tabelle_.empfaenger.haelt()) {
        // The table outlives the grabs of every instance; its receiver goes with it.
        tabelle_.empfaenger = tabelle_.griffe.empfaengerSetzen([t = &tabelle_](std::uint32_t k) {
            auto h = t->handler.find(k);
            if (h == t->handler.end()) return;
            // A handler may unregister its own key; it runs from a copy.
            auto aufruf = h->second;
            aufruf();
        });
    }
    const int status = tabelle_.griffe.greifen(kennung, tastencode, modifikatoren);
    if (status == 0) {
        eigeneIDs_.push_back(kennung);
        return {true, 0};
    }
    tabelle_.handler.erase(kennung);
    std::cout << "Hotkey-Registrierung fehlgeschlagen: " << status << std::endl;
    return {false, status};
}

void GlobalHotkey::alleAbmelden() {
    for (auto k : eigeneIDs_) {
        tabelle_.griffe.loesen(k);
        tabelle_.handler.erase(k);
    }
    eigeneIDs_.clear();
}

}  // namespace scanner
