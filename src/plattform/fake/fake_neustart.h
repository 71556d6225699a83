#pragma once
// Records starts and the end instead of doing them.

#include <string>
#include <vector>

#include "plattform/neustart.h"

namespace plattform {

class FakeNeustart : public Neustart {
public:
    bool programmVorhanden() const override { return vorhanden; }
    bool starten(const std::vector<std::string>& argumente) override {
        starts.push_back(argumente);
        return gelingt;
    }
    void beenden() override { ++beendet; }

    bool vorhanden = true;
    bool gelingt = true;
    std::vector<std::vector<std::string>> starts;
    int beendet = 0;
};

}  // namespace plattform
