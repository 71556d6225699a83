#pragma once
// The palette roles that the norm text styling names (normtext::Farbe::rolle). The views
// resolve each to its light or dark colour; the values are given here for that resolver.

#include <string_view>

namespace normtext::Farbrolle {

inline constexpr std::string_view tinte = "tinte";                // ink: 0.16 0.14 0.12 / 0.93 0.91 0.88
inline constexpr std::string_view betonung = "betonung";          // emphasis red: 0.66 0.13 0.15 / 0.95 0.55 0.49
inline constexpr std::string_view notiz = "notiz";                // note colour: 0.36 0.33 0.30 / 0.66 0.63 0.59
inline constexpr std::string_view zweittinte = "zweittinte";      // secondary ink: 0.37 0.34 0.32 / 0.78 0.75 0.71
inline constexpr std::string_view akzent = "akzent";              // deep accent red: 0.43 0.07 0.10 / 0.92 0.58 0.52
inline constexpr std::string_view blassflaeche = "blassflaeche";  // primary label colour at opacity 0.05
inline constexpr std::string_view markierung = "markierung";      // marking red: 0.70 0.15 0.17 / 0.93 0.47 0.43

}  // namespace normtext::Farbrolle
