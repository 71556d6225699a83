/*
 * Checks how EU regulations (VO) and directives (RL) get their short names, either from a kind
 * with two numbers or from a CELEX number. Numbers are stripped of leading zeros first, then a
 * two-digit year is expanded where the kind has its year. A CELEX number yields both orders of
 * year and number, because a citation may use either.
 */
#include "citations/eu_rechtsakt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using citations::Unionsrechtsakt::Art;
namespace eu = citations::Unionsrechtsakt;

TEST(Unionsrechtsakt, KindReadsOnlyItsExactText) {
    EXPECT_EQ(eu::ausText("VO"), Art::verordnung);
    EXPECT_EQ(eu::ausText("RL"), Art::richtlinie);
    for (const char* anders : {"vo", "Rl", "VO ", "", "Verordnung"}) EXPECT_FALSE(eu::ausText(anders)) << anders;
    EXPECT_EQ(eu::text(Art::verordnung), "VO");
    EXPECT_EQ(eu::text(Art::richtlinie), "RL");
}

TEST(Unionsrechtsakt, ShortNameExpandsTheTwoDigitYearOfItsKind) {
    struct Fall {
        Art art;
        std::string erste, zweite, kurzname;
    };
    // The year to expand is the second number of a regulation and the first of a directive. Two
    // digits below 50 fall in the 2000s, the others in the 1900s: 49 gives 2049, 50 gives 1950 and
    // 71 gives 1971.
    const Fall faelle[] = {
        {Art::verordnung, "2016", "679", "VO 2016/679"},
        {Art::verordnung, "1408", "71", "VO 1408/1971"},
        {Art::verordnung, "0044", "2001", "VO 44/2001"},
        {Art::richtlinie, "2011", "83", "RL 2011/83"},
        {Art::richtlinie, "93", "13", "RL 1993/13"},
        {Art::richtlinie, "07", "13", "RL 7/13"},        // the leading zero goes before the length test
        {Art::verordnung, "44", "01", "VO 44/1"},
        {Art::verordnung, "1907", "2006", "VO 1907/2006"},
        {Art::richtlinie, "2011", "83a", "RL 2011/83a"},  // not an integer: unchanged
        {Art::verordnung, "93", "13", "VO 93/2013"},      // only the regulation's second number is a year
        {Art::verordnung, "1", "49", "VO 1/2049"},
        {Art::verordnung, "1", "50", "VO 1/1950"},
        {Art::verordnung, "1", "ab", "VO 1/19ab"},        // two characters that are no integer: 19
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(eu::kurzname(f.art, f.erste, f.zweite), f.kurzname) << f.erste << "/" << f.zweite;
    }
}

TEST(Unionsrechtsakt, NumbersLoseLeadingZerosOnlyWhenTheyAreIntegers) {
    // A sign is read as part of the integer and a plus disappears. Twenty nines exceed 64 bits and
    // come back unchanged, as do digits outside ASCII.
    const std::pair<std::string, std::string> faelle[] = {
        {"0679", "679"}, {"000", "0"}, {"+07", "7"}, {"-0", "0"}, {"83a", "83a"},
        {"", ""}, {"99999999999999999999", "99999999999999999999"}, {"\u0661\u0662", "\u0661\u0662"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(eu::nummerNormalisieren(ein), aus) << ein;
}

TEST(Unionsrechtsakt, CelexNumberGivesBothOrdersOfYearAndNumber) {
    struct Fall {
        std::string celex;
        std::vector<std::string> namen;
    };
    // R gives VO and L gives RL. A leading 3 or 0 is accepted, a 4 is not, and a date suffix after
    // the number is ignored.
    const Fall faelle[] = {
        {"32016R0679", {"VO 2016/679", "VO 679/2016"}},
        {"31993L0013", {"RL 1993/13", "RL 13/1993"}},
        {"02016R0679-20160504", {"VO 2016/679", "VO 679/2016"}},
        {"32016R2016", {"VO 2016/2016"}},  // both orders read the same
        {"3201R0679", {}},
        {"42016R0679", {}},
        {" 32016R0679", {}},  // anchored at the start
        {"", {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(eu::ausCelex(f.celex), f.namen) << f.celex;
}

}  // namespace
