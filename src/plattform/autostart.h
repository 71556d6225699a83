#pragma once
// Whether the program starts by itself when the user logs in to the desktop session.

#include <optional>
#include <string>

namespace plattform {

class Autostart {
public:
    virtual ~Autostart() = default;
    virtual bool registriert() const = 0;
    // Registers (true) or removes (false) the entry; the system's reason when that failed.
    [[nodiscard]] virtual std::optional<std::string> setzen(bool an) = 0;
};

}  // namespace plattform
