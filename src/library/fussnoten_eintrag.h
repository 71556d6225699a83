#pragma once
// One footnote of a norm as the library stores it (table `norm_fussnote`). The norm text analysis
// places these into the wording; the type lives here because the library reads it.

#include <string>

namespace library {

struct FussnotenEintrag {
    std::string paragraph;  // empty for a note on the whole law
    std::string text;
    bool operator==(const FussnotenEintrag&) const = default;
};

}  // namespace library
