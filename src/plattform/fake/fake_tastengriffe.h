#pragma once
// Key grabs kept in a table; `druecken` delivers a press as the real grabs do, and `verweigern`
// makes the next grab of a key fail with a status.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "plattform/tastengriffe.h"

namespace plattform {

class FakeTastengriffe : public Tastengriffe {
public:
    int greifen(std::uint32_t kennung, std::uint32_t tastencode, std::uint32_t modifikatoren) override;
    void loesen(std::uint32_t kennung) override { gegriffen.erase(kennung); }
    [[nodiscard]] Anmeldung empfaengerSetzen(std::function<void(std::uint32_t)> e) override {
        ++empfaengerGesetzt;
        return empfaenger.setzen(std::move(e));
    }

    // Presses the key: the receiver hears of every identifier that holds it.
    void druecken(std::uint32_t tastencode, std::uint32_t modifikatoren);

    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> gegriffen;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> verweigern;
    Empfaengerplatz<std::uint32_t> empfaenger;
    int empfaengerGesetzt = 0;
};

}  // namespace plattform
