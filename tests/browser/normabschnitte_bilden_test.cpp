/*
 * Checks how normAbschnitte divides the text of a norm into sections and hands out its footnotes,
 * and how zeilenzahl counts lines. A section carries pieces of text with their own notes as well
 * as notes at its end.
 */
#include "browser/normabschnitte_bilden.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

using normtext::Fussnoten::Eintrag;

TEST(NormAbschnitte, AenderungsnachweiseKommenNichtInDenText) {
    const std::vector<Eintrag> fussnoten = {{"5", "Eingefügt durch Art. 1 Nr. 3 G v. 1.1.2000"},
                                            {"5", "§ 5 Abs. 2: Vgl. die Übergangsvorschrift"}};
    // The first footnote only records an amendment and is dropped. The second is kept without its
    // leading "§ 5 Abs. 2: ".
    const auto abschnitte = normAbschnitte("(1) Eins.\n(2) Zwei.", fussnoten);
    ASSERT_EQ(abschnitte.size(), 1u);
    // A note may sit at a piece or at the end of the section. Gathering both keeps the test
    // independent of which place is chosen.
    std::vector<std::string> hinweise = abschnitte[0].amEnde;
    std::string text;
    for (const auto& s : abschnitte[0].stuecke) {
        text += s.text;
        hinweise.insert(hinweise.end(), s.hinweise.begin(), s.hinweise.end());
    }
    EXPECT_EQ(text, "(1) Eins.\n(2) Zwei.");
    EXPECT_EQ(hinweise, std::vector<std::string>{"Vgl. die Übergangsvorschrift"});
}

TEST(NormAbschnitte, NurEineLangeNormWirdInAbschnitteGeteilt) {
    std::string lang;
    // Each line has 149 to 151 characters, in all 22542, which is just above 20000. Cut to exactly
    // 20000 the text stays whole, and an empty text still yields one section.
    for (int i = 1; i <= 150; ++i) lang += "Zeile " + std::to_string(i) + " " + std::string(140, 'x') + "\n";
    ASSERT_GT(lang.size(), 20000u);
    EXPECT_EQ(normAbschnitte(lang, {}).size(), 3u);
    EXPECT_EQ(normAbschnitte(lang.substr(0, 20000), {}).size(), 1u);
    EXPECT_EQ(normAbschnitte("", {}).size(), 1u);
}

TEST(Zeilenzahl, ZaehltZeilenumbruecheUndEins) {
    EXPECT_EQ(zeilenzahl(""), 1u);
    EXPECT_EQ(zeilenzahl("eine Zeile"), 1u);
    EXPECT_EQ(zeilenzahl("a\nb\nc"), 3u);
    EXPECT_EQ(zeilenzahl("a\n"), 2u);
}

}  // namespace
}  // namespace browser
