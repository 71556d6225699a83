#pragma once
// Qt aborts with a core dump when its desktop platform finds no display; the program ends with a
// line of its own and exit code 1 instead, before the application object exists.

#include <string>
#include <vector>

namespace app {

inline constexpr const char* keineSitzungMeldung = "Tessaluma: keine grafische Sitzung gefunden";

struct Sitzungsumgebung {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string plattform;       // QT_QPA_PLATFORM
};

// Whether the platform Qt would load needs a display and none is there. A platform chosen with
// "-platform" among the arguments wins over QT_QPA_PLATFORM, as in Qt; platforms that draw without
// a display (offscreen, minimal, vnc, …) need none.
bool grafischeSitzungFehlt(const Sitzungsumgebung& umgebung, const std::vector<std::string>& argumente);

// The same over the process's environment.
Sitzungsumgebung sitzungsumgebungDesProzesses();

}  // namespace app
