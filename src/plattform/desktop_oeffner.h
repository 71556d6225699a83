#pragma once
// Handing links and folders to the desktop: the mail program for a mail link, the file manager for
// a folder.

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
};

}  // namespace plattform
