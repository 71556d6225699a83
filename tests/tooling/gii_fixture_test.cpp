// The project's own fixture law read in full: every kind of unit it holds, exactly.

#include <gtest/gtest.h>

#include <filesystem>

#include "basis/dateien.h"
#include "parsed_norm_ausgabe.h"
#include "tooling/portal/gii_xml_parser.h"

namespace tooling {
namespace {

// TESSALUMA_FIXTURES must be defined by the build as a string with the path of the fixture folder.
const std::filesystem::path ordner = std::filesystem::path(TESSALUMA_FIXTURES) / "gii/tlpruefg";

TEST(GiiFixture, PruefgesetzErgibtAllesWasEsEnthaelt) {
    auto xml = basis::dateiLesen(ordner / "BJNR999990024.xml");
    // Ends the test if the file cannot be read, because the next line dereferences the optional.
    ASSERT_TRUE(xml.has_value());
    GIIXMLParser leser(*xml);
    auto ergebnis = leser.auswerten();

    EXPECT_TRUE(leser.xmlGueltig());
    EXPECT_TRUE(leser.hatTextdaten());
    EXPECT_EQ(leser.gesetzKurz(), "TLPrüfG");
    EXPECT_EQ(leser.alleJurabk(), std::vector<std::string>{"TLPrüfG"});
    // Kept in a variable because each norm below carries the long name of the law as its first
    // field.
    const std::string lang = "Gesetz zur Prüfung des Gesetzeslesers (Tessaluma-Prüfgesetz - TLPrüfG)";
    EXPECT_EQ(leser.gesetzLang(), lang);
    EXPECT_EQ(
        leser.standangaben(),
        (std::vector<Standangabe>{{"Ausfertigung", "29.02.2024"},
                                  {"Fundstelle", "BGBl I 2024, 99"},
                                  {"Stand", "Zuletzt geändert durch Art. 1 G v. 3.3.2025 I 7"},
                                  {"Hinweis",
                                   "Änderung durch Art. 2 G v. 3.3.2025 I 7 textlich nachgewiesen, dokumentarisch noch "
                                   "nicht abschließend bearbeitet"}}));
    EXPECT_EQ(leser.fussnoten(), std::vector<std::string>{"Textnachweis ab: 1.3.2024"});

    // The fields are long name, key, title and text. Paragraphs and table rows are parted by a
    // line break and cells by a tab, so the fee table is plain text within § 3.
    EXPECT_EQ(
        ergebnis.normen,
        (std::vector<ParsedNorm>{
            {lang, "1", "Zweck",
             "(1) Dieses Gesetz dient der Prüfung des Gesetzeslesers. Es begründet keine Rechte und "
             "Pflichten.\n(2) Es gilt nur für Tests."},
            {lang, "2", "Messgrößen", "Die Prüffläche beträgt 10 m², der Ausstoß an CO₂ höchstens 5 g je Stunde."},
            {lang, "3", "Gebührenverzeichnis",
             "Es werden folgende Gebühren erhoben:\nLeistung\tGebühr\nAuskunft\t10 Euro\nPrüfbogen (Anlage 1)\t25 "
             "Euro"},
            {lang, "Anlage 1", "(zu § 3)", "Anlage als PDF"},
        }));
    // Groups and norms stand in one list in reading order, so a norm belongs to the last group
    // before it. Groups carry a level and the key it comes from, here "010" for level 1; norms
    // have level 0 and no such key.
    EXPECT_EQ(ergebnis.gliederung, (std::vector<ParsedGliederung>{
                                       {"gruppe", 1, "010", "Abschnitt 1", "Allgemeine Vorschriften", "", ""},
                                       {"norm", 0, "", "", "Zweck", "§ 1", "1"},
                                       {"norm", 0, "", "", "Messgrößen", "§ 2", "2"},
                                       {"gruppe", 1, "020", "Abschnitt 2", "Gebühren", "", ""},
                                       {"norm", 0, "", "", "Gebührenverzeichnis", "§ 3", "3"},
                                       {"norm", 0, "", "", "(zu § 3)", "Anlage 1", "Anlage 1"},
                                   }));
    EXPECT_EQ(ergebnis.dateien, (GIIXMLParser::Dateien{{"Anlage 1", {"tlpruefg_anlage1.pdf"}}}));
}

TEST(GiiFixture, AnlageIstEinLesbaresPdf) {
    auto pdf = basis::dateiLesen(ordner / "tlpruefg_anlage1.pdf");
    ASSERT_TRUE(pdf.has_value());
    EXPECT_TRUE(pdf->starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(pdf->ends_with("%%EOF\n"));
    // The cross-reference table must point at the objects, or readers reject or repair the file.
    const auto startxref = pdf->rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    // "startxref\n" has 10 characters, so the number begins right after them, and stoul stops at
    // the line end. The search runs from the back to hit the last such entry.
    const std::size_t xref = std::stoul(pdf->substr(startxref + 10));
    ASSERT_TRUE(pdf->compare(xref, 4, "xref") == 0);
    for (int objekt = 1; objekt <= 5; ++objekt) {
        // The line for object 0 is found by its fixed text, and the entries of the other objects
        // follow it at 20 bytes each. Object 1 starts right after that line, object 3 is 2 * 20 =
        // 40 bytes further on.
        const std::size_t zeile = pdf->find('\n', pdf->find("0000000000 65535 f \n", xref)) + 1 + (objekt - 1) * 20;
        // The first ten digits of an entry are the byte offset of the object, padded with zeros.
        const std::size_t versatz = std::stoul(pdf->substr(zeile, 10));
        // The length 8 fits "1 0 obj\n" and so holds for object numbers of one digit. A fixture
        // with ten or more objects needs a longer comparison.
        EXPECT_EQ(pdf->compare(versatz, 8, std::to_string(objekt) + " 0 obj\n"), 0) << objekt;
    }
}

}  // namespace
}  // namespace tooling
