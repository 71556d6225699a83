#pragma once
// The palette colours that the norm text styling names (normtext::Farbe::rolle), by the names
// under which the shared palette holds them; the views resolve each to its light or dark value.

#include <string_view>

namespace normtext::Farbrolle {

inline constexpr std::string_view tinte = "tinte";                // ink
inline constexpr std::string_view hervorhebung = "hervorhebung";  // emphasis red of cited text
inline constexpr std::string_view tinteLeise = "tinteLeise";      // note colour
inline constexpr std::string_view absatzTinte = "absatzTinte";    // secondary ink of paragraph runs
inline constexpr std::string_view akzentTief = "akzentTief";      // deep accent red
inline constexpr std::string_view akzent = "akzent";              // accent red of marks
inline constexpr std::string_view hauch = "hauch";                // faint fill

}  // namespace normtext::Farbrolle
