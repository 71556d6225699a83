#pragma once
// Restarts from our own executable as a detached process.

#include "plattform/neustart.h"

namespace plattform::posix {

class ProzessNeustart : public Neustart {
public:
    bool programmVorhanden() const override;
    bool starten(const std::vector<std::string>& argumente) override;
    void beenden() override;
};

}  // namespace plattform::posix
