/*
 * Checks the handling of raised and lowered digits in wording: converting and reading the
 * characters, splitting text at paragraph markers, dropping a sentence number that counts nothing,
 * styling raised runs, and raising what a pattern finds. Most tests walk through a local table and
 * print the input of a failing row. They share no state, so a new row needs no other change.
 */
#include "normtext/hochstellung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace normtext;

TEST(Hochstellung, RaisesAndLowersDigits) {
    // Only digits are exchanged; letters, blanks and "§" pass through unchanged.
    EXPECT_EQ(Hochstellung::hochstellen("§ 12a"), "§ ¹²a");
    EXPECT_EQ(Hochstellung::hochstellen("0123456789"), "⁰¹²³⁴⁵⁶⁷⁸⁹");
    EXPECT_EQ(Hochstellung::tiefstellen("CO2"), "CO₂");
    EXPECT_EQ(Hochstellung::tiefstellen("H2SO4 ä"), "H₂SO₄ ä");
}

TEST(Hochstellung, ReadsSuperscriptCharacters) {
    for (const char* z : {"⁰", "¹", "²", "³", "⁴", "⁹"}) EXPECT_TRUE(Hochstellung::istHochziffer(z)) << z;
    // Exactly one raised digit is accepted. Brackets are raised characters but no digits, and two
    // digits together are refused; normalzeichen below does translate the brackets.
    for (const char* z : {"1", "⁽", "⁾", "₁", "", "¹²"}) EXPECT_FALSE(Hochstellung::istHochziffer(z)) << z;

    EXPECT_EQ(Hochstellung::normalzeichen("³"), '3');
    EXPECT_EQ(Hochstellung::normalzeichen("⁽"), '(');
    EXPECT_EQ(Hochstellung::normalzeichen("⁾"), ')');
    EXPECT_EQ(Hochstellung::normalzeichen("3"), std::nullopt);

    struct Fall { const char* text; std::optional<std::int64_t> wert; };
    // The whole text must consist of raised digits, at least one. Leading zeros are harmless, and
    // a value that no longer fits gives no result instead of wrapping round.
    const Fall faelle[] = {
        {"¹²", 12},
        {"⁰⁷", 7},
        {"", std::nullopt},
        {"¹a", std::nullopt},
        {"¹⁾", std::nullopt},
        {"⁹²²³³⁷²⁰³⁶⁸⁵⁴⁷⁷⁵⁸⁰⁷", 9223372036854775807},
        {"⁹²²³³⁷²⁰³⁶⁸⁵⁴⁷⁷⁵⁸⁰⁸", std::nullopt},  // one above the largest 64-bit value
    };
    for (const auto& f : faelle) EXPECT_EQ(Hochstellung::hochzahlWert(f.text), f.wert) << f.text;
}

TEST(Hochstellung, SplitsBeforeParagraphMarkers) {
    struct Fall { const char* text; std::vector<std::string> stuecke; };
    // A marker counts only at the start of a line, so "siehe (2)" does not split. The line breaks
    // stay with the piece before, so joining the pieces restores the text. An empty text gives one
    // empty piece, not an empty list.
    const Fall faelle[] = {
        {"(1) A\n(2) B", {"(1) A\n", "(2) B"}},
        {"(1) A\nsiehe (2)", {"(1) A\nsiehe (2)"}},
        {"Vorweg\n(1) A\n\n(2a) B\n", {"Vorweg\n", "(1) A\n\n", "(2a) B\n"}},
        {"", {""}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Hochstellung::absatzweiseTeilen(f.text), f.stuecke) << f.text;
}

TEST(Hochstellung, RemovesOnlyALoneSentenceNumberOne) {
    struct Fall { const char* text; const char* erwartet; };
    // Sentence numbers are counted per paragraph: in the third row the first paragraph has only a
    // "¹" and loses it, while the second has two and keeps both. A raised digit glued to a letter
    // is an exponent and does not count, so "x²" does not keep the "¹" alive.
    const Fall faelle[] = {
        {"(1) ¹Der Satz.", "(1) Der Satz."},
        {"(1) ¹Der Satz. ²Der zweite.", "(1) ¹Der Satz. ²Der zweite."},
        {"(1) ¹Der Satz.\n(2) ¹Ein Satz. ²Zwei.", "(1) Der Satz.\n(2) ¹Ein Satz. ²Zwei."},
        {"¹Allein", "Allein"},
        {"Vor ¹ nach", "Vor nach"},           // no double blank remains
        {"(1) Satz.¹ Weiter", "(1) Satz. Weiter"},
        {"(1) Satz.¹Weiter", "(1) Satz.¹Weiter"},  // after a full stop only when a space follows
        {"(1) ²Der Satz.", "(1) ²Der Satz."},       // a lone number other than one stays
        {"x¹ Text", "x¹ Text"},
        {"Fußnote ¹⁾ hier", "Fußnote ¹⁾ hier"},
        {"ein ¹/₂ Liter", "ein ¹/₂ Liter"},
        {"(1) ¹Satz und x² dazu", "(1) Satz und x² dazu"},
        {"ohne Hochzahl", "ohne Hochzahl"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Hochstellung::alleinigeSatznummerEntfernen(f.text), f.erwartet) << f.text;
        // Both functions have to agree on the whole table.
        EXPECT_EQ(Hochstellung::ohneEinzelzaehlung(f.text), f.erwartet) << f.text;
    }
}

TEST(Hochstellung, SetsRaisedRunsInTheSystemFont) {
    Stil serif;
    serif.serif = true;
    serif.groesse = 15;
    serif.vordergrund = Farbe{"tinte", 1.0};
    serif.link = "tessaluma-verweis://norm?gesetz=BGB";
    StilText text("¹Der Satz ⁽²⁾", serif);

    auto gesetzt = Hochstellung::hochzahlenSetzen(text, 11, Schriftgewicht::halbfett);
    EXPECT_EQ(gesetzt.reinerText(), "¹Der Satz ⁽²⁾");
    // The raised brackets join their digit in one run, so "⁽²⁾" is not split in three.
    ASSERT_EQ(gesetzt.laeufe().size(), 3u);

    // Starts as a copy because colour and link must survive: a raised digit inside a link still
    // has to lead to its target.
    Stil erhoben = serif;
    erhoben.serif = false;
    erhoben.groesse = 11;
    erhoben.gewicht = Schriftgewicht::halbfett;
    erhoben.hochgestellt = true;
    EXPECT_EQ(gesetzt.laeufe()[0], (Lauf{"¹", erhoben}));
    EXPECT_EQ(gesetzt.laeufe()[1], (Lauf{"Der Satz ", serif}));
    EXPECT_EQ(gesetzt.laeufe()[2], (Lauf{"⁽²⁾", erhoben}));

    StilText schlicht("Kein Exponent, nur 2 Ziffern", serif);
    // Without raised characters the result equals the input in text and style; the ordinary "2" is
    // not touched.
    EXPECT_EQ(Hochstellung::hochzahlenSetzen(schlicht, 11, Schriftgewicht::normal), schlicht);
}

TEST(Hochstellung, RaisesTheFirstGroupOfEachMatch) {
    struct Fall { const char* text; const char* muster; const char* anhang; const char* erwartet; };
    // The whole match gives way to its raised group plus the suffix: "Fn 12" with ")" becomes
    // "¹²)". Case is ignored and blanks around the group are dropped. A match whose group took no
    // part stays as it is, without the suffix, and a pattern that does not compile leaves the text
    // unchanged.
    const Fall faelle[] = {
        {"Fn 12 und FN 3", R"(fn\s*(\d+))", ")", "¹²) und ³)"},
        {"a<sup> 2 </sup>b", R"(<SUP>(.*?)</SUP>)", "", "a²b"},
        {"<sup>1\n2</sup>", R"(<sup>(.*?)</sup>)", "", "¹\n²"},  // "." spans line breaks
        {"ohne Gruppe 5", R"(\d)", "!", "ohne Gruppe 5"},
        {"a5", R"(a(\d)?|b)", "", "⁵"},
        {"b", R"(a(\d)?|b)", "", "b"},  // group 1 took no part
        {"kaputt 5", R"((\d)", "", "kaputt 5"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Hochstellung::hochstellenNachMuster(f.text, f.muster, f.anhang), f.erwartet) << f.text;
    }
}
