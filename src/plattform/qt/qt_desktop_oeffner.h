#pragma once
// Links and folders handed to the desktop through Qt's desktop services (xdg-open underneath).

#include "plattform/desktop_oeffner.h"

namespace plattform {

class QtDesktopOeffner : public DesktopOeffner {
public:
    // `datenordner`: the only folder whose files `dateiOeffnen` hands over.
    explicit QtDesktopOeffner(std::filesystem::path datenordner = {}) : datenordner_(std::move(datenordner)) {}
    bool linkOeffnen(const std::string& url) override;
    bool ordnerOeffnen(const std::filesystem::path& ordner) override;
    bool dateiOeffnen(const std::filesystem::path& datei) override;

private:
    std::filesystem::path datenordner_;
};

}  // namespace plattform
