/*
 * Reads a table of texts with basis::ganzzahlLesen, which gives a number only when the whole text
 * is one.
 */
#include "basis/ganzzahl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Ganzzahl, ReadsOnlyWholeSignedAsciiDecimalsWithin64Bits) {
    struct Fall {
        std::string text;
        std::optional<std::int64_t> wert;
    };
    // A leading zero does not mean octal: "0679" is 679. INT64_MIN has its own case because its
    // digits without the sign, 9223372036854775808, are already too large for a positive value.
    const Fall faelle[] = {
        {"0679", 679},
        {"+5", 5},
        {"-12", -12},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},  // overflow
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5a", std::nullopt},
        {"\u0663", std::nullopt},  // Arabic-Indic digit
    };
    for (const auto& f : faelle) EXPECT_EQ(basis::ganzzahlLesen(f.text), f.wert) << f.text;
}

}  // namespace
