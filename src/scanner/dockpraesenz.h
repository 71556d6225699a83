#pragma once
// The program presents itself as a regular application while one of its titled windows is open,
// and only through its panels and the tray otherwise.

#include <optional>

#include "plattform/fensterliste.h"

namespace scanner {

class Dockpraesenz {
public:
    explicit Dockpraesenz(plattform::Fensterliste& fenster) : fenster_(fenster) {}

    // Watches windows closing, for as long as it lives; call once at launch.
    void einrichten();
    // Called right before a titled window is shown.
    void zeigen();
    // Recomputes the presentation without the window that is about to close.
    void aktualisieren(plattform::FensterId schliessend);

private:
    plattform::Fensterliste& fenster_;
    plattform::Anmeldung schliessen_;
};

}  // namespace scanner
