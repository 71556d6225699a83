#pragma once
// The closing lines of a build run: the next step when every source gave something, otherwise the
// sources that gave nothing and the command that builds them again.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tooling {

struct Laufbilanz {
    // (kuerzel as `--quellen` takes it, name for the first line), in the order recorded.
    std::vector<std::pair<std::string, std::string>> ohneErgebnis;

    // Records the source only when it gave no result (`normen` 0); twice recorded, twice listed.
    void quelle(const std::string& kuerzel, const std::string& name, std::int64_t normen);
    bool packbar() const { return ohneErgebnis.empty(); }
    // One text per line, without line breaks.
    std::vector<std::string> schluss() const;
};

}  // namespace tooling
