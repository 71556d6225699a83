/*
 * Checks the five character-class predicates against one table, in which each row holds a
 * character as UTF-8 and the answers expected for it. An empty string and an invalid byte must
 * belong to no class.
 */
#include "basis/zeichenklasse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Klassen {
    std::string zeichen;
    // The rows are filled by position, so reordering these flags would silently change what the
    // table expects.
    bool buchstabe, numerisch, gross, klein, leerraum;
};

// In the decomposed ä, the leading a makes the whole a lower-case letter; the combining U+0308
// behind it has no say.
TEST(Zeichenklasse, UserPerceivedCharactersTakeTheClassOfTheirFirstCodePoint) {
    const Klassen faelle[] = {
        {"A", true, false, true, false, false},
        {"ß", true, false, false, true, false},
        {"a\u0308", true, false, false, true, false},  // decomposed ä
        {"Ω", true, false, true, false, false},
        {"7", false, true, false, false, false},
        {"\u0663", false, true, false, false, false},  // Arabic-Indic three
        {"\u00b2", false, true, false, false, false},  // superscript two
        {"§", false, false, false, false, false},
        {"\u00a0", false, false, false, false, true},
        {"\n", false, false, false, false, true},
        {"", false, false, false, false, false},
        {"\xff", false, false, false, false, false},  // invalid byte
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(basis::istBuchstabe(f.zeichen), f.buchstabe) << f.zeichen;
        EXPECT_EQ(basis::istNumerisch(f.zeichen), f.numerisch) << f.zeichen;
        EXPECT_EQ(basis::istGross(f.zeichen), f.gross) << f.zeichen;
        EXPECT_EQ(basis::istKlein(f.zeichen), f.klein) << f.zeichen;
        EXPECT_EQ(basis::istLeerraum(f.zeichen), f.leerraum) << f.zeichen;
    }
}

}  // namespace
