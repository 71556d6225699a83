#include "app/grafische_sitzung.h"

#include <cstdlib>
#include <sstream>

namespace app {

namespace {

bool plattformBrauchtAnzeige(const std::string& plattform) {
    // Unset, Qt picks xcb or wayland by the session; a list ("wayland;xcb") is tried in order.
    if (plattform.empty()) return true;
    std::istringstream liste(plattform);
    std::string eintrag;
    while (std::getline(liste, eintrag, ';')) {
        // "xcb:option=…" carries options after the name.
        const std::string name = eintrag.substr(0, eintrag.find(':'));
        if (name == "xcb" || name.starts_with("wayland")) return true;
    }
    return false;
}

}  // namespace

bool grafischeSitzungFehlt(const Sitzungsumgebung& umgebung, const std::vector<std::string>& argumente) {
    std::string plattform = umgebung.plattform;
    for (std::size_t i = 0; i + 1 < argumente.size(); ++i) {
        if (argumente[i] == "-platform" || argumente[i] == "--platform") plattform = argumente[i + 1];
    }
    if (!plattformBrauchtAnzeige(plattform)) return false;
    return umgebung.display.empty() && umgebung.waylandDisplay.empty();
}

Sitzungsumgebung sitzungsumgebungDesProzesses() {
    const auto wert = [](const char* name) {
        const char* w = std::getenv(name);
        return std::string(w ? w : "");
    };
    return {wert("DISPLAY"), wert("WAYLAND_DISPLAY"), wert("QT_QPA_PLATFORM")};
}

}  // namespace app
