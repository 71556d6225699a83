/*
 * Switches the start at login on and off by writing or deleting one desktop entry. The file itself
 * is the only state: registriert() reads it again on each call and setzen() writes it whole, so a
 * change made from outside shows at the next query. The default constructor takes the program from
 * eigenesProgramm() and the folder from autostartOrdner(), and execArgument() makes the program's
 * path fit for the Exec line. setzen() reports file system failures as message text; an empty
 * optional means success.
 */
#include "plattform/freedesktop/xdg_autostart.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "basis/dateien.h"

namespace plattform::freedesktop {
namespace {

// '\r' is cut at the end only, so that a file with CRLF line ends still matches: "[Desktop
// Entry]\r" becomes "[Desktop Entry]".
std::string autostartLeerraumWeg(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    const auto ende = s.find_last_not_of(" \t\r");
    return s.substr(anfang, ende - anfang + 1);
}

// Hidden=true in the entry's main group means "deleted" to every session manager.
bool autostartVerborgen(const std::string& inhalt) {
    std::istringstream zeilen(inhalt);
    std::string zeile;
    bool hauptgruppe = false;
    while (std::getline(zeilen, zeile)) {
        const auto z = autostartLeerraumWeg(zeile);
        if (z.starts_with('[')) {
            // Another group's header switches this off again, so a Hidden key in a later group
            // does not count.
            hauptgruppe = z == "[Desktop Entry]";
            continue;
        }
        if (!hauptgruppe) continue;
        const auto gleich = z.find('=');
        if (gleich == std::string::npos) continue;
        if (autostartLeerraumWeg(z.substr(0, gleich)) == "Hidden" &&
            autostartLeerraumWeg(z.substr(gleich + 1)) == "true")
            return true;
    }
    return false;
}

std::filesystem::path eigenesProgramm() {
    std::error_code fehler;
    // Without a readable link the bare name goes into the entry, and the launcher then looks it up
    // on the PATH.
    auto pfad = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::filesystem::path("tessaluma") : pfad;
}

}  // namespace

std::filesystem::path autostartOrdner() {
    const char* wert = std::getenv("XDG_CONFIG_HOME");
    if (wert && *wert && std::filesystem::path(wert).is_absolute()) return std::filesystem::path(wert) / "autostart";
    const char* home = std::getenv("HOME");
    const std::filesystem::path basis =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return basis / ".config" / "autostart";
}

std::string execArgument(const std::string& argument) {
    // First the quoting of the Exec key: the whole argument in double quotes, the four characters
    // that stay special inside them behind a backslash, and "%" doubled so that it is no field code.
    std::string gequotet = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') gequotet += '\\';
        if (c == '%') gequotet += '%';
        gequotet += c;
    }
    gequotet += '"';
    // Then the escapes of every string value, which a reader undoes before it unquotes.
    std::string wert;
    // The two passes must run in this order. A '$' in the argument is "\$" after the first and
    // "\\$" in the file; one backslash grows to two, then to four.
    for (const char c : gequotet) {
        switch (c) {
            case '\\':
                wert += "\\\\";
                break;
            case '\n':
                wert += "\\n";
                break;
            case '\t':
                wert += "\\t";
                break;
            case '\r':
                wert += "\\r";
                break;
            default:
                wert += c;
        }
    }
    return wert;
}

XdgAutostart::XdgAutostart(std::filesystem::path programm, std::filesystem::path ordner)
    : programm_(std::move(programm)), ordner_(std::move(ordner)) {}

XdgAutostart::XdgAutostart() : XdgAutostart(eigenesProgramm(), autostartOrdner()) {}

bool XdgAutostart::registriert() const {
    const auto inhalt = basis::dateiLesen(datei());
    return inhalt && !autostartVerborgen(*inhalt);
}

std::optional<std::string> XdgAutostart::setzen(bool an) {
    std::error_code fehler;
    if (!an) {
        // Removing a file that is not there is no error, so switching off twice succeeds.
        std::filesystem::remove(datei(), fehler);
        if (fehler) return fehler.message();
        return std::nullopt;
    }
    std::filesystem::create_directories(ordner_, fehler);
    if (fehler) return fehler.message();
    const std::string eintrag =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Tessaluma\n"
        "Exec=" +
        execArgument(programm_.string()) +
        " --anmeldeobjekt\n"
        "Icon=de.tessaluma.Tessaluma\n"
        "Terminal=false\n"
        "NoDisplay=true\n"
        "X-GNOME-Autostart-enabled=true\n";
    try {
        basis::dateiAtomarSchreiben(datei(), eintrag);
    } catch (const std::filesystem::filesystem_error& e) {
        return e.code().message();
    }
    return std::nullopt;
}

}  // namespace plattform::freedesktop
