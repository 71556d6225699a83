#pragma once
// The heading and wording of one stored norm, as the lookups by citation and the law directory
// hand them out.

#include <string>

namespace library {

struct GefundeneNorm {
    std::string titel;
    std::string inhalt;
    bool operator==(const GefundeneNorm&) const = default;
};

}  // namespace library
