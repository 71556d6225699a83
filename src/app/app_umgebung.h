#pragma once
// Everything the application delegate reaches outside the program: made once by the program from
// the real desktop (`EchteUmgebung`), or by a test from stand-ins. The objects outlive the delegate.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basis/vorgaben.h"
#include "plattform/aufnahmeerlaubnis.h"
#include "plattform/autostart.h"
#include "plattform/bildschirmaufnahme.h"
#include "plattform/desktop_oeffner.h"
#include "plattform/eingabezustand.h"
#include "plattform/einzelinstanz.h"
#include "plattform/fensterliste.h"
#include "plattform/fensterstapel.h"
#include "plattform/hinweise.h"
#include "plattform/infobereich.h"
#include "plattform/neustart.h"
#include "plattform/roheingaben.h"
#include "plattform/suchanbieter.h"
#include "plattform/tastengriffe.h"
#include "scanner/bericht_model.h"
#include "scanner/texterkenner.h"

namespace app {

struct AppUmgebung {
    basis::Benutzervorgaben& vorgaben;
    plattform::Tastengriffe& tastengriffe;
    const plattform::Aufnahmeerlaubnis& erlaubnis;
    plattform::Neustart& neustart;
    plattform::Hinweise& hinweise;
    plattform::Fensterliste& fenster;
    plattform::Eingabezustand& eingabezustand;
    plattform::Roheingaben& roheingaben;
    plattform::Infobereich& infobereich;
    plattform::Einzelinstanz& einzelinstanz;
    plattform::DesktopOeffner& desktop;
    plattform::Autostart& autostart;
    std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme = nullptr;
    std::shared_ptr<scanner::Texterkenner> erkenner = nullptr;
    scanner::BerichtWirkungen bericht{};
    bool compositor = false;
    // Every program's windows, which the guide's hint card follows; none shows no card.
    std::shared_ptr<plattform::Fensterstapel> fensterstapel = nullptr;
    // The desktop search asks the program through it; none runs without providers.
    plattform::Suchanbieter* suchanbieter = nullptr;
    // Our own index of the desktop search; none (empty) registers nothing.
    std::filesystem::path suchindex{};
    // The installed library and the folder of the shipped one.
    std::string bibliothek{};
    std::filesystem::path mitgelieferteDaten{};
    // The program's arguments after its name.
    std::vector<std::string> argumente{};
    // How long a start by the desktop's search waits for the search's next question before it
    // ends.
    std::chrono::milliseconds suchstille = std::chrono::minutes(1);
};

}  // namespace app
