#pragma once
// Where a link clicked in a result entry goes: reference links to the panel's follow action,
// web and mail addresses to the desktop, everything else nowhere, so that a norm text can never
// make the desktop open a local file or start a program.

#include <string_view>

namespace panel {

enum class Verweisweg { folgen, system, verwerfen };

// `folgenGesetzt`: the panel model has a follow action. A reference link without one is dropped.
Verweisweg verweisweg(std::string_view url, bool folgenGesetzt);

}  // namespace panel
