#include "app/echte_umgebung.h"

#include <unistd.h>

#include <array>

#include "library/pfade.h"
#include "plattform/freedesktop/dbus_suchanbieter.h"
#include "plattform/freedesktop/xdg_autostart.h"
#include "plattform/posix/lokale_einzelinstanz.h"
#include "plattform/posix/prozess_neustart.h"
#include "plattform/qt/dialog_hinweise.h"
#include "plattform/qt/einstellungs_vorgaben.h"
#include "plattform/qt/qt_desktop_oeffner.h"
#include "plattform/qt/qt_fensterliste.h"
#include "plattform/qt/qt_prozessstarter.h"
#include "plattform/qt/tray_infobereich.h"
#include "plattform/x11/x11_aufnahmeerlaubnis.h"
#include "plattform/x11/x11_bildschirmaufnahme.h"
#include "plattform/x11/x11_compositor.h"
#include "plattform/x11/x11_eingaben.h"
#include "plattform/x11/x11_fensterstapel.h"
#include "plattform/x11/x11_tastengriffe.h"
#include "scanner/tesseract/tesseract_erkenner.h"
#include "suchindex/indexdatei.h"

namespace app {

struct EchteUmgebung::Objekte {
    plattform::posix::LokaleEinzelinstanz einzelinstanz;
    std::unique_ptr<plattform::EinstellungsVorgaben> vorgaben;
    std::unique_ptr<plattform::x11::X11Tastengriffe> tastengriffe;
    plattform::x11::X11Aufnahmeerlaubnis erlaubnis;
    plattform::posix::ProzessNeustart neustart;
    plattform::DialogHinweise hinweise;
    std::unique_ptr<plattform::QtFensterliste> fenster;
    std::unique_ptr<plattform::x11::X11Eingaben> eingaben;
    std::unique_ptr<plattform::TrayInfobereich> infobereich;
    plattform::QtDesktopOeffner desktop{mitgelieferteDaten()};
    plattform::freedesktop::XdgAutostart autostart;
    plattform::QtProzessstarter prozesse;
    plattform::freedesktop::DBusSuchanbieter suchanbieter;
};

EchteUmgebung::EchteUmgebung(std::vector<std::string> argumente)
    : o_(std::make_unique<Objekte>()), argumente_(std::move(argumente)) {}

EchteUmgebung::~EchteUmgebung() = default;

plattform::Einzelinstanz& EchteUmgebung::einzelinstanz() { return o_->einzelinstanz; }

AppUmgebung EchteUmgebung::umgebung() {
    auto& o = *o_;
    o.vorgaben = std::make_unique<plattform::EinstellungsVorgaben>();
    o.tastengriffe = std::make_unique<plattform::x11::X11Tastengriffe>();
    o.fenster = std::make_unique<plattform::QtFensterliste>();
    o.eingaben = std::make_unique<plattform::x11::X11Eingaben>();
    o.infobereich = std::make_unique<plattform::TrayInfobereich>();
    return AppUmgebung{.vorgaben = *o.vorgaben,
                       .tastengriffe = *o.tastengriffe,
                       .erlaubnis = o.erlaubnis,
                       .neustart = o.neustart,
                       .hinweise = o.hinweise,
                       .fenster = *o.fenster,
                       .eingabezustand = *o.eingaben,
                       .roheingaben = *o.eingaben,
                       .infobereich = *o.infobereich,
                       .einzelinstanz = o.einzelinstanz,
                       .desktop = o.desktop,
                       .autostart = o.autostart,
                       .aufnahme = std::make_shared<plattform::x11::X11Bildschirmaufnahme>(),
                       .erkenner = std::make_shared<scanner::TesseractErkenner>(),
                       .bericht = scanner::BerichtWirkungen::von(o.prozesse, o.desktop),
                       .compositor = plattform::x11::compositorLaeuft(),
                       .fensterstapel = std::make_shared<plattform::x11::X11Fensterstapel>(),
                       .suchanbieter = &o.suchanbieter,
                       .suchindex = suchindex::Indexdatei::standardPfad(),
                       .bibliothek = library::bibliotheksPfad(),
                       .mitgelieferteDaten = mitgelieferteDaten(),
                       .argumente = argumente_};
}

std::filesystem::path mitgelieferteDaten() {
    std::array<char, 4096> puffer{};
    const auto laenge = readlink("/proc/self/exe", puffer.data(), puffer.size() - 1);
    if (laenge > 0) {
        const auto installiert =
            std::filesystem::path(std::string(puffer.data(), static_cast<std::size_t>(laenge))).parent_path() / ".." /
            "share" / "tessaluma";
        std::error_code fehler;
        if (std::filesystem::is_directory(installiert, fehler)) return installiert;
    }
    return TESSALUMA_BAUORDNER_DATEN;
}

}  // namespace app
