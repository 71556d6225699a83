#pragma once
// One running instance per user and display session: a later start hands its arguments to the
// running one and ends, so that starting the program again brings the running one forward.

#include <functional>
#include <string>
#include <vector>

namespace plattform {

class Einzelinstanz {
public:
    enum class Ergebnis {
        erste,        // this process now answers later starts
        uebergeben,   // a running instance took the arguments; this one should end
        ohneSchutz,   // neither was possible (no private runtime folder); run alone all the same
    };

    virtual ~Einzelinstanz() = default;
    // Hands the arguments to a running instance or becomes the one that listens. `nachfolger`:
    // this process replaces one that is quitting, so it never hands over; it waits until the
    // running one has let go and then takes over.
    virtual Ergebnis beanspruchen(const std::vector<std::string>& argumente, bool nachfolger) = 0;
    // Called on the main thread with the arguments of every later start.
    virtual void empfaengerSetzen(std::function<void(std::vector<std::string>)> empfaenger) = 0;
    // Stops listening, so that a successor can take over at once.
    virtual void freigeben() = 0;
};

}  // namespace plattform
