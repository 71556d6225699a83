#include "citations/zeichentext.h"

#include <gtest/gtest.h>

#include <string>

using citations::Zeichentext;
using Lauf = Zeichentext::Lauf;

TEST(Zeichentext, CharactersAreClustersWithTheirByteOffsets) {
    const std::string text = "§ä\r\ne\u0301A²\xFF";
    const Zeichentext z(text);
    ASSERT_EQ(z.anzahl(), 7u);
    const std::vector<std::size_t> positionen{0, 2, 4, 6, 9, 10, 12, 13};
    for (std::size_t i = 0; i <= z.anzahl(); ++i) EXPECT_EQ(z.position(i), positionen[i]) << i;
    EXPECT_TRUE(z.ist(0, U'§'));
    EXPECT_TRUE(z.leerraum(2));      // CR LF is one character
    EXPECT_FALSE(z.ist(3, U'e'));    // "e" with its accent is not "e"
    EXPECT_TRUE(z.buchstabe(3) && z.klein(3));
    EXPECT_TRUE(z.gross(4) && !z.klein(4));
    EXPECT_TRUE(z.numerisch(5) && !z.buchstabe(5));
    EXPECT_TRUE(z.ist(6, U'\uFFFD'));  // an invalid byte stands for the replacement character
    EXPECT_FALSE(z.buchstabe(7));      // out of range is nothing
    EXPECT_EQ(z.teil(1, 4), "ä\r\ne\u0301");
}

TEST(Zeichentext, RunsEndAlikeWhetherShortOrLong) {
    // Long runs are looked up in a table rather than walked; both ways must agree.
    for (std::size_t laenge : {3u, 47u, 48u, 49u, 500u}) {
        std::string wort;  // letters and hyphens, then digits, then signs of abbreviations
        for (std::size_t i = 0; i < laenge; ++i) wort += i % 2 == 0 ? "ä" : "-";
        const std::string text = "§ " + wort + "12./-. Rest";
        const Zeichentext z(text);
        const std::size_t anfang = 2;
        for (std::size_t von : {anfang, anfang + 1, anfang + laenge / 2}) {
            EXPECT_EQ(z.laufEnde(Lauf::buchstabenStrich, von), anfang + laenge) << laenge << " " << von;
            EXPECT_EQ(z.laufEnde(Lauf::buchstabenZiffernStrich, von), anfang + laenge + 2) << laenge << " " << von;
            EXPECT_EQ(z.laufEnde(Lauf::kuerzel, von), anfang + laenge + 6) << laenge << " " << von;
        }
        EXPECT_EQ(z.laufEnde(Lauf::kuerzel, anfang + laenge + 6), anfang + laenge + 6);
    }
    // Trailing "-" and "." are dropped back to the last other character, never before `von`.
    std::string strich(200, '-');
    const std::string text = "AB" + strich + "." + strich;
    const Zeichentext z(text);
    EXPECT_EQ(z.ohneSchluss(1, z.anzahl(), true), 2u);
    EXPECT_EQ(z.ohneSchluss(1, z.anzahl(), false), 203u);
    EXPECT_EQ(z.ohneSchluss(150, z.anzahl(), true), 150u);
    EXPECT_EQ(z.ohneSchluss(1, 2, true), 2u);
}
