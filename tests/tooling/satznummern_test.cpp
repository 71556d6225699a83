/*
 * Tests where the numbering puts superscript sentence numbers and when it leaves a text alone.
 * gesetzt() is checked as a whole through a table of cases, which compares the new text and then
 * follows each reported mark back to its digits. The remaining tests take the steps behind it one
 * by one: where the numbered zone ends, where a number may be inserted, and whether one text is
 * another plus numbers. Those helpers count in characters, while the reported marks count in UTF-8
 * bytes.
 */
#include "tooling/satznummern/satznummern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/text.h"
#include "satznummern_texte.h"

namespace tooling {
namespace {

using Marke = SatznummernBeleg::Marke;

std::string wiederholt(const std::string& teil, int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += teil;
    return text;
}

TEST(Satznummern, NumbersEverySentenceOfAParagraphAndReportsByteOffsets) {
    const auto ergebnis = Satznummern::gesetzt("(1) Das gilt. Das auch.", "BGB", "", "1");
    EXPECT_EQ(ergebnis.text, "(1) ¹Das gilt. ²Das auch.");
    EXPECT_EQ(ergebnis.absaetze, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(ergebnis.nummern, 2);
    // Offsets refer to the numbered text. The second sentence begins at byte 14 of the input, but
    // the two bytes of the first mark push its number to 16.
    EXPECT_EQ(ergebnis.marken, (std::vector<Marke>{{4, "¹"}, {16, "²"}}));
    EXPECT_EQ(Satznummern::tabellenform(ergebnis.absaetze), "0");
}

TEST(Satznummern, LeavesOneSentenceParagraphsAloneAndListsOnlyNumberedOnes) {
    const auto ergebnis =
        Satznummern::gesetzt("(1) Das gilt.\n(2) Eins gilt. Zwei gilt. Drei gilt.\n(3) Nur einer.", "BGB", "", "§ 3");
    EXPECT_EQ(ergebnis.text, "(1) Das gilt.\n(2) ¹Eins gilt. ²Zwei gilt. ³Drei gilt.\n(3) Nur einer.");
    // The index counts unnumbered paragraphs too, so paragraph (2) is 1 even though it is the only
    // one with numbers.
    EXPECT_EQ(ergebnis.absaetze, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(ergebnis.nummern, 3);
    EXPECT_EQ(Satznummern::tabellenform({0, 2, 5}), "0,2,5");
    EXPECT_EQ(Satznummern::tabellenform({}), "");
}

struct Fall {
    const char* name;
    std::string text;
    std::string gesetz;
    std::string quelle;
    std::string paragraph;
    std::string erwartet;  // the numbered text; the input itself when nothing is numbered
};

class NummerierungsFaelle : public testing::TestWithParam<Fall> {};

// Besides the text, each case checks that the count, the marks and the paragraph list agree, so a
// text left alone has to come with none of them. belegt() must hold in both situations, since a
// text without insertions also counts as derived from itself.
TEST_P(NummerierungsFaelle, GivesTheExpectedText) {
    const Fall& fall = GetParam();
    const auto ergebnis = Satznummern::gesetzt(fall.text, fall.gesetz, fall.quelle, fall.paragraph);
    EXPECT_EQ(ergebnis.text, fall.erwartet);
    EXPECT_EQ(ergebnis.nummern, static_cast<std::int64_t>(ergebnis.marken.size()));
    EXPECT_EQ(ergebnis.absaetze.empty(), ergebnis.nummern == 0);
    // Every mark points at its digits in the numbered text.
    for (const auto& marke : ergebnis.marken) {
        // substr() takes byte positions, so a mark given in characters would miss its digits as
        // soon as an earlier character takes several bytes.
        EXPECT_EQ(ergebnis.text.substr(static_cast<std::size_t>(marke.utf8), marke.ziffern.size()), marke.ziffern);
    }
    EXPECT_TRUE(Satznummern::belegt(fall.text, ergebnis.text));
}

const std::string zweiNummeriert = "(1) ¹Das gilt. ²Das auch.";
// Holds 400 line feeds and thus 401 sentences, and is still numbered throughout. The next text has
// one line more and is expected back unchanged, not numbered up to the limit.
const std::string vierhundert = "Das gilt." + wiederholt("\nDas auch.", 400);
const std::string vierhundertEins = "Das gilt." + wiederholt("\nDas auch.", 401);

// Builds the expected text digit by digit, so sentence 401 begins with ⁴⁰¹. The loop starts at 2
// because the first sentence has other words and no line feed before it.
std::string vierhundertNummeriert() {
    std::string text = "¹Das gilt.";
    for (int k = 2; k <= 401; ++k) {
        std::string ziffern;
        for (char c : std::to_string(k)) {
            static const char* hoch[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
            ziffern += hoch[c - '0'];
        }
        text += "\n" + ziffern + "Das auch.";
    }
    return text;
}

// Source and heading decide first: eu texts are numbered for GRCh and AEUV but not DSGVO, and a
// heading beginning with Anlage is skipped while anlage is not. In the AEUV case counting restarts
// after a line feed, whereas the BGB case goes on with ³. A tab, a number already present or a
// colon at the end, even behind closing quotes, brackets or a superscript, leaves the whole text
// alone. A superscript before a closing bracket or a slash does not count as a sentence number.
// The names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Satznummern, NummerierungsFaelle,
    testing::Values(
        Fall{"europarat", zweiSaetze, "EMRK", "coe", "Art 1", zweiSaetze},
        Fall{"unbekannteQuelle", zweiSaetze, "BGB", "xyz", "§ 1", zweiSaetze},
        Fall{"euOhneVertrag", zweiSaetze, "DSGVO", "eu", "Art 5", zweiSaetze},
        Fall{"anlage", zweiSaetze, "BGB", "", "Anlage 1", zweiSaetze},
        Fall{"anlKurz", zweiSaetze, "BGB", "", "Anl. 1 zu § 5", zweiSaetze},
        Fall{"uebersicht", zweiSaetze, "BGB", "", "Übersicht", zweiSaetze},
        Fall{"schlussformelMitSz", zweiSaetze, "BGB", "", "Schlußformel", zweiSaetze},
        Fall{"kleineAnlage", zweiSaetze, "BGB", "", "anlage 3", zweiNummeriert},
        Fall{"land", zweiSaetze, "PolG", "lbw", "§ 1", zweiNummeriert},
        Fall{"euVertrag", zweiSaetze, "GRCh", "eu", "Art 1", zweiNummeriert},
        Fall{"euJeUnterabsatz", "(1) Das gilt. Das auch.\nDer Rat handelt. Er beschließt.", "AEUV", "eu", "Art 5",
             "(1) ¹Das gilt. ²Das auch.\n¹Der Rat handelt. ²Er beschließt."},
        Fall{"bundNichtJeUnterabsatz", "(1) Das gilt. Das auch.\nDer Rat handelt. Er beschließt.", "BGB", "", "§ 5",
             "(1) ¹Das gilt. ²Das auch.\n³Der Rat handelt. ⁴Er beschließt."},
        Fall{"tabulator", "(1) Das gilt.\tDas auch.", "BGB", "", "§ 1", "(1) Das gilt.\tDas auch."},
        Fall{"doppelpunkt", "(1) Das gilt. Es folgt:", "BGB", "", "§ 1", "(1) Das gilt. Es folgt:"},
        Fall{"doppelpunktHinterAnfuehrung", "(1) Das gilt. Es folgt: „a“ und:“", "BGB", "", "§ 1",
             "(1) Das gilt. Es folgt: „a“ und:“"},
        Fall{"doppelpunktHinterKlammer", "(1) Das gilt. Es folgt:]", "BGB", "", "§ 1", "(1) Das gilt. Es folgt:]"},
        Fall{"doppelpunktHinterHochzahl", "(1) Das gilt. Es folgt:²", "BGB", "", "§ 1", "(1) Das gilt. Es folgt:²"},
        Fall{"vierhundertZeilen", vierhundert, "BGB", "", "§ 1", vierhundertNummeriert()},
        Fall{"vierhundertEinsZeilen", vierhundertEins, "BGB", "", "§ 1", vierhundertEins},
        Fall{"schonNummeriert", "(1) ¹Das gilt. Das auch.", "BGB", "", "§ 1", "(1) ¹Das gilt. Das auch."},
        Fall{"ohneBlankNachMarke", "(1)Das gilt. Das auch.", "BGB", "", "§ 1", "(1)Das gilt. Das auch."},
        Fall{"fussnotenzeichenKlammer", "(1) Das gilt ¹) hier. Das auch.", "BGB", "", "§ 1",
             "(1) ¹Das gilt ¹) hier. ²Das auch."},
        Fall{"fussnotenzeichenHoch", "(1) Das gilt ¹⁾ hier. Das auch.", "BGB", "", "§ 1",
             "(1) ¹Das gilt ¹⁾ hier. ²Das auch."},
        Fall{"bruch", "(1) Das gilt ¹/ hier. Das auch.", "BGB", "", "§ 1", "(1) ¹Das gilt ¹/ hier. ²Das auch."},
        Fall{"ohneZeilenvorschubBisZumEnde", "Ausgefertigt ist das. Das gilt.", "BGB", "", "§ 1",
             "¹Ausgefertigt ist das. ²Das gilt."},
        Fall{"ausgefertigtSpaeter", "Das gilt. Das auch.\nAusgefertigt ist das. Es gilt.", "BGB", "", "§ 1",
             "¹Das gilt. ²Das auch.\nAusgefertigt ist das. Es gilt."}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Satznummern, ClosingFormulaOnALaterLineEndsTheZoneButNotOnTheFirst) {
    for (const std::string zeile :
         {"Der Senat", "Der Senat  ", "gez. Müller", "Das vorstehende Gesetz", "Ausgefertigt", "Berlin, den 3. Mai"}) {
        SCOPED_TRACE(zeile);
        const std::string davor = "Das gilt. Das auch.\n";
        const auto spaeter = basis::zeichenListe(davor + zeile + "\nRest.");
        // The zone ends where the formula's line begins, here at character 20, so the formula
        // itself gets no numbers. On the first line the same words have no effect and the zone
        // reaches the end of the text.
        EXPECT_EQ(Satznummern::nummernzoneEnde(spaeter), basis::zeichenAnzahl(davor));
        const auto zuerst = basis::zeichenListe(zeile + "\nDas gilt. Das auch.");
        EXPECT_EQ(Satznummern::nummernzoneEnde(zuerst), zuerst.size());
    }
    // Only the bare words open a closing formula.
    const auto senatMitText = basis::zeichenListe("Das gilt.\nDer Senat tagt.\nRest.");
    EXPECT_EQ(Satznummern::nummernzoneEnde(senatMitText), senatMitText.size());
    const auto ohneZeilenvorschub = basis::zeichenListe("Das gilt. Ausgefertigt");
    EXPECT_EQ(Satznummern::nummernzoneEnde(ohneZeilenvorschub), ohneZeilenvorschub.size());
}

TEST(Satznummern, BuiltInPatternsCompile) {
    EXPECT_NO_THROW(Satznummern::schlussformel());
    EXPECT_NO_THROW(Satznummern::absatzmarke());
    EXPECT_TRUE(Satznummern::absatzmarke().amAnfang("(3a) Text").has_value());
}

// The marker (12b) has five characters and two spaces follow, so the number goes to position 7.
// (x) is no marker, so the position stays 0. A number may not stand inside a word, before a
// closing bracket or at the end of the text, even after a space.
TEST(Satznummern, InsertionPointsSkipTheMarkerAndWhiteSpaceOnly) {
    const auto einheit = basis::zeichenListe("(12b)  Das gilt.");
    EXPECT_EQ(Satznummern::einfuegestelle(einheit, 0), 7u);
    EXPECT_TRUE(Satznummern::einfuegestelleZulaessig(einheit, 7));
    const auto ohneMarke = basis::zeichenListe("(x) Das gilt.");
    EXPECT_EQ(Satznummern::einfuegestelle(ohneMarke, 0), 0u);
    EXPECT_FALSE(Satznummern::einfuegestelleZulaessig(basis::zeichenListe("a)"), 1));
    EXPECT_FALSE(Satznummern::einfuegestelleZulaessig(basis::zeichenListe("ab"), 1));
    EXPECT_FALSE(Satznummern::einfuegestelleZulaessig(basis::zeichenListe("a "), 2));
}

TEST(Satznummern, NumberingTwiceInsertsNothing) {
    const std::string text = "(1) Das gilt. Das auch.\n(2) Eins gilt. Zwei gilt.";
    const auto einmal = Satznummern::gesetzt(text, "BGB", "", "§ 1");
    const auto zweimal = Satznummern::gesetzt(einmal.text, "BGB", "", "§ 1");
    EXPECT_EQ(zweimal.text, einmal.text);
    EXPECT_EQ(zweimal.nummern, 0);
}

// belegt() looks at where superscripts were added, not at their values: 12 followed by 3 passes.
// Everything else must match exactly, so a changed letter, an extra space at the end or a missing
// rest makes it false.
TEST(Satznummern, BelegtAcceptsOnlyRunsAtTheStartOrAfterWhiteSpace) {
    struct Paar {
        std::string vorher;
        std::string nachher;
        bool belegt;
    };
    for (const auto& [vorher, nachher, erwartet] : std::vector<Paar>{
             {"a b", "¹a ²b", true},
             {"ab", "a¹b", false},
             {"", "", true},
             {"a", "", false},
             {"", "¹", true},
             {"a b", "¹²a ³b", true},
             {"a b", "¹a ²c", false},
             {"a b", "¹a ²b ", false},
             {"a b c", "¹a ²b", false},
         }) {
        SCOPED_TRACE(vorher + " | " + nachher);
        EXPECT_EQ(Satznummern::belegt(vorher, nachher), erwartet);
    }
}

}  // namespace
}  // namespace tooling
