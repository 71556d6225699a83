/*
 * Sets up an isolated desktop session in fresh folders, starts the built program in it and clears
 * everything away at the end. The constructor lays out the folders, the program and the optional
 * package, then starts the bus, whose address every later process needs. umgebung() turns the
 * folders, that address and the scenario's switches into the environment that both the tray and
 * the program receive. Switches, settings and a preinstalled library must therefore be in place
 * before the start that should see them. Settings are exchanged with the program through its
 * settings file, its output through the process's pipes.
 */
#include "app/ende_zu_ende/programmsitzung.h"

#include <signal.h>
#include <unistd.h>

#include <QThread>
#include <chrono>
#include <stdexcept>

#include "basis/uuid.h"
#include "plattform/arbeitsplatz/arbeitsplatz.h"
#include "plattform/qt/einstellungs_vorgaben.h"
#include "plattform/xtest/xtest_eingabe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace ende_zu_ende {

namespace fs = std::filesystem;

namespace {

// The program as installed: a hard link in the build tree's own file system where one can be
// made, else a copy, so that it finds the scenario's share/tessaluma beside its bin folder.
void programmAblegen(const fs::path& ziel) {
    std::error_code fehler;
    fs::create_hard_link(TESSALUMA_PROGRAMM, ziel, fehler);
    // This overload throws, so a session without a program never comes about.
    if (fehler) fs::copy_file(TESSALUMA_PROGRAMM, ziel);
}

void beenden(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    // kill() cannot be caught by the process, and the wait after it lets the process be gone
    // before its folders are deleted.
    p.kill();
    p.waitForFinished(testhilfe::geduldMs);
}

}  // namespace

Programmsitzung::Programmsitzung(const fs::path& paket)
    : ordner_(fs::path(TESSALUMA_PROGRAMM).parent_path() / ("ende-zu-ende-" + basis::neueUuid())) {
    for (const char* unter : {"bin", "home", "daten", "einstellungen", "zustand", "zwischenspeicher"})
        fs::create_directories(ordner_ / unter);
    // A socket's path holds at most 107 bytes, so the runtime folder is a short one of its own.
    char muster[] = "/tmp/tessaluma-lauf-XXXXXX";
    // mkdtemp replaces the X's in `muster` itself and creates the folder for its owner alone, as a
    // runtime folder has to be.
    if (!::mkdtemp(muster)) throw std::runtime_error("kein Laufzeitordner");
    laufzeit_ = muster;
    programmAblegen(ordner_ / "bin" / "tessaluma");
    if (!paket.empty()) {
        fs::create_directories(geliefert());
        // The target already exists, so the contents of `paket` land directly in share/tessaluma
        // and not in a subfolder of it.
        fs::copy(paket, geliefert(), fs::copy_options::recursive);
    }

    // A bus of the session's own: the desktop search registers there, and no tray of the machine's
    // session answers for the one under test.
    bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus_.waitForStarted(testhilfe::geduldMs) || !bus_.waitForReadyRead(testhilfe::geduldMs))
        throw std::runtime_error("dbus-daemon startet nicht");
    // The daemon prints its address as one line on standard output, here the pipe being read;
    // trimmed() takes off the line break that would otherwise end up in the environment variable.
    busAdresse_ = QString::fromUtf8(bus_.readLine()).trimmed();
}

Programmsitzung::~Programmsitzung() {
    // The program and the tray end before the bus they may be using, and the folders go last, when
    // these processes no longer write into them. The error code keeps a failed removal from
    // throwing out of the destructor.
    if (programm_) beenden(*programm_);
    beenden(tray_);
    beenden(bus_);
    std::error_code ignoriert;
    fs::remove_all(ordner_, ignoriert);
    fs::remove_all(laufzeit_, ignoriert);
}

QProcessEnvironment Programmsitzung::umgebung() const {
    // Starting from the test's own environment keeps DISPLAY, so the program appears on the same X
    // server the test looks at.
    auto u = QProcessEnvironment::systemEnvironment();
    const auto pfad = [&](const char* unter) { return QString::fromStdString((ordner_ / unter).string()); };
    u.insert("HOME", pfad("home"));
    u.insert("XDG_DATA_HOME", pfad("daten"));
    u.insert("XDG_CONFIG_HOME", pfad("einstellungen"));
    u.insert("XDG_STATE_HOME", pfad("zustand"));
    u.insert("XDG_CACHE_HOME", pfad("zwischenspeicher"));
    u.insert("XDG_RUNTIME_DIR", QString::fromStdString(laufzeit_.string()));
    u.insert("DBUS_SESSION_BUS_ADDRESS", busAdresse_);
    u.insert("QT_QPA_PLATFORM", "xcb");
    u.remove("WAYLAND_DISPLAY");
    // Inserted after the fixed variables, so a value from umgebungSetzen() replaces one of the
    // same name set above.
    u.insert(zusatz_);
    // The colour scheme's setting lies among the program's own settings.
    return dunkel_ ? testhilfe::dunklesFarbschema(u, ordner_ / "einstellungen") : u;
}

bool Programmsitzung::trayStarten() {
    tray_.setProcessEnvironment(umgebung());
    tray_.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "48", "--heighttype",
                           "pixel", "--height", "32", "--SetDockType", "false"});
    if (!tray_.waitForStarted(testhilfe::geduldMs)) return false;
    // The tray is there once the selection of the screen's tray has an owner.
    testhilfe::XTestEingabe x;
    auto* c = x.verbindung();
    const char name[] = "_NET_SYSTEM_TRAY_S0";
    // The 0 has the server create the atom if trayer has not done so yet; the name's length leaves
    // out the closing null byte.
    auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t auswahl = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(a);
    return testhilfe::warten(
        [&] {
            auto* b = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, auswahl), nullptr);
            // A started process may still be connecting, so the selection's owner is asked for
            // again until there is one.
            const bool da = b && b->owner != XCB_NONE;
            std::free(b);
            return da;
        });
}

fs::path Programmsitzung::einstellungsdatei() const { return ordner_ / "einstellungen" / "Tessaluma" / "Tessaluma.json"; }

void Programmsitzung::einstellungSetzen(const std::string& schluessel, bool wert) {
    plattform::EinstellungsVorgaben(QString::fromStdString(einstellungsdatei().string())).setzen(schluessel, wert);
}

std::string Programmsitzung::einstellung(const std::string& schluessel) const {
    const auto wert =
        plattform::EinstellungsVorgaben(QString::fromStdString(einstellungsdatei().string())).wert(schluessel);
    if (!wert) return {};
    // Only text and bytes come back; a truth value written by einstellungSetzen() reads as "".
    if (const auto* text = std::get_if<std::string>(&*wert)) return *text;
    if (const auto* bytes = std::get_if<basis::Bytes>(&*wert)) return {bytes->begin(), bytes->end()};
    return {};
}

void Programmsitzung::bibliothekVorinstallieren() {
    fs::create_directories(installierteBibliothek().parent_path());
    fs::copy_file(testhilfe::echteBibliothek(), installierteBibliothek(), fs::copy_options::overwrite_existing);
}

fs::path Programmsitzung::installierteBibliothek() const { return ordner_ / "daten" / "Tessaluma" / "normen.sqlite3"; }

QProcess& Programmsitzung::starten(const QStringList& argumente) {
    // The assignment destroys the QProcess of an earlier start, and with it any output not yet
    // fetched by ausgaben().
    programm_ = nochmalStarten(argumente);
    return *programm_;
}

std::unique_ptr<QProcess> Programmsitzung::nochmalStarten(const QStringList& argumente) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(umgebung());
    p->start(QString::fromStdString((ordner_ / "bin" / "tessaluma").string()), argumente);
    if (!p->waitForStarted(testhilfe::geduldMs)) throw std::runtime_error("tessaluma startet nicht");
    return p;
}

bool Programmsitzung::socketAbwarten() {
    return testhilfe::warten(
        [&] {
            // A file ending in .sock is enough here; no connection to it is tried.
            for (const auto& eintrag : fs::directory_iterator(laufzeit_))
                if (eintrag.path().extension() == ".sock") return true;
            return false;
        });
}

std::string Programmsitzung::ausgaben() {
    if (programm_) {
        // Reading empties the pipes, so the text is collected in `ausgaben_` and each call returns
        // everything since the first. Within one call standard output comes before standard error,
        // whatever order they were written in. Output of processes from nochmalStarten() is not
        // included.
        ausgaben_ += programm_->readAllStandardOutput().toStdString();
        ausgaben_ += programm_->readAllStandardError().toStdString();
    }
    return ausgaben_;
}

}  // namespace ende_zu_ende
