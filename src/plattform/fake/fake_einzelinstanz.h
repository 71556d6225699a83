#pragma once
// A single-instance guard that the test sets: whether another instance answers, and the
// arguments a later start would hand over.

#include <functional>
#include <string>
#include <vector>

#include "plattform/einzelinstanz.h"

namespace plattform {

class FakeEinzelinstanz : public Einzelinstanz {
public:
    Ergebnis beanspruchen(const std::vector<std::string>& argumente, bool nachfolger) override {
        beansprucht.push_back({argumente, nachfolger});
        return (laeuftSchon && !nachfolger) ? Ergebnis::uebergeben : Ergebnis::erste;
    }
    void empfaengerSetzen(std::function<void(std::vector<std::string>)> e) override { empfaenger = std::move(e); }
    void freigeben() override { ++freigegeben; }

    // A later start with these arguments.
    void spaeterGestartet(std::vector<std::string> argumente) {
        if (empfaenger) empfaenger(std::move(argumente));
    }

    struct Anspruch {
        std::vector<std::string> argumente;
        bool nachfolger;
    };
    bool laeuftSchon = false;
    std::vector<Anspruch> beansprucht;
    std::function<void(std::vector<std::string>)> empfaenger;
    int freigegeben = 0;
};

}  // namespace plattform
