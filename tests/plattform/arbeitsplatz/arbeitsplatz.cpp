#include "plattform/arbeitsplatz/arbeitsplatz.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <QTest>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "testhilfe/geduld.h"

extern char** environ;

namespace testhilfe {

namespace {

struct Frei {
    void operator()(void* p) const { std::free(p); }
};

}  // namespace

// One short connection per question: the helpers are asked rarely, and a connection of their own
// never mixes with the one the test's QApplication holds.
class Frage {
public:
    Frage() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) throw std::runtime_error("keine Verbindung zum X-Server");
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Frage() { xcb_disconnect(c_); }
    Frage(const Frage&) = delete;
    Frage& operator=(const Frage&) = delete;

    xcb_atom_t atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, Frei> a(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    // The window a property of type WINDOW on `fenster` names, or none.
    xcb_window_t fensterEigenschaft(xcb_window_t fenster, const char* name) {
        std::unique_ptr<xcb_get_property_reply_t, Frei> p(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, fenster, atom(name), XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!p || xcb_get_property_value_length(p.get()) != 4) return XCB_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(p.get()));
    }
    xcb_window_t besitzer(const char* auswahl) {
        std::unique_ptr<xcb_get_selection_owner_reply_t, Frei> b(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom(auswahl)), nullptr));
        return b ? b->owner : xcb_window_t{XCB_NONE};
    }
    xcb_window_t wurzel() const { return wurzel_; }
    xcb_connection_t* verbindung() const { return c_; }

private:
    xcb_connection_t* c_;
    xcb_window_t wurzel_ = 0;
};

Begleitprogramm::~Begleitprogramm() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

bool Begleitprogramm::starten(const std::vector<std::string>& befehl, bool (*bereit)()) {
    if (bereit()) return false;
    std::vector<char*> argumente;
    for (const auto& teil : befehl) argumente.push_back(const_cast<char*>(teil.c_str()));
    argumente.push_back(nullptr);
    if (::posix_spawnp(&pid_, argumente[0], nullptr, nullptr, argumente.data(), environ) != 0) {
        pid_ = 0;
        throw std::runtime_error(befehl[0] + " lässt sich nicht starten (scripts/install-deps installiert es)");
    }
    if (!QTest::qWaitFor(bereit, geduldMs)) throw std::runtime_error(befehl[0] + " wird nicht bereit");
    return true;
}

namespace {

// Maps a small window of its own and waits `frist` for the manager to take it in (it sets the
// window's WM_STATE when it does), then destroys it.
bool probefensterAufgenommen(Frage& f, std::chrono::milliseconds frist) {
    auto* c = f.verbindung();
    const xcb_window_t probe = xcb_generate_id(c);
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, f.wurzel(), 0, 0, 8, 8, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      schirm->root_visual, 0, nullptr);
    xcb_map_window(c, probe);
    xcb_flush(c);
    const xcb_atom_t wmState = f.atom("WM_STATE");
    const bool aufgenommen = QTest::qWaitFor(
        [&] {
            std::unique_ptr<xcb_get_property_reply_t, Frei> p(
                xcb_get_property_reply(c, xcb_get_property(c, 0, probe, wmState, XCB_ATOM_ANY, 0, 1), nullptr));
            return p && xcb_get_property_value_length(p.get()) > 0;
        },
        static_cast<int>(frist.count()));
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return aufgenommen;
}

}  // namespace

Fenstermanager::Fenstermanager() {
    // The session manager's part is left out: a test's display has none.
    if (!starten({"openbox", "--sm-disable"}, &Fenstermanager::laeuft)) return;
    // Openbox names itself on the root before it has loaded its configuration, and a window mapped
    // in between is never taken in: it stays unmapped. So the manager counts as started once it has
    // framed a window of its own; a probe it missed is tried again, each time with more time.
    // The probes' connection stays open while the manager runs. The server hands the window ids of
    // a closed connection to the next client, and a busy manager, still taking in or letting go of
    // a probe, would unmap, move and resize that client's window of the same id.
    proben_ = std::make_unique<Frage>();
    const auto beginn = std::chrono::steady_clock::now();
    for (std::chrono::milliseconds frist{500};; frist *= 2) {
        if (probefensterAufgenommen(*proben_, frist)) return;
        if (std::chrono::steady_clock::now() - beginn > std::chrono::milliseconds(geduldMs))
            throw std::runtime_error("openbox nimmt keine Fenster auf");
    }
}

Fenstermanager::~Fenstermanager() = default;

bool Fenstermanager::laeuft() {
    Frage f;
    // The manager names a window of its own on the root, and that window names itself again.
    const auto pruef = f.fensterEigenschaft(f.wurzel(), "_NET_SUPPORTING_WM_CHECK");
    return pruef != XCB_NONE && f.fensterEigenschaft(pruef, "_NET_SUPPORTING_WM_CHECK") == pruef;
}

Compositor::Compositor(bool eigeneSchatten) {
    starten(eigeneSchatten ? std::vector<std::string>{"xcompmgr", "-c"} : std::vector<std::string>{"xcompmgr"},
            &Compositor::laeuft);
}

bool Compositor::laeuft() {
    return Frage().besitzer("_NET_WM_CM_S0") != XCB_NONE;
}

QProcessEnvironment dunklesFarbschema(QProcessEnvironment umgebung, const std::filesystem::path& ordner) {
    const auto konfiguration = ordner / "qt6ct";
    std::filesystem::create_directories(konfiguration);
    std::ofstream(konfiguration / "qt6ct.conf") << "[Appearance]\n"
                                                   "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                                                   "custom_palette=true\n";
    umgebung.insert("XDG_CONFIG_HOME", QString::fromStdString(ordner.string()));
    umgebung.insert("QT_QPA_PLATFORMTHEME", "qt6ct");
    return umgebung;
}

}  // namespace testhilfe
