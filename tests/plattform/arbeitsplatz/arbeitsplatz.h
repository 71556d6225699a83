#pragma once
// The parts of a user's desktop that change how our windows behave, started beside an X11 test on
// the display it runs on: a window manager (openbox) that frames, places and moves windows and
// reports their places late; a compositing manager (xcompmgr) that blends translucent windows with
// what lies behind them; and a dark colour scheme chosen the way a desktop without its own Qt
// theme chooses one (qt6ct).

#include <sys/types.h>

#include <QProcessEnvironment>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testhilfe {

// A helper program on the display, ended when the object goes.
class Begleitprogramm {
public:
    Begleitprogramm() = default;
    ~Begleitprogramm();
    Begleitprogramm(const Begleitprogramm&) = delete;
    Begleitprogramm& operator=(const Begleitprogramm&) = delete;

protected:
    // Starts the program unless `bereit` already holds (someone else runs one), then waits until it
    // does; throws std::runtime_error when it does not within the tests' patience. Whether it was
    // started here.
    bool starten(const std::vector<std::string>& befehl, bool (*bereit)());

private:
    pid_t pid_ = 0;
};

class Frage;

class Fenstermanager : public Begleitprogramm {
public:
    Fenstermanager();
    ~Fenstermanager();
    // Whether a window manager that follows the desktop conventions manages the display now.
    static bool laeuft();

private:
    std::unique_ptr<Frage> proben_;
};

class Compositor : public Begleitprogramm {
public:
    // `eigeneSchatten`: the manager draws a soft shadow of its own under every window it shows
    // (xcompmgr -c), as the compositors of many desktops do.
    explicit Compositor(bool eigeneSchatten = false);
    // Whether a compositing manager owns the screen's compositing selection now.
    static bool laeuft();
};

// The environment of a program started with the desktop's dark colour scheme: a qt6ct setting in
// a configuration folder of its own (created below `ordner`), named through the platform theme.
QProcessEnvironment dunklesFarbschema(QProcessEnvironment umgebung, const std::filesystem::path& ordner);

}  // namespace testhilfe
