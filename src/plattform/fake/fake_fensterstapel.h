#pragma once
// A window stack that the test fills; counts how often the windows were read.

#include "plattform/fensterstapel.h"

namespace plattform {

class FakeFensterstapel : public Fensterstapel {
public:
    bool hatEinstellungsprogramm() const override { return mitEinstellungsprogramm; }
    std::optional<std::int64_t> einstellungsprogrammVorn() const override { return einstellungen; }
    std::optional<std::vector<Stapelfenster>> fenster() const override {
        ++gelesen;
        return liste;
    }

    bool mitEinstellungsprogramm = true;
    std::optional<std::int64_t> einstellungen;
    std::optional<std::vector<Stapelfenster>> liste = std::vector<Stapelfenster>{};
    mutable int gelesen = 0;
};

}  // namespace plattform
