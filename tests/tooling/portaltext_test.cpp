// The text and designation rules for the portal's raw texts, one table per rule.

#include "tooling/portal/portaltext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tooling/portal/bezeichnung.h"

namespace tooling {
namespace {

const std::string nbsp = "\u00A0";
// Private-use character that closes a table cell in the raw text; inhaltBereinigen turns it into a
// tab or drops it.
const std::string zelle = "\uE000";
const std::string grenze(tabellengrenze);
const std::optional<std::string> keine = std::nullopt;

// Line breaks, no-break spaces and the em space U+2003 count as white space too. Each run becomes
// one plain space, and runs at the ends vanish.
TEST(Portaltext, LeerraumVerdichten) {
    const std::pair<std::string, std::string> faelle[] = {
        {"  a \n\t b  ", "a b"}, {"§" + nbsp + "5", "§ 5"}, {" \n\t" + nbsp, ""}, {"", ""},
        {"a\r\nb", "a b"},       {"x\u2003\u2003y", "x y"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(leerraumVerdichten(text), erwartet) << text;
}

// Only the order of the parts changes, without padding: 2021-3-5 becomes 5.3.2021. Text that is
// not a four-digit year with two more numeric parts comes back unchanged.
TEST(Portaltext, IsoDatumDeutsch) {
    const std::pair<std::string, std::string> faelle[] = {
        {"2021-03-15", "15.03.2021"},     {"2021-3-5", "5.3.2021"},
        {"1990-05-03", "03.05.1990"},     {"15.03.2021", "15.03.2021"},
        {"2021-03", "2021-03"},           {"20211-03-15", "20211-03-15"},
        {"2021-03-1a", "2021-03-1a"},     {"", ""},
        {"2021-03-15-1", "2021-03-15-1"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(isoDatumDeutsch(text), erwartet) << text;
}

// A lower-case letter belongs to the number only if it follows directly and no further letter
// comes after it: 12a stays whole, 3bis gives 3, and "12 a" gives 12. A dot stays only before
// another digit, so 5.1.2 is kept and "5." gives 5. For an attachment the word after Anlage is
// taken as it is, even when it is no number, as in "Anlage zu".
TEST(Portaltext, Bezeichnungsnummer) {
    const std::pair<std::string, std::optional<std::string>> faelle[] = {
        {"§ 12a", "12a"},
        {"§ 12a Satz 1", "12a"},
        {"§ 3bis", "3"},
        {"§ 12 a", "12"},
        {"§ 7A", "7"},
        {"§ 5.1.2", "5.1.2"},
        {"§ 5.", "5"},
        {"§ 5.a", "5"},
        {"§§ 1 bis 3", "1"},
        {"§ ²", "²"},
        {"§5", "5"},
        {"12", "12"},
        {"Art." + nbsp + "10a", "10a"},
        {"Artikel 1a", "1a"},
        {"Art 4 Änderung", "4"},
        {"§ 12ß", "12ß"},
        {"Anlage 2 (zu § 5)", "Anlage 2"},
        {"Anlage IV", "Anlage IV"},
        {"Anlage zu § 5", "Anlage zu"},
        {"Anlagen", "Anlage n"},
        {"Anlage", "Anlage"},
        {"Nr. 5", keine},
        {"Eingangsformel", keine},
        {"§ a", keine},
        {"", keine},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(bezeichnungsnummer(text), erwartet) << text;
}

// An article in the grouping is put before a paragraph, so "§ 5" under "Art 1" gives "1 § 5"; a
// section such as "Abschnitt 2" adds nothing. Attachments ignore the article. If enbez has no
// number, the number of the grouping is used, and after that a text such as Eingangsformel itself,
// trimmed. Inhaltsübersicht gives no paragraph.
TEST(Portaltext, ParagraphErmitteln) {
    struct Fall {
        std::optional<std::string> enbez;
        std::optional<std::string> gliederungsbez;
        std::optional<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"§ 5", "Art 1", "1 § 5"},
        {"§ 5", "Artikel 2 Änderung", "2 § 5"},
        {"§ 3", "Abschnitt 2", "3"},
        {keine, "Art 4 Änderung des Gesetzes", "4"},
        {"Inhaltsübersicht", keine, keine},
        {"Anlage 1", "Art 2", "Anlage 1"},
        {"Art 3", "Art 3", "3"},
        {"Eingangsformel", keine, "Eingangsformel"},
        {"  Präambel ", keine, "Präambel"},
        {"Eingangsformel", "1. Abschnitt", "1"},
        {"  ", keine, keine},
        {keine, keine, keine},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(paragraphErmitteln(f.enbez, f.gliederungsbez), f.erwartet)
            << f.enbez.value_or("(keine)") << " / " << f.gliederungsbez.value_or("(keine)");
    }
}

TEST(Portaltext, BezeichnungErmittelnUndArtikelKuerzen) {
    // An empty enbez counts as missing, so the grouping takes its place and is shortened. With
    // neither present the result is an empty string, not nullopt as in paragraphErmitteln.
    EXPECT_EQ(bezeichnungErmitteln(std::string(""), std::string("Artikel 7")), "Art. 7");
    EXPECT_EQ(bezeichnungErmitteln(std::string("§" + nbsp + " 5"), std::string("Art 1")), "§ 5");
    EXPECT_EQ(bezeichnungErmitteln(keine, keine), "");

    // The abbreviation applies to whole words only, so Artikelgesetz stays as it is.
    const std::pair<std::string, std::string> faelle[] = {
        {"Artikel 3", "Art. 3"}, {"Art 3", "Art. 3"}, {"Artt. 1-3", "Art. 1-3"},
        {"Art. 3", "Art. 3"},    {"§ 5", "§ 5"},      {"Artikelgesetz", "Artikelgesetz"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(artikelKuerzen(text), erwartet) << text;
}

// Every three characters stand for one level: 010020 gives 2. An incomplete group adds nothing, so
// 0102 stays at 1, and 1 is also the lowest result, even for empty text.
TEST(Portaltext, StufeAusKennzahl) {
    const std::pair<std::string, std::int64_t> faelle[] = {
        {"010", 1}, {"010020", 2}, {"010020030", 3}, {"0102", 1}, {"", 1}, {"01a0", 1}, {"01-0.020", 2},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(stufeAusKennzahl(text), erwartet) << text;
}

// Lines are trimmed and empty ones dropped. Cell marks become tabs between cells and disappear at
// the end of a row, but a leading empty cell keeps its tab so that the columns stay aligned. A tab
// already in the raw text becomes a space and so cannot pass for a cell boundary.
TEST(Portaltext, InhaltBereinigen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"a\n\n  b  \n", "a\nb"},
        {"x" + zelle + "y" + zelle + zelle, "x\ty"},
        {"vor\n" + zelle + " " + zelle + zelle + "\nnach", "vor\nnach"},
        {"\n a\t\tb \n", "a b"},
        {zelle + "b" + zelle, "\tb"},
        {" \n\t\n", ""},
        // Two tables that meet keep an empty line between them; next to prose the mark goes.
        {"a" + zelle + "b" + zelle + "\n" + grenze + "\n" + zelle + "c" + zelle, "a\tb\n\n\tc"},
        {"a" + zelle + "b" + zelle + "\n" + grenze + "\nText", "a\tb\nText"},
        {"Text\n" + grenze + "\na" + zelle + "b" + zelle, "Text\na\tb"},
        {grenze + "\na" + zelle + "b" + zelle, "a\tb"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(inhaltBereinigen(text), erwartet) << text;
}

// The ending after the last dot of the file name decides, in upper or lower case. An unknown
// ending, or a dot that occurs only in the folder name, gives the wording for both kinds; an empty
// list counts as PDF.
TEST(Portaltext, AnlagenPlatzhalter) {
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"a.PDF"}, "Anlage als PDF"},
        {{}, "Anlage als PDF"},
        {{"a.png", "b.JPEG"}, "Anlage als Bild"},
        {{"x/y.gif", "z.jpg"}, "Anlage als Bild"},
        {{"a.pdf", "b.png"}, "Anlage als PDF und Bild"},
        {{"a.tif"}, "Anlage als PDF und Bild"},
        {{"ordner.pdf/datei"}, "Anlage als PDF und Bild"},
    };
    for (const auto& [namen, erwartet] : faelle) EXPECT_EQ(anlagenPlatzhalter(namen), erwartet) << namen.size();
}

// BR gives a space whatever the text, so the words around a line break do not run together. The
// mark "*)" is dropped only under SUP, and the element name is case-sensitive.
TEST(Portaltext, MetaTextFuerEltern) {
    EXPECT_EQ(metaTextFuerEltern("egal", "BR"), " ");
    EXPECT_EQ(metaTextFuerEltern("*)", "SUP"), "");
    EXPECT_EQ(metaTextFuerEltern("2", "SUP"), "2");
    EXPECT_EQ(metaTextFuerEltern("a)", "SUP"), "a)");
    EXPECT_EQ(metaTextFuerEltern("*)", "sup"), "*)");
    EXPECT_EQ(metaTextFuerEltern("*)", "titel"), "*)");
}

TEST(Portaltext, HinweiseAusFussnoten) {
    EXPECT_EQ(hinweiseAusFussnoten("(+++ Textnachweis ab: 1.1.1980 +++)\n(+++ Amtlicher Hinweis\n des Normgebers +++)"),
              (std::vector<std::string>{"Textnachweis ab: 1.1.1980", "Amtlicher Hinweis\n des Normgebers"}));
    EXPECT_EQ(hinweiseAusFussnoten("(+++ +++)"), std::vector<std::string>{});
    EXPECT_EQ(hinweiseAusFussnoten("Fußnote ohne Hinweis"), std::vector<std::string>{});
    // Text outside the marks is ignored, as is a note that is never closed. White space is trimmed
    // at the ends of a note but kept inside it.
    EXPECT_EQ(hinweiseAusFussnoten("vor (+++ a +++) zwischen (+++\n\tb\n+++) (+++ offen"),
              (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace tooling
