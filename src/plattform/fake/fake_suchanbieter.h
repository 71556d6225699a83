#pragma once
// A desktop search that the test asks itself, through the answers it was offered.

#include "plattform/suchanbieter.h"

namespace plattform {

class FakeSuchanbieter : public Suchanbieter {
public:
    bool anbieten(Antworten a) override {
        antworten = std::move(a);
        angeboten = true;
        return true;
    }
    void zurueckziehen() override {
        antworten = {};
        angeboten = false;
    }

    Antworten antworten;
    bool angeboten = false;
};

}  // namespace plattform
