/*
 * Checks that StilText slices and restyles by character, not by byte, and keeps its styled runs.
 */
#include "normtext/stiltext.h"

#include <gtest/gtest.h>

using namespace normtext;

TEST(StilText, SlicesAndRestylesByCharacterKeepingRuns) {
    Stil fett;
    fett.gewicht = Schriftgewicht::halbfett;
    StilText t("§ 1 ");
    t.anhaengen("Äpfel", fett);
    t.anhaengen(" und Birnen");
    EXPECT_EQ(t.reinerText(), "§ 1 Äpfel und Birnen");
    EXPECT_EQ(t.zeichenAnzahl(), 20u);

    // The second run starts at character 4, so the slice takes two characters from each side of
    // that border.
    auto teil = t.ausschnitt(2, 6);  // "1 Äp"
    ASSERT_EQ(teil.laeufe().size(), 2u);
    EXPECT_EQ(teil.laeufe()[0].text, "1 ");
    EXPECT_EQ(teil.laeufe()[1].text, "Äp");
    EXPECT_EQ(teil.laeufe()[1].stil, fett);

    // The range covers all 4 + 5 + 11 characters.
    t.stilAendern(0, 20, [](Stil& s) { s.link = "tessaluma-verweis://zitat?text=x"; });
    EXPECT_EQ(t.laeufe().size(), 3u);  // the weight still differs, links are on all
    for (const auto& l : t.laeufe()) EXPECT_FALSE(l.stil.link.empty());
    EXPECT_EQ(t.reinerText(), "§ 1 Äpfel und Birnen");
}
