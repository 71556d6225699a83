#pragma once
// Percent-encoding for URLs: every byte but the unreserved characters (letters, digits, "-", ".",
// "_", "~") is written as "%XX", so that no "&", "=", "#", "+" or "/" of a value can be read as
// the URL's own syntax.

#include <string>
#include <string_view>

namespace basis {

// `auchErlaubt` names further characters that stay as they are (such as "@" in a mail address).
std::string prozentKodiert(std::string_view text, std::string_view auchErlaubt = {});

}  // namespace basis
