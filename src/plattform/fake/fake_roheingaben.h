#pragma once
// Raw input that the test sets: the time of the last key press, and clicks handed to the receiver.

#include <utility>

#include "plattform/roheingaben.h"

namespace plattform {

class FakeRoheingaben : public Roheingaben {
public:
    std::optional<Zeitpunkt> letzterTastendruck() const override { return letzter; }
    std::optional<Zeitpunkt> letzterModifikatordruck() const override { return letzterModifikator; }
    void knopfempfaengerSetzen(std::function<void(QPoint)> e) override { empfaenger = std::move(e); }

    void klicken(QPoint wo) {
        if (empfaenger) empfaenger(wo);
    }

    std::optional<Zeitpunkt> letzter;
    std::optional<Zeitpunkt> letzterModifikator;
    std::function<void(QPoint)> empfaenger;
};

}  // namespace plattform
