/*
 * Declares the blocking variant of the alert interface: both calls return only after the user has
 * dismissed the box.
 */
#pragma once
// Alerts as Qt message boxes.

#include "plattform/hinweise.h"

namespace plattform {

class DialogHinweise : public Hinweise {
public:
    bool fragen(const std::string& titel, const std::string& text, const std::string& ersterKnopf,
                const std::string& zweiterKnopf) override;
    void melden(const std::string& titel, const std::string& text) override;
};

}  // namespace plattform
