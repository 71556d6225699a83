#pragma once
// A modal alert as a value: the runner shows it and answers 1000 plus the index of the button
// chosen, so the flows that ask stay testable without a dialog.

#include <string>
#include <vector>

namespace scanner {

struct Alert {
    static constexpr int ersterKnopf = 1000;

    enum class Stil { warnung, information };

    std::string nachricht;
    std::string info;
    Stil stil = Stil::information;
    std::vector<std::string> knoepfe;

    bool operator==(const Alert&) const = default;
};

}  // namespace scanner
