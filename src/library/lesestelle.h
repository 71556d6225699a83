#pragma once
// A place in the law browser: the stacks of Back and Forward hold these, and the lookup side hands
// one over as the origin of a followed reference link. Below both, so that they share the one type.

#include <optional>
#include <string>

namespace library {

struct Lesestelle {
    std::string gesetz;                    // the abbreviation as the library stores it
    std::string quelle;                    // source code, empty for federal law
    std::optional<std::string> paragraph;  // absent for the law as a whole

    // A place without paragraph differs from every place with one, even of the same law.
    bool operator==(const Lesestelle&) const = default;
};

}  // namespace library
