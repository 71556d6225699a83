#pragma once
// A half-open span of a text, given as UTF-8 byte offsets into exactly the text that was parsed.

#include <cstddef>

namespace zitat {

struct Textbereich {
    std::size_t von = 0;
    std::size_t bis = 0;

    bool leer() const { return bis <= von; }
    bool operator==(const Textbereich&) const = default;
};

}  // namespace zitat
