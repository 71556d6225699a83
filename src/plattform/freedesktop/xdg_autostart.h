#pragma once
// The login item of the free desktops: a desktop entry in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart), which the session starts on login unless it says Hidden=true.

#include <filesystem>
#include <string>

#include "plattform/autostart.h"

namespace plattform::freedesktop {

class XdgAutostart : public Autostart {
public:
    static constexpr const char* dateiname = "de.tessaluma.Tessaluma.desktop";

    // `programm`: the absolute path the entry starts; `ordner`: the autostart folder.
    XdgAutostart(std::filesystem::path programm, std::filesystem::path ordner);
    // This very executable, in the session's autostart folder.
    XdgAutostart();

    bool registriert() const override;
    std::optional<std::string> setzen(bool an) override;

    std::filesystem::path datei() const { return ordner_ / dateiname; }

private:
    std::filesystem::path programm_;
    std::filesystem::path ordner_;
};

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when the variable is unset or not absolute.
std::filesystem::path autostartOrdner();
// One argument of an Exec line that the launcher turns back into exactly `argument`.
std::string execArgument(const std::string& argument);

}  // namespace plattform::freedesktop
