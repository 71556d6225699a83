#pragma once
// Cutting the code points of one kind from both ends of a UTF-8 text, the common ground of the
// trimming helpers.

#include <string_view>

namespace basis {

// The text without the code points at either end for which `istRand` holds. An ill-formed
// sequence belongs to no kind: it ends the cut, so no byte of broken text is ever lost.
std::string_view ohneRaender(std::string_view utf8, bool (*istRand)(char32_t));

}  // namespace basis
