#pragma once
// Starting a new instance of this program and ending the running one.

#include <string>
#include <vector>

namespace plattform {

class Neustart {
public:
    virtual ~Neustart() = default;
    // Whether there is an executable of ours that a new instance can be started from.
    virtual bool programmVorhanden() const = 0;
    // Starts a new, independent instance with the arguments; false when it could not be started.
    virtual bool starten(const std::vector<std::string>& argumente) = 0;
    // Ends this instance once control returns to the event loop.
    virtual void beenden() = 0;
};

}  // namespace plattform
