#pragma once
// Helper programs run by QProcess, without a shell.

#include "plattform/prozessstarter.h"

namespace plattform {

class QtProzessstarter : public Prozessstarter {
public:
    void ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                    std::function<void(int)> fertig) override;
};

}  // namespace plattform
