#include "scanner/dockpraesenz.h"

namespace scanner {

void Dockpraesenz::einrichten() {
    schliessen_ = fenster_.beimSchliessen([this](std::optional<plattform::FensterId> f) {
        if (f) aktualisieren(*f);
    });
}

void Dockpraesenz::aktualisieren(plattform::FensterId schliessend) {
    bool regulaer = false;
    for (const auto& f : fenster_.fenster()) {
        if (f.id == schliessend || f.panel || !f.mitTitel) continue;
        if (f.sichtbar || f.minimiert) {
            regulaer = true;
            break;
        }
    }
    if (regulaer != fenster_.regulaer()) fenster_.regulaerSetzen(regulaer);
}

void Dockpraesenz::zeigen() {
    if (fenster_.regulaer()) return;
    const bool warAktiv = fenster_.aktiv();
    fenster_.regulaerSetzen(true);
    // There is no Dock to hand the activation to first; our own windows come forward instead.
    if (warAktiv) fenster_.nachVorn();
}

}  // namespace scanner
