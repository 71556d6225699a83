#pragma once
// The program's own top-level windows, whether it presents itself as a regular application, and
// the closing of its windows.

#include <functional>
#include <optional>
#include <vector>

#include "plattform/anmeldung.h"

namespace plattform {

using FensterId = const void*;

struct Fenster {
    FensterId id = nullptr;
    bool panel = false;     // a floating tool window (result panel, magnifier overlays)
    bool mitTitel = false;  // a window with a title bar
    bool sichtbar = false;
    bool minimiert = false;
};

class Fensterliste {
public:
    virtual ~Fensterliste() = default;
    // Every top-level window in the order of the window list.
    virtual std::vector<Fenster> fenster() const = 0;
    virtual bool regulaer() const = 0;
    virtual void regulaerSetzen(bool regulaer) = 0;
    // Whether one of our windows is active.
    virtual bool aktiv() const = 0;
    // Raises and activates our titled windows, shortly after the call.
    virtual void nachVorn() = 0;
    // Called on the main thread whenever a window is about to close, with that window when it is
    // known, for as long as the handle lives.
    [[nodiscard]] virtual Anmeldung beimSchliessen(std::function<void(std::optional<FensterId>)> beobachter) = 0;
};

}  // namespace plattform
