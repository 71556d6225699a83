/*
 * Pins the digest to SHA-256 values of strings written out by hand, so the exact bytes that go in
 * are fixed. Norms are fed with nimm and wert is read in between, which must leave the digest open
 * for more. The other tests fix the text of a group of equal laws and the keys of the two lists of
 * intended pairs.
 */
#include "tooling/import/abdruck.h"

#include "basis/sha256.h"
#include "tooling/pruefung/bewusst_gleichlautend.h"
#include "tooling/pruefung/doppelgaenger.h"

#include <gtest/gtest.h>

#include <string>

using tooling::Bestandspruefung::Abdruck;
using tooling::Bestandspruefung::gruppeBeschreiben;

TEST(Abdruck, EachTextEndsWithAUnitSeparatorAndReadingDoesNotEndTheDigest) {
    Abdruck abdruck;
    EXPECT_EQ(abdruck.wert(), basis::sha256Hex(""));
    abdruck.nimm("1", "Titel", "Wortlaut");
    EXPECT_EQ(abdruck.wert(), basis::sha256Hex("1\x1fTitel\x1fWortlaut\x1f"));
    EXPECT_EQ(abdruck.wert(), abdruck.wert());
    const Abdruck zwischenstand = abdruck;
    abdruck.nimm("2", "", "");
    EXPECT_EQ(abdruck.normen(), 2);
    // The literal is split before the 2 because a hex escape takes in every hex digit after it,
    // and 2 is one.
    EXPECT_EQ(abdruck.wert(), basis::sha256Hex("1\x1fTitel\x1fWortlaut\x1f"
                                               "2\x1f\x1f\x1f"));
    EXPECT_EQ(zwischenstand.normen(), 1);
    EXPECT_EQ(zwischenstand.wert(), basis::sha256Hex("1\x1fTitel\x1fWortlaut\x1f"));
}

TEST(Abdruck, MovingTextBetweenTitleAndWordingChangesIt) {
    Abdruck a, b, c;
    // Without the separators, a and b would both feed the bytes "1Titel Satz".
    a.nimm("1", "Titel Satz", "");
    b.nimm("1", "Titel", " Satz");
    c.nimm("1", "Titel", " Satz");
    EXPECT_NE(a.wert(), b.wert());
    EXPECT_EQ(b.wert(), c.wert());
}

TEST(Bestandspruefung, GroupTexts) {
    EXPECT_EQ(gruppeBeschreiben({{"", "A", 3}, {"", "B", 3}}), "Bund: A = B");
    EXPECT_EQ(gruppeBeschreiben({{"lbe", "GRAEFESTRERHV BE", 2}, {"lbe", "LUISENSTERHV BE", 2}}),
              "lbe: GRAEFESTRERHV BE = LUISENSTERHV BE");
    EXPECT_EQ(gruppeBeschreiben({{"eu", "X", 1}, {"eu", "Y", 1}, {"eu", "Z", 1}}), "eu: X = Y = Z");
}

TEST(Bestandspruefung, SevenPairsThatShareTheirWordingOnPurpose) {
    const auto& schluessel = tooling::Bestandspruefung::bewusstGleichlautend();
    EXPECT_EQ(schluessel.size(), 14u);
    EXPECT_TRUE(schluessel.contains("\x01Münz1PfBek 1948"));
    EXPECT_TRUE(schluessel.contains(std::string("lsn\x01GRUNDSCHUTZVERORDNUNG SACHSEN FÜR FFH-GEBIETE")));
    const auto& gefaltet = tooling::Bestandspruefung::bewusstGleichlautendGefaltet();
    // Still 14, two keys for each of seven pairs: folding ü to ue and capitals to small letters
    // merges none.
    EXPECT_EQ(gefaltet.size(), 14u);
    EXPECT_TRUE(gefaltet.contains("\x01muenz1pfbek bw"));
    EXPECT_TRUE(gefaltet.contains(std::string("lth\x01zusarbhestvtrg th")));
    EXPECT_TRUE(gefaltet.contains("\x01wzg§4nldbek 1975"));
}
