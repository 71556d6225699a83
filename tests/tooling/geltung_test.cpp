/*
 * Turns German date texts into ISO dates and derives from a start, an end and a fixed today
 * whether something is in force, out of force or still to come. Dates and states each have a table
 * of rows run by one loop, so a new case is a new row. The state rows pass their dates as text, so
 * they build on the date reading: a text that is no date, such as "bald", counts as a missing
 * date.
 */
#include "tooling/portal/geltung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using tooling::Geltung;

// Day and month are not checked against each other: 31.2.2024 gives 2024-02-31, while day 0, day
// 32 and month 13 give nullopt.
TEST(Geltung, IsoDatumLiestBeideFormenUndPrueftNurDieBereiche) {
    struct Fall {
        std::string text;
        std::optional<std::string> iso;
    };
    const Fall faelle[] = {
        {"1.2.2024", "2024-02-01"},
        {"01.02.2024", "2024-02-01"},
        {"1. 2. 2024", "2024-02-01"},
        {"1/2/2024", "2024-02-01"},
        {" 1.2.2024\n", "2024-02-01"},
        {"1. Februar 2024", "2024-02-01"},
        {"1.Februar 2024", "2024-02-01"},
        {"1. März 2024", "2024-03-01"},
        {"1. februar 2024", std::nullopt},
        {"1. Feb. 2024", std::nullopt},
        {"1. Maerz 2024", std::nullopt},
        {"1.2.24", std::nullopt},
        {"2024-02-01", std::nullopt},
        {"Februar 2024", std::nullopt},
        {"", std::nullopt},
        {"13.13.2024", std::nullopt},
        {"32.1.2024", std::nullopt},
        {"0.1.2024", std::nullopt},
        {"31.2.2024", "2024-02-31"},
        // Digits of another script match \d but make no date.
        {"١.2.2024", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(Geltung::isoDatum(f.text), f.iso) << f.text;
}

TEST(Geltung, AusBeginnUndEnde) {
    // A fixed today keeps the border rows stable: an end on 15.6. still holds that day, and an end
    // on 14.6. is already over.
    const std::string heute = "2024-06-15";
    struct Fall {
        std::optional<std::string> ab;
        std::optional<std::string> bis;
        Geltung erwartet;
    };
    // A start after today wins over an end in the past, as the row with 1.1.2025 shows. An end on
    // the same day as the start is not before it, so it counts.
    const Fall faelle[] = {
        {std::nullopt, "15.6.2024", Geltung::Gilt{}},
        {std::nullopt, "14.6.2024", Geltung::AusserKraft{"2024-06-14"}},
        {"15.6.2024", std::nullopt, Geltung::Gilt{}},
        {"16.6.2024", std::nullopt, Geltung::Kuenftig{"2024-06-16"}},
        // An end before the start is ignored.
        {"1.3.2024", "1.2.2024", Geltung::Gilt{}},
        {"1.2.2024", "1.2.2024", Geltung::AusserKraft{"2024-02-01"}},
        {"1.1.2025", "1.2.2024", Geltung::Kuenftig{"2025-01-01"}},
        {std::nullopt, "1.2.2024", Geltung::AusserKraft{"2024-02-01"}},
        {std::nullopt, std::nullopt, Geltung::Gilt{}},
        {"bald", "irgendwann", Geltung::Gilt{}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Geltung::aus(f.ab, f.bis, heute), f.erwartet) << f.ab.value_or("-") << " / " << f.bis.value_or("-");
    }
    EXPECT_TRUE(Geltung().gilt());
    EXPECT_FALSE(Geltung(Geltung::Kuenftig{"2025-01-01"}).gilt());
    // The date is the same on both sides, so the comparison must also look at the kind of state.
    EXPECT_NE(Geltung(Geltung::Kuenftig{"2025-01-01"}), Geltung(Geltung::AusserKraft{"2025-01-01"}));
}

TEST(Geltung, MonatsnummerNurGenauSoGeschrieben) {
    EXPECT_EQ(tooling::monatsnummer("Januar"), 1);
    EXPECT_EQ(tooling::monatsnummer("März"), 3);
    EXPECT_EQ(tooling::monatsnummer("Dezember"), 12);
    EXPECT_EQ(tooling::monatsnummer("dezember"), std::nullopt);
    EXPECT_EQ(tooling::monatsnummer("Dez."), std::nullopt);
}
