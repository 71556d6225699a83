/*
 * Checks how a paragraph's text is broken into lines with a kind, a level, a marker and a body,
 * and how sub-paragraphs are found on top of that. Most tables compare the short form built by
 * beschreibung; the range tests compare raw positions, which count characters as
 * basis::zeichenListe yields them. Unterabsaetze::fortsetzungszeilen takes both the character list
 * and the lines made from it, so the two must belong to the same text.
 */
#include "normtext/absatzgliederung.h"
#include "normtext/unterabsaetze.h"

#include "bereichstexte.h"

#include "basis/text.h"
#include "normtext/zeichenliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace normtext;
using Absatzgliederung::Art;

namespace {

// One line as "<kind>|<marker>|<body>": kind "1"–"4" for items, "A" for paragraph markers,
// "T" for plain lines.
std::vector<std::string> beschreibung(const std::string& text) {
    auto zeichen = basis::zeichenListe(text);
    std::vector<std::string> out;
    for (const auto& z : Absatzgliederung::gliedern(zeichen)) {
        std::string art = z.art.fall == Art::Fall::punkt    ? std::to_string(z.art.ebene)
                          : z.art.fall == Art::Fall::absatz ? "A"
                                                            : "T";
        std::string marke = z.marke ? zusammenfuegen(zeichen, *z.marke) : "";
        out.push_back(art + "|" + marke + "|" + zusammenfuegen(zeichen, z.rumpf));
    }
    return out;
}

}  // namespace

TEST(Absatzgliederung, ClassifiesLinesWithLevels) {
    struct Fall { const char* text; std::vector<std::string> zeilen; };
    // The level can depend on the lines before. "i)" after "h)" is a letter at level 2, but at the
    // start of a list it is a roman numeral at level 3; "v)" likewise follows "u)" as a letter and
    // "a)" as a numeral. Dashes and bullets sit one level below the last numbered or lettered
    // item, so they get 2 after "1." and 4 after "aa)", and level 1 when no item precedes them or
    // a paragraph marker has come in between.
    const Fall faelle[] = {
        {"1. erstens\n2. zweitens", {"1|1.|erstens", "1|2.|zweitens"}},
        {"a) eins\nb) zwei\nc) drei", {"2|a)|eins", "2|b)|zwei", "2|c)|drei"}},
        {"h) acht\ni) neun", {"2|h)|acht", "2|i)|neun"}},
        {"i) erstens\nii) zweitens", {"3|i)|erstens", "3|ii)|zweitens"}},
        {"u) x\nv) y\nw) z\nx) q", {"2|u)|x", "2|v)|y", "2|w)|z", "2|x)|q"}},
        {"a) x\nv) y", {"2|a)|x", "3|v)|y"}},
        {"1. Satz\na) x\naa) y\n— z", {"1|1.|Satz", "2|a)|x", "3|aa)|y", "4|—|z"}},
        {"— a\n— b", {"1|—|a", "1|—|b"}},
        {"1. a\n– x\n• y\n2. b\n- z", {"1|1.|a", "2|–|x", "2|•|y", "1|2.|b", "2|-|z"}},
        {"aaa) x\naaaaa) y", {"4|aaa)|x", "4|aaaaa)|y"}},
        {"1. a\n(2) Text\n- x", {"1|1.|a", "A|(2)|Text", "1|-|x"}},
        {"12. zwölf\n3a. drei a\n(2a) Absatz", {"1|12.|zwölf", "1|3a.|drei a", "A|(2a)|Absatz"}},
        {"1. a\n\n\n2. b", {"1|1.|a", "1|2.|b"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(beschreibung(f.text), f.zeilen) << f.text;
}

TEST(Absatzgliederung, PlainLinesAreNoItems) {
    // Near misses of a marker: no blank after it ("-5", "1.Satz", "a)b"), four digits, capitals,
    // or two letters that differ. Each must come back whole as the body of a plain line.
    for (const char* text : {"-5 Grad", "1.5 Meter", "ab) x", "A) x", "I. Teil", "1000. Mal", "(1000) x",
                             "abcdef) x", "(a) x", "1.Satz", "a)b", "Text"}) {
        EXPECT_EQ(beschreibung(text), std::vector<std::string>{std::string("T||") + text}) << text;
    }
}

TEST(Absatzgliederung, MarkerAloneOnItsLine) {
    struct Fall { const char* text; std::vector<std::string> zeilen; };
    // A marker alone on its line takes the next line as its body, but just that one and never
    // another marker's line. At the end of the text or before an empty line it has nothing to take
    // and stays plain text.
    const Fall faelle[] = {
        {"1.\nText", {"1|1.|Text"}},
        {"1.\n2. zwei", {"1|1.|", "1|2.|zwei"}},
        {"1.", {"T||1."}},
        {"1.\n\nText", {"T||1.", "T||Text"}},
        {"(3)\nText\nweiter", {"A|(3)|Text", "T||weiter"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(beschreibung(f.text), f.zeilen) << f.text;

    // the body of an empty item sits at the end of its marker line
    auto zeilen = Absatzgliederung::gliedern("1.\n2. zwei");
    EXPECT_EQ(zeilen[0].marke, (Zeichenbereich{0, 2}));
    EXPECT_EQ(zeilen[0].rumpf, (Zeichenbereich{2, 2}));
}

TEST(Absatzgliederung, AnItemThatIsOnlyAHeadingInParenthesesCarriesThePlainLineAfterItAsItsRule) {
    struct Fall { const char* text; std::vector<std::string> zeilen; };
    // "a)\n(Leben)\nein Ausschluss;" becomes one item out of three lines: the marker takes the
    // heading and the heading takes the rule. The heading must fill the item's whole body, no
    // empty line may follow it, and paragraph markers such as "(2)" do not join in.
    // "(weggefallen)" is no heading, so the line after it stays separate.
    const Fall faelle[] = {
        {"7.\n(Haftung)\na)\n(Leben)\nein Ausschluss;\nb)\n(Grobes)\nein Ausschluss;\ndie Buchstaben a und b",
         {"1|7.|(Haftung)", "2|a)|(Leben)\nein Ausschluss;", "2|b)|(Grobes)\nein Ausschluss;", "T||die Buchstaben a und b"}},
        {"1. (Vertragsstrafe)\neine Bestimmung;\n2. x", {"1|1.|(Vertragsstrafe)\neine Bestimmung;", "1|2.|x"}},
        // Only one line: a closing sentence after the rule stays with the list's parent.
        {"a) (Kopf)\nRegel.\nSchluss.", {"2|a)|(Kopf)\nRegel.", "T||Schluss."}},
        {"1. (weggefallen)\nSchluss.", {"1|1.|(weggefallen)", "T||Schluss."}},
        {"1. (Kopf) und mehr\nText", {"1|1.|(Kopf) und mehr", "T||Text"}},
        {"(2) (Kopf)\nText", {"A|(2)|(Kopf)", "T||Text"}},
        {"1. (Kopf)\n\nText", {"1|1.|(Kopf)", "T||Text"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(beschreibung(f.text), f.zeilen) << f.text;
}

TEST(Absatzgliederung, CountsUserPerceivedCharactersAndHonoursTheRange) {
    // "e" with a combining acute is one character
    auto zeilen = Absatzgliederung::gliedern("a) Cafe\u0301 x\nb) y");
    ASSERT_EQ(zeilen.size(), 2u);
    // "a) " fills 0 to 2 and "Café x" 3 to 8, so the body ends at 9. Counting code points would
    // give 10 and shift the second line too.
    EXPECT_EQ(zeilen[0].rumpf, (Zeichenbereich{3, 9}));
    EXPECT_EQ(zeilen[1].marke, (Zeichenbereich{10, 12}));

    auto zeichen = basis::zeichenListe("Vorweg\n1. a\n2. b\nDanach");
    // The range limits what is read, but the positions that come back still count from the start
    // of the whole list: the first marker is at 7, not 0.
    auto teil = Absatzgliederung::gliedern(zeichen, Zeichenbereich{7, 16});
    ASSERT_EQ(teil.size(), 2u);
    EXPECT_EQ(teil[0], (Absatzgliederung::Zeile{Art::punkt(1), Zeichenbereich{7, 9}, Zeichenbereich{10, 11}}));
    EXPECT_EQ(teil[1].rumpf, (Zeichenbereich{15, 16}));

    EXPECT_TRUE(Absatzgliederung::gliedern("").empty());
    EXPECT_TRUE(Absatzgliederung::gliedern(zeichen, Zeichenbereich{3, 3}).empty());
}

TEST(Absatzgliederung, ArtColumnsAndEquality) {
    // Levels outside 1 to 4 are clamped to the nearest end. Column 0 belongs to paragraph markers,
    // so a plain line has to answer nullopt rather than 0.
    EXPECT_EQ(Art::punkt(0).spalte(), 1);
    EXPECT_EQ(Art::punkt(3).spalte(), 3);
    EXPECT_EQ(Art::punkt(7).spalte(), 4);
    EXPECT_EQ(Art::absatz().spalte(), 0);
    EXPECT_EQ(Art::text().spalte(), std::nullopt);
    EXPECT_EQ(Art::punkt(2), Art::punkt(2));
    EXPECT_NE(Art::punkt(2), Art::punkt(3));
    EXPECT_EQ(Art::absatz(), (Art{Art::Fall::absatz, 5}));  // the level counts only for items
}

TEST(Absatzgliederung, EnumerationNeedsAMarkerAndAtMost400Lines) {
    using Absatzgliederung::Zeile;
    Zeile item{Art::punkt(1), Zeichenbereich{0, 2}, Zeichenbereich{3, 4}};
    Zeile text{Art::text(), std::nullopt, Zeichenbereich{0, 4}};
    EXPECT_FALSE(Absatzgliederung::istAufzaehlung({}));
    EXPECT_FALSE(Absatzgliederung::istAufzaehlung({text, text}));
    EXPECT_TRUE(Absatzgliederung::istAufzaehlung({text, item}));
    // 399 plain lines and one item make exactly 400, the last size accepted; the item pushed
    // afterwards makes 401.
    std::vector<Zeile> viele(399, text);
    viele.push_back(item);
    EXPECT_TRUE(Absatzgliederung::istAufzaehlung(viele));
    viele.push_back(item);
    EXPECT_FALSE(Absatzgliederung::istAufzaehlung(viele));
}

TEST(Unterabsaetze, FlagsPlainLinesInsideARunningList) {
    struct Fall { const char* text; std::vector<bool> flaggen; };
    // A plain line is flagged only if the list goes on behind it at a level already seen. The next
    // number need not follow directly: "3." after "1." is enough, while a second "1." starts a new
    // list and a closing line has no item after it.
    const Fall faelle[] = {
        {"1. a\nZwischen\n2. b", {false, true, false}},
        {"1. a\nZwischen\n1. neu", {false, false, false}},
        {"1. a\nEinleitung:\na) x", {false, false, false}},
        {"1. a\nZwischen\neins mehr\n3. c", {false, true, true, false}},
        {"1. a\nSchluss", {false, false}},
        {"— a\nZwischen\n— b", {false, true, false}},       // dashes go on even with the same marker
        {"a) x\nZwischen\nb) y", {false, true, false}},
        {"1. a\nZwischen\na) x", {false, false, false}},       // nothing recorded at level 2
        {"1. a\n(2) neu\nText\n2. b", {false, false, false, false}},  // a paragraph marker forgets the list
    };
    for (const auto& f : faelle) {
        auto zeichen = basis::zeichenListe(f.text);
        auto zeilen = Absatzgliederung::gliedern(zeichen);
        EXPECT_EQ(Unterabsaetze::fortsetzungszeilen(zeichen, zeilen), f.flaggen) << f.text;
    }
}

TEST(Unterabsaetze, SplitsWhereANewSentenceBeginsOnANewLine) {
    struct Fall { const char* text; std::vector<std::string> teile; };
    // A split needs a finished sentence before the line break and the start of a new one after it.
    // A closing quote or "[*]" may stand behind the full stop, and "²", "§" or an opening quote
    // may open the next part. A small letter or a list marker opens none, nor does a line inside a
    // running list. The line breaks stay with the part before them, so the parts add up to the
    // text.
    const Fall faelle[] = {
        {"Erster Satz.\nZweiter Unterabsatz.", {"Erster Satz.\n", "Zweiter Unterabsatz."}},
        {"Erster Satz\nzweite Zeile.", {"Erster Satz\nzweite Zeile."}},
        {"1. erstens.\nDer Schluss.", {"1. erstens.\n", "Der Schluss."}},
        {"1. erstens.\nDer Zwischensatz.\n2. zweitens.", {"1. erstens.\nDer Zwischensatz.\n2. zweitens."}},
        {"Er sagte „Ja.“\n²Die Antwort.", {"Er sagte „Ja.“\n", "²Die Antwort."}},
        {"Satz.[*]\n§ 3 gilt.", {"Satz.[*]\n", "§ 3 gilt."}},
        {"Fragt er?\n\n„Nein“", {"Fragt er?\n\n", "„Nein“"}},
        {"Satz.\nklein weiter", {"Satz.\nklein weiter"}},
        {"Satz.\n1. Punkt", {"Satz.\n1. Punkt"}},
        {"", {""}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(bereichstexte(f.text, Unterabsaetze::bereiche(f.text)), f.teile) << f.text;
        EXPECT_EQ(Unterabsaetze::anfaenge(f.text), Unterabsaetze::bereiche(f.text)) << f.text;
    }
    // Even an empty text has one part, the empty range, so the result can be read with front() and
    // back().
    EXPECT_EQ(Unterabsaetze::bereiche(""), (std::vector<Zeichenbereich>{{0, 0}}));
}
