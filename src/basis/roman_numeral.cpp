/*
 * Converts between numerals and numbers in both directions. Reading is looser than writing, so a
 * numeral read and written again may come back in another spelling: "IIII" gives 4, and 4 gives
 * "IV".
 */
#include "basis/roman_numeral.h"

#include "basis/text.h"

#include <array>
#include <utility>

namespace basis::RomanNumeral {

const std::map<char32_t, std::int64_t>& letterValues() {
    static const std::map<char32_t, std::int64_t> werte{
        {U'I', 1}, {U'V', 5}, {U'X', 10}, {U'L', 50}, {U'C', 100}, {U'D', 500}, {U'M', 1000},
    };
    return werte;
}

std::optional<std::int64_t> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto& werte = letterValues();
    const std::u32string zeichen = zuUtf32(gross(text));
    std::int64_t summe = 0;
    std::int64_t groesster = 0;
    for (auto it = zeichen.rbegin(); it != zeichen.rend(); ++it) {
        auto wert = werte.find(*it);
        if (wert == werte.end()) return std::nullopt;
        if (wert->second < groesster) {
            summe -= wert->second;
        } else {
            summe += wert->second;
            groesster = wert->second;
        }
    }
    // "IIIIIV" comes to 5 - 5 = 0.
    if (summe < 1) return std::nullopt;
    return summe;
}

std::string format(std::int64_t zahl) {
    // Falling order with the subtractive pairs in between is what makes the greedy loop canonical:
    // were 4 missing, it would write "IIII".
    static constexpr std::array<std::pair<std::int64_t, std::string_view>, 13> paare{{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string ergebnis;
    for (const auto& [wert, buchstaben] : paare) {
        while (zahl >= wert) {
            ergebnis += buchstaben;
            zahl -= wert;
        }
    }
    return ergebnis;
}

}  // namespace basis::RomanNumeral
