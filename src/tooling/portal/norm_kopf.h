#pragma once
// The number in a norm's heading.

#include <optional>
#include <string>
#include <string_view>

namespace tooling::NormKopf {

// The first number with an optional following letter, lower-cased: "§ 12A BGB" gives "12a".
std::optional<std::string> nummer(std::string_view text);

}  // namespace tooling::NormKopf
