/*
 * Checks the rules for reading headings and for repairing the blank after a paragraph number, each
 * with a table of inputs and expected results. A heading is split into a designation and a title,
 * letter suffixes are brought into one form, and a text line is compared with known titles. The
 * last test turns to the text rules, first alone and then within the functions that combine them.
 */
#include "normtext/voris_kopf.h"
#include "normtext/textregeln.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace normtext;

TEST(VorisKopf, SplitsHeadingsIntoDesignationAndTitle) {
    struct Fall { const char* kopf; const char* bez; const char* titel; };
    // After "§", "Art." or "Abschnitt" the designation is the bare number, while "Anlage" and
    // "Anhang" stay part of it. A letter after a blank joins the number only if more text follows:
    // "§ 5 a Text" gives "5a", but "§ 5 A" gives "5" and the title "A".
    const Fall faelle[] = {
        {"§ 12a Inkrafttreten", "12a", "Inkrafttreten"},
        {"Artikel IV – Schlussbestimmungen", "IV", "Schlussbestimmungen"},
        {"Art. 3 - Gleichheit", "3", "Gleichheit"},
        {"§ 5 a Text", "5a", "Text"},
        {"Art. 5A Text", "5a", "Text"},
        {"§ 5 A", "5", "A"},
        {"§ 5 ab Text", "5", "ab Text"},       // a suffix after a blank is one letter alone
        {"§§ 3.1: Regel", "3.1", ": Regel"},
        {"Abschnitt 2 Verfahren", "2", "Verfahren"},
        {"Art IIX Falsch", "", "Art IIX Falsch"},  // no Roman numeral, no number
        {"Anlage 2 (zu § 3)", "Anlage 2", "(zu § 3)"},
        {"Anlage", "Anlage", "Anlage"},
        {"Anhang IV", "Anhang IV", "Anhang IV"},
        {"Anlage 1.2", "Anlage 1.2", "Anlage 1.2"},
        {"Anlage 3 a Muster", "Anlage 3a", "Muster"},
        {"Anlage B – Vordruck", "Anlage B", "Vordruck"},
        {"Anhang zu Anlage B Muster", "Anhang zu Anlage B", "Muster"},
        {"Anhang zu Anlage 2 A Muster", "Anhang zu Anlage 2", "A Muster"},
        {"Präambel", "", "Präambel"},
        {"  § 7  ", "7", "  § 7  "},  // nothing after the designation: the heading untrimmed
    };
    for (const auto& f : faelle) {
        auto [bez, titel] = VorisKopf::zerlegen(f.kopf);
        EXPECT_EQ(bez, f.bez) << f.kopf;
        EXPECT_EQ(titel, f.titel) << f.kopf;
        // The single functions have to agree with zerlegen(), also where no designation is found.
        EXPECT_EQ(VorisKopf::bez(f.kopf), f.bez) << f.kopf;
        EXPECT_EQ(VorisKopf::titel(f.kopf), f.titel) << f.kopf;
    }
}

TEST(VorisKopf, NormalisesSuffixes) {
    EXPECT_EQ(VorisKopf::zusatzNormieren("2 a"), "2a");
    EXPECT_EQ(VorisKopf::zusatzNormieren("2A"), "2a");
    // A letter without a number keeps its case, as in "Anlage B".
    EXPECT_EQ(VorisKopf::zusatzNormieren("B"), "B");
    EXPECT_EQ(VorisKopf::zusatzNormieren(""), "");
}

TEST(VorisKopf, RecognisesARepeatedTitle) {
    struct Fall { const char* text; std::vector<std::string> titel; bool erwartet; };
    // A match needs a designation before the title and a word end after it, so "Geltungsbereichs"
    // fails while "Geltungsbereich – Satz" passes. Case and outer blanks do not count, and one
    // matching title in the list is enough.
    const Fall faelle[] = {
        {"§ 1 Geltungsbereich", {"Geltungsbereich"}, true},
        {"§ 1 Geltungsbereich – Satz", {"Geltungsbereich"}, true},
        {"Art. IV geltungsbereich  ", {"  Geltungsbereich "}, true},
        {"Geltungsbereich", {"Geltungsbereich"}, false},
        {"§ 1 Anwendungsbereich", {"Geltungsbereich"}, false},
        {"§ 1 Geltungsbereichs", {"Geltungsbereich"}, false},
        {"§ 1 Zweck (Ziel)", {"", "Zweck (Ziel)"}, true},       // the title is taken literally
        {"§ 1 Zweck [a-z]+", {"Zweck [a-z]+"}, true},
        {"§ 1 Zweck x", {"Zweck [a-z]+"}, false},
        {"§ 1 Geltungsbereich", {}, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(VorisKopf::wiederholtTitel(f.text, f.titel), f.erwartet) << f.text;
}

TEST(Textregeln, InsertsTheBlankAfterAParagraphNumber) {
    struct Fall { const char* text; const char* erwartet; };
    // The blank goes before a capital that a small letter follows, so "12aDie" keeps its suffix
    // and "5ABC" stays whole.
    const Fall faelle[] = {
        {"§12Die", "§12 Die"},
        {"§ 12aDie", "§ 12a Die"},
        {"§§ 4Bund", "§§ 4 Bund"},
        {"§ 3a Satz", "§ 3a Satz"},
        {"§ 5ABC", "§ 5ABC"},
        {"nach §7Über und §8Ändern", "nach §7 Über und §8 Ändern"},
        {"12Die ohne Zeichen", "12Die ohne Zeichen"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Textregeln::leerzeichenNachParagraph(f.text), f.erwartet) << f.text;

    // anwenden() also removes the superscript sentence number; angewandt() keeps it.
    EXPECT_EQ(Textregeln::anwenden("(1) ¹Nach §5Die Regel."), "(1) Nach §5 Die Regel.");
    EXPECT_EQ(Textregeln::angewandt("¹A. ²B §1Cd"), "¹A. ²B §1 Cd");
}
