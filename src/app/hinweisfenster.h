#pragma once
// The alerts of the program, drawn with the palette as one look for every alert.

#include "plattform/hinweise.h"

namespace app {

class Hinweisfenster : public plattform::Hinweise {
public:
    bool fragen(const std::string& titel, const std::string& text, const std::string& ersterKnopf,
                const std::string& zweiterKnopf) override;
    void melden(const std::string& titel, const std::string& text) override;
};

}  // namespace app
