#pragma once
// Modal alerts: a question with two buttons and a plain message with one.

#include <string>

namespace plattform {

class Hinweise {
public:
    virtual ~Hinweise() = default;
    // Brings the program to the front and asks; true when the first (default) button was chosen.
    virtual bool fragen(const std::string& titel, const std::string& text, const std::string& ersterKnopf,
                        const std::string& zweiterKnopf) = 0;
    virtual void melden(const std::string& titel, const std::string& text) = 0;
};

}  // namespace plattform
