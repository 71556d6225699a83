#pragma once
// Links and folders handed to the desktop through Qt's desktop services (xdg-open underneath).

#include "plattform/desktop_oeffner.h"

namespace plattform {

class QtDesktopOeffner : public DesktopOeffner {
public:
    bool linkOeffnen(const std::string& url) override;
    bool ordnerOeffnen(const std::filesystem::path& ordner) override;
};

}  // namespace plattform
