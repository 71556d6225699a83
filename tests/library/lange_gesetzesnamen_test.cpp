/*
 * Checks the fixed table from long law names to abbreviations by its size, by samples and by a
 * pass over the entries.
 */
#include "library/lange_gesetzesnamen.h"

#include "basis/text.h"

#include <gtest/gtest.h>

TEST(Langnamen, LowerCaseLongNamesToAbbreviations) {
    const auto& namen = library::langnamen();
    // Pins the size, so adding or removing an entry means changing this number too.
    EXPECT_EQ(namen.size(), 286u);
    EXPECT_EQ(namen.at("handelsgesetzbuch"), "HGB");
    EXPECT_EQ(namen.at("bürgerliches gesetzbuch"), "BGB");
    EXPECT_EQ(namen.at("zweite wassersicherstellungsverordnung"), "2. WasSV");
    EXPECT_EQ(namen.at("strafprozeßordnung"), "StPO");
    // Other spellings are the parser's business, not this table's.
    EXPECT_FALSE(namen.contains("Handelsgesetzbuch"));
    EXPECT_FALSE(namen.contains("strafprozessordnung"));
    // Lookups match exactly, so a key with a capital letter would be out of reach for a
    // lower-cased name.
    for (const auto& [langname, kuerzel] : namen) {
        EXPECT_EQ(basis::klein(langname), langname);
        EXPECT_FALSE(kuerzel.empty()) << langname;
    }
}
