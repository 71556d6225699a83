/*
 * Pins down the conversion between Roman numerals and integers in both directions. Parsing accepts
 * more spellings than formatting writes, so the last test only goes one way round: number to
 * numeral and back, from 1 to 3999.
 */
#include "basis/roman_numeral.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace RomanNumeral = basis::RomanNumeral;

TEST(RomanNumeral, ReadsCanonicalAndLenientForms) {
    struct Fall {
        std::string text;
        std::optional<std::int64_t> wert;
    };
    // Smaller numerals before a larger one are subtracted even where the canonical form forbids
    // it: IC is 100 − 1 = 99 and IIX is 10 − 1 − 1 = 8.
    const Fall faelle[] = {
        {"MCMXCIV", 1994}, {"xiv", 14},  {"XiV", 14},   {"IIII", 4},   {"IIX", 8},
        {"VX", 5},         {"IC", 99},   {"MMMM", 4000}, {"I", 1},     {"ıv", 4},  // dotless i upper-cases to I
        {"", std::nullopt},  {"XIVa", std::nullopt},  {"X I", std::nullopt}, {"12", std::nullopt},
        {"IIIIIIV", std::nullopt},  // 5 − 6 stays below 1
        {"IV ", std::nullopt}, {"Ⅳ", std::nullopt},  // the numeral sign is not a letter
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(RomanNumeral::parse(fall.text), fall.wert) << fall.text;
    }
}

TEST(RomanNumeral, WritesCanonicalForm) {
    struct Fall {
        std::int64_t zahl;
        std::string text;
    };
    // Zero and negative numbers yield empty text, and 4000 simply repeats M.
    const Fall faelle[] = {
        {14, "XIV"}, {1994, "MCMXCIV"}, {0, ""}, {-3, ""}, {4000, "MMMM"}, {3999, "MMMCMXCIX"}, {40, "XL"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(RomanNumeral::format(fall.zahl), fall.text) << fall.zahl;
    }
}

TEST(RomanNumeral, WrittenNumeralsReadBack) {
    for (std::int64_t zahl = 1; zahl <= 3999; ++zahl) {
        ASSERT_EQ(RomanNumeral::parse(RomanNumeral::format(zahl)), zahl) << zahl;
    }
}
