#pragma once
// Whether this process may read the screen. Asking never prompts the user.

namespace plattform {

class Aufnahmeerlaubnis {
public:
    virtual ~Aufnahmeerlaubnis() = default;
    virtual bool erlaubt() const = 0;
};

}  // namespace plattform
