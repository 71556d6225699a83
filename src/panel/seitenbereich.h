#pragma once
// The pages of a PDF attachment that belong to a norm, read from its identifier: „seiten-3-5“.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "library/norm_anlage.h"

namespace panel {

// (first page, last page), both from 1; none unless the identifier is "seiten", a first page of
// at least 1 and a last page not below it, separated by hyphens (empty pieces are dropped).
std::optional<std::pair<std::int64_t, std::int64_t>> seitenbereich(std::string_view kennung);
std::optional<std::pair<std::int64_t, std::int64_t>> seitenbereich(const library::NormAnlage& anlage);

}  // namespace panel
