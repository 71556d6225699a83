/*
 * Trims words by returning a view into the caller's text.
 */
#include "citations/randzeichen.h"

namespace citations {

std::string_view ohneRandzeichen(std::string_view text, std::string_view zeichen) {
    const std::size_t anfang = text.find_first_not_of(zeichen);
    // Empty or nothing but stripped characters: substr would throw from npos.
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(zeichen) - anfang + 1);
}

}  // namespace citations
