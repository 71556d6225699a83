#pragma once
// Handing links, folders and our own files to the desktop: the mail program for a mail link, the
// file manager for a folder, the desktop's viewer for a file we ship.

#include <filesystem>
#include <string>

namespace plattform {

class DesktopOeffner {
public:
    virtual ~DesktopOeffner() = default;
    // Opens an http, https or mailto link with the program the desktop assigns; any other scheme is
    // refused. False when refused or when nothing took the link.
    virtual bool linkOeffnen(const std::string& url) = 0;
    // Shows the folder in the file manager; false when that failed.
    virtual bool ordnerOeffnen(const std::filesystem::path& ordner) = 0;
    // Opens a file of the program's data folder with the program the desktop assigns to its type;
    // a file anywhere else is refused. False when refused or when nothing took it.
    virtual bool dateiOeffnen(const std::filesystem::path& datei) = 0;
};

// Whether `datei` is a regular file inside `ordner` once links and ".." are resolved.
bool liegtImOrdner(const std::filesystem::path& datei, const std::filesystem::path& ordner);

}  // namespace plattform
