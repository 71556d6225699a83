#pragma once
// Links, folders and files handed to the desktop's opener, xdg-open, run as a helper program so
// that its verdict reaches us: it ends with an error when no program takes what it was given.

#include "plattform/desktop_oeffner.h"
#include "plattform/qt/qt_prozessstarter.h"

namespace plattform {

class QtDesktopOeffner : public DesktopOeffner {
public:
    // `datenordner`: the only folder whose files `dateiOeffnen` hands over.
    explicit QtDesktopOeffner(std::filesystem::path datenordner = {}) : datenordner_(std::move(datenordner)) {}
    bool linkOeffnen(const std::string& url, Misslungen misslungen = {}) override;
    bool ordnerOeffnen(const std::filesystem::path& ordner, Misslungen misslungen = {}) override;
    bool dateiOeffnen(const std::filesystem::path& datei, Misslungen misslungen = {}) override;

private:
    bool uebergeben(const std::string& ziel, Misslungen misslungen);

    std::filesystem::path datenordner_;
    QtProzessstarter prozesse_;
};

}  // namespace plattform
