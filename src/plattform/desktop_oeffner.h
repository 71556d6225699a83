#pragma once
// Handing links, folders and our own files to the desktop: the mail program for a mail link, the
// file manager for a folder, the desktop's viewer for a file we ship.

#include <filesystem>
#include <functional>
#include <string>

namespace plattform {

class DesktopOeffner {
public:
    // Called later, on the calling thread, when the desktop's opener ran but found no program for
    // the link or file (no browser or viewer installed): only then is the failure known.
    using Misslungen = std::function<void()>;

    virtual ~DesktopOeffner() = default;
    // Opens an http, https or mailto link with the program the desktop assigns; any other scheme is
    // refused. False when refused or when nothing took the link.
    virtual bool linkOeffnen(const std::string& url, Misslungen misslungen = {}) = 0;
    // Shows the folder in the file manager; false when that failed.
    virtual bool ordnerOeffnen(const std::filesystem::path& ordner, Misslungen misslungen = {}) = 0;
    // Opens a file of the program's data folder with the program the desktop assigns to its type;
    // a file anywhere else is refused. False when refused or when nothing took it.
    virtual bool dateiOeffnen(const std::filesystem::path& datei, Misslungen misslungen = {}) = 0;
};

// Whether `datei` is a regular file inside `ordner` once links and ".." are resolved.
bool liegtImOrdner(const std::filesystem::path& datei, const std::filesystem::path& ordner);

}  // namespace plattform
