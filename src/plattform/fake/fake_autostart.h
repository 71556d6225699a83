#pragma once
// Keeps the registration in memory; `fehler` makes the next changes fail with that reason.

#include <optional>
#include <string>
#include <vector>

#include "plattform/autostart.h"

namespace plattform {

class FakeAutostart : public Autostart {
public:
    bool registriert() const override { return an; }
    std::optional<std::string> setzen(bool wert) override {
        aufrufe.push_back(wert);
        if (fehler) return fehler;
        an = wert;
        return std::nullopt;
    }

    bool an = false;
    std::optional<std::string> fehler;
    std::vector<bool> aufrufe;
};

}  // namespace plattform
