/*
 * Builds the real desktop's objects and hands them to the delegate as one AppUmgebung. They come
 * in two groups: the first is made in the constructor, the second only when umgebung() is first
 * called. The AppUmgebung holds mostly references into both groups, so the EchteUmgebung must
 * outlive everything that uses it. The folder of the shipped data is worked out from the path of
 * the running program, with the build tree as the fallback.
 */
#include "app/echte_umgebung.h"

#include <unistd.h>

#include <array>

#include "library/pfade.h"
#include "plattform/freedesktop/dbus_suchanbieter.h"
#include "plattform/freedesktop/xdg_autostart.h"
#include "plattform/posix/lokale_einzelinstanz.h"
#include "plattform/posix/nebenbei.h"
#include "plattform/posix/prozess_neustart.h"
#include "app/hinweisfenster.h"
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

// Made with the EchteUmgebung itself, so these exist even in a process that never calls
// umgebung().
struct EchteUmgebung::Objekte {
    plattform::posix::LokaleEinzelinstanz einzelinstanz;
    plattform::x11::X11Aufnahmeerlaubnis erlaubnis;
    plattform::posix::ProzessNeustart neustart;
    Hinweisfenster hinweise;
    plattform::QtDesktopOeffner desktop{mitgelieferteDaten()};
    plattform::freedesktop::XdgAutostart autostart;
    plattform::QtProzessstarter prozesse;
    plattform::freedesktop::DBusSuchanbieter suchanbieter;
};

// What only a process that stays needs: made on the first request and kept for every later one.
struct EchteUmgebung::Bleibende {
    plattform::EinstellungsVorgaben vorgaben;
    plattform::x11::X11Tastengriffe tastengriffe;
    plattform::QtFensterliste fenster;
    // One object serves as both `eingabezustand` and `roheingaben` in the AppUmgebung.
    plattform::x11::X11Eingaben eingaben;
    plattform::TrayInfobereich infobereich;
    // Shared pointers, like the recogniser and the window stack, because AppUmgebung takes a share
    // in them instead of a reference.
    std::shared_ptr<plattform::x11::X11Bildschirmaufnahme> aufnahme =
        std::make_shared<plattform::x11::X11Bildschirmaufnahme>();
    // Warmed up once the first window shows, beside what the user waits for.
    std::shared_ptr<scanner::TesseractErkenner> erkenner =
        std::make_shared<scanner::TesseractErkenner>(1, std::string{}, "Latin", plattform::posix::nebenbeiLaufen);
    std::shared_ptr<plattform::x11::X11Fensterstapel> fensterstapel =
        std::make_shared<plattform::x11::X11Fensterstapel>();
    // Asked once, when the group is made; a compositor started or ended later does not change the
    // value.
    bool compositor = plattform::x11::compositorLaeuft();
};

EchteUmgebung::EchteUmgebung(std::vector<std::string> argumente)
    : o_(std::make_unique<Objekte>()), argumente_(std::move(argumente)) {}

// Defined here because the unique_ptrs need the complete Objekte and Bleibende to delete them.
// Members die in reverse order, so `b_` goes before `o_`.
EchteUmgebung::~EchteUmgebung() = default;

// Can be called before umgebung() and does not bring the second group into being.
plattform::Einzelinstanz& EchteUmgebung::einzelinstanz() { return o_->einzelinstanz; }

AppUmgebung EchteUmgebung::umgebung() {
    // Only the first call builds the group; later calls fill a new AppUmgebung with the same
    // objects.
    if (!b_) b_ = std::make_unique<Bleibende>();
    auto& o = *o_;
    auto& b = *b_;
    // Designated initialisers must follow the order of the struct's fields. `suchstille` is not
    // named and keeps its default of one minute.
    return AppUmgebung{.vorgaben = b.vorgaben,
                       .tastengriffe = b.tastengriffe,
                       .erlaubnis = o.erlaubnis,
                       .neustart = o.neustart,
                       .hinweise = o.hinweise,
                       .fenster = b.fenster,
                       .eingabezustand = b.eingaben,
                       .roheingaben = b.eingaben,
                       .infobereich = b.infobereich,
                       .einzelinstanz = o.einzelinstanz,
                       .desktop = o.desktop,
                       .autostart = o.autostart,
                       .aufnahme = b.aufnahme,
                       .erkenner = b.erkenner,
                       .bericht = scanner::BerichtWirkungen::von(o.prozesse, o.desktop),
                       .compositor = b.compositor,
                       .fensterstapel = b.fensterstapel,
                       .suchanbieter = &o.suchanbieter,
                       .suchindex = suchindex::Indexdatei::standardPfad(),
                       .bibliothek = library::bibliotheksPfad(),
                       .mitgelieferteDaten = mitgelieferteDaten(),
                       .argumente = argumente_};
}

std::filesystem::path mitgelieferteDaten() {
    std::array<char, 4096> puffer{};
    // readlink() writes no terminating zero, so the string below is built from the returned
    // length.
    const auto laenge = readlink("/proc/self/exe", puffer.data(), puffer.size() - 1);
    // A negative result means the link could not be read.
    if (laenge <= 0) return TESSALUMA_BAUORDNER_DATEN;
    return mitgelieferteDaten(std::string(puffer.data(), static_cast<std::size_t>(laenge)));
}

std::filesystem::path mitgelieferteDaten(const std::filesystem::path& programm) {
    std::error_code fehler;
    // Canonical, so that the log names the folder as the user finds it, not as ".../bin/../share".
    const auto installiert = std::filesystem::canonical(programm.parent_path() / ".." / "share" / "tessaluma", fehler);
    // A plain file of that name does not count and leads to the build tree's folder as well.
    if (!fehler && std::filesystem::is_directory(installiert, fehler)) return installiert;
    return TESSALUMA_BAUORDNER_DATEN;
}

}  // namespace app
