#pragma once
// Running a helper program of the desktop (such as xdg-email) with an argument list, never through
// a shell, and learning how it ended.

#include <functional>
#include <string>
#include <vector>

namespace plattform {

class Prozessstarter {
public:
    virtual ~Prozessstarter() = default;
    // Starts the program found on the PATH with the arguments and returns at once; `fertig` gets the
    // exit code later on the calling thread, -1 when the program did not start or did not exit normally.
    virtual void ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                            std::function<void(int)> fertig) = 0;
};

}  // namespace plattform
