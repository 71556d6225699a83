// The portal reader over small inline documents: what each kind of unit and element yields.

#include "tooling/portal/gii_xml_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed_norm_ausgabe.h"

namespace tooling {
namespace {

const std::string kopf = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                         R"(<!DOCTYPE dokumente SYSTEM "http://www.gesetze-im-internet.de/dtd/1.01/gii-norm.dtd">)";

std::string dokument(const std::string& normen) {
    return kopf + "<dokumente>" + normen + "</dokumente>";
}

// Without content no textdaten element is written at all, not even an empty one. The check that
// hatTextdaten is false depends on this.
std::string norm(const std::string& metadaten, const std::string& content = "") {
    std::string n = "<norm><metadaten>" + metadaten + "</metadaten>";
    if (!content.empty()) n += "<textdaten><text><Content>" + content + "</Content></text></textdaten>";
    return n + "</norm>";
}

// Copies of what the reader offers, since the reader itself ends with the helper that fills this.
struct Gelesen {
    GIIXMLParser::Auswertung ergebnis;
    std::string gesetzKurz;
    std::vector<std::string> alleJurabk;
    std::vector<std::string> alleAmtabk;
    std::string gesetzLang;
    std::vector<Standangabe> standangaben;
    std::vector<std::string> fussnoten;
    bool gueltig = false;
    bool hatTextdaten = false;
};

Gelesen lesen(const std::string& xml) {
    GIIXMLParser leser(xml);
    Gelesen g;
    // This call does the reading, so the getters are asked after it.
    g.ergebnis = leser.auswerten();
    g.gesetzKurz = leser.gesetzKurz();
    g.alleJurabk = leser.alleJurabk();
    g.alleAmtabk = leser.alleAmtabk();
    g.gesetzLang = leser.gesetzLang();
    g.standangaben = leser.standangaben();
    g.fussnoten = leser.fussnoten();
    g.gueltig = leser.xmlGueltig();
    g.hatTextdaten = leser.hatTextdaten();
    return g;
}

// The outline entry of a norm: level 0 and empty group fields. The label keeps the "§", the key
// usually does not, as in "§ 1" and "1".
ParsedGliederung normEintrag(const std::string& titel, const std::string& bezeichnung, const std::string& paragraph) {
    return {"norm", 0, "", "", titel, bezeichnung, paragraph};
}

struct Fall {
    const char* name;
    std::string xml;
    std::vector<ParsedNorm> normen;
    std::vector<ParsedGliederung> gliederung;
    // Empty by default, so rows without files leave it out, and the test still checks that none
    // were reported.
    GIIXMLParser::Dateien dateien = {};
};

// Several units yield nothing: a table of contents, whether given as a group or as a norm, a unit
// with an empty enbez, and a group with neither label nor title. The level of a group comes from
// its key at three digits a step, so "010020" gives 2. An article heading joins the key of its
// norm: "Art 1" with "§ 2" becomes "1 § 2", while the label stays "§ 2". Without an enbez,
// "Artikel 3" becomes the key "3" with the label "Art. 3".
TEST(GIIXMLParser, EinheitenErgebenIhreNormenUndGliederung) {
    const std::string zweck = "<enbez>§ 1</enbez><titel>Zweck</titel>";
    // An image is reported when its paragraph has no text of its own: "Formel" inside noindex does
    // not count as such, "Text" beside it does. The source is trimmed, may be written src or SRC,
    // and a blank or missing one gives no file. A norm that holds just a file gets the text
    // "Anlage als PDF", but it gives way to a norm of the same key with real wording. The file
    // stays listed under that key.
    const Fall faelle[] = {
        {"Norm mit zwei Sätzen",
         dokument(norm(zweck, "<P>Satz eins.</P><P>Satz zwei.</P>")),
         {{"", "1", "Zweck", "Satz eins.\nSatz zwei."}},
         {normEintrag("Zweck", "§ 1", "1")}},
        {"Gruppe",
         dokument(norm("<gliederungseinheit><gliederungskennzahl>010020</gliederungskennzahl>"
                       "<gliederungsbez>Abschnitt 2</gliederungsbez><gliederungstitel>Pflichten</gliederungstitel>"
                       "</gliederungseinheit>")),
         {},
         {{"gruppe", 2, "010020", "Abschnitt 2", "Pflichten", "", ""}}},
        {"Inhaltsübersicht als Gruppe",
         dokument(norm("<gliederungseinheit><gliederungskennzahl>010</gliederungskennzahl>"
                       "<gliederungsbez>Inhaltsübersicht</gliederungsbez></gliederungseinheit>")),
         {},
         {}},
        {"Inhaltsübersicht als Norm", dokument(norm("<enbez>Inhaltsübersicht</enbez>", "<P>§ 1 Zweck</P>")), {}, {}},
        {"Gruppe mit Schlüssel ohne Wortlaut",
         dokument(norm("<gliederungseinheit><gliederungskennzahl>010</gliederungskennzahl>"
                       "<gliederungsbez>1. Abschnitt</gliederungsbez></gliederungseinheit>")),
         {},
         {}},
        {"Gruppe ohne Bezeichnung und Titel",
         dokument(norm("<gliederungseinheit><gliederungskennzahl>010</gliederungskennzahl></gliederungseinheit>")),
         {},
         {}},
        {"Einheit ohne Schlüssel", dokument(norm("<enbez></enbez>", "<P>Text</P>")), {}, {}},
        {"Tabelle",
         dokument(norm("<enbez>§ 2</enbez>",
                       "<P>Kopf</P><table><tgroup><tbody><row><entry>a</entry><entry>b</entry></row>"
                       "<row><entry>c<BR/>d</entry><entry/></row></tbody></tgroup></table>")),
         {{"", "2", "", "Kopf\na\tb\nc d"}},
         {normEintrag("", "§ 2", "2")}},
        {"BR außerhalb einer Zelle",
         dokument(norm("<enbez>§ 2</enbez>", "<P>eins<BR/>zwei</P>")),
         {{"", "2", "", "eins\nzwei"}},
         {normEintrag("", "§ 2", "2")}},
        {"Liste",
         dokument(
             norm("<enbez>§ 3</enbez>",
                  "<P>Es gilt:</P><DL><DT>1.</DT><DD><LA>erstens</LA></DD><DT>2.</DT><DD><LA>zweitens</LA></DD></DL>")),
         {{"", "3", "", "Es gilt:\n1. erstens\n2. zweitens"}},
         {normEintrag("", "§ 3", "3")}},
        {"Hoch- und Tiefstellung",
         dokument(norm("<enbez>§ 4</enbez><titel>Fläche<SUP>2</SUP> und Fußnote<SUP>*)</SUP></titel>",
                       "<P>m<SUP>2</SUP> und CO<SUB>2</SUB></P>")),
         {{"", "4", "Fläche2 und Fußnote", "m² und CO₂"}},
         {normEintrag("Fläche2 und Fußnote", "§ 4", "4")}},
        {"nur noindex mit Bild",
         dokument(norm("<enbez>§ 5</enbez>", "<P><noindex>Formel</noindex><IMG SRC=\" bild.png \"/></P>")),
         {{"", "5", "", "Formel"}},
         {normEintrag("", "§ 5", "5")},
         {{"5", {"bild.png"}}}},
        {"eigener Text mit Bild",
         dokument(norm("<enbez>§ 5</enbez>", "<P>Text <noindex>Formel</noindex><IMG SRC=\"bild.png\"/></P>")),
         {{"", "5", "", "Text Formel"}},
         {normEintrag("", "§ 5", "5")}},
        {"Platzhalter",
         dokument(norm("<enbez>Anlage 1</enbez>", "<P><FILE src=\"a.pdf\"/></P>")),
         {{"", "Anlage 1", "", "Anlage als PDF"}},
         {normEintrag("", "Anlage 1", "Anlage 1")},
         {{"Anlage 1", {"a.pdf"}}}},
        {"Platzhalter neben Norm mit Wortlaut",
         dokument(norm("<enbez>Anlage 1</enbez>", "<P><FILE SRC=\"a.pdf\"/></P>") +
                  norm("<enbez>Anlage 1</enbez><titel>Muster</titel>", "<P>Wortlaut</P>")),
         {{"", "Anlage 1", "Muster", "Wortlaut"}},
         {normEintrag("Muster", "Anlage 1", "Anlage 1")},
         {{"Anlage 1", {"a.pdf"}}}},
        {"Datei ohne Quelle", dokument(norm("<enbez>§ 6</enbez>", "<P><FILE/><IMG SRC=\"  \"/></P>")), {}, {}},
        {"kommentar verschachtelt",
         dokument(norm("<enbez>§ 7</enbez><kommentar><titel>Falsch</titel><kommentar>x</kommentar></kommentar>",
                       "<P>Gilt<kommentar typ=\"a\"><P>nicht<kommentar>nie</kommentar></P></kommentar>.</P>")),
         {{"", "7", "", "Gilt."}},
         {normEintrag("", "§ 7", "7")}},
        {"Artikel mit Paragraph",
         dokument(norm("<enbez>§ 2</enbez><gliederungseinheit><gliederungsbez>Art 1</gliederungsbez>"
                       "</gliederungseinheit>",
                       "<P>Text</P>")),
         {{"", "1 § 2", "", "Text"}},
         {normEintrag("", "§ 2", "1 § 2")}},
        {"Artikel ohne enbez",
         dokument(norm("<gliederungseinheit><gliederungskennzahl>010</gliederungskennzahl>"
                       "<gliederungsbez>Artikel 3</gliederungsbez></gliederungseinheit>",
                       "<P>Text</P>")),
         {{"", "3", "", "Text"}},
         {normEintrag("", "Art. 3", "3")}},
        {"unbekannte Elemente",
         dokument(norm("<enbez>§ 8</enbez><titel>A<em>b</em>c</titel>", "<P>x<em>y</em>z</P><BLOCK>w</BLOCK>")),
         {{"", "8", "Abc", "xyz\nw"}},
         {normEintrag("Abc", "§ 8", "8")}},
    };
    for (const auto& fall : faelle) {
        // Names the row in each failure message, as the loop runs the same checks for all of them.
        SCOPED_TRACE(fall.name);
        auto g = lesen(fall.xml);
        EXPECT_TRUE(g.gueltig);
        // Raised and lowered digits become the signs ² and ₂ in the text, but a title keeps the
        // plain digit, "Fläche2", and loses a raised "*)". BR breaks the line in running text and
        // is a blank inside a cell, where a break would split the row. Nested kommentar elements
        // must be counted: if the first end tag closed the comment, the rest of the outer one
        // would enter the text. Unknown elements keep their words.
        EXPECT_EQ(g.ergebnis.normen, fall.normen);
        EXPECT_EQ(g.ergebnis.gliederung, fall.gliederung);
        EXPECT_EQ(g.ergebnis.dateien, fall.dateien);
    }
}

// A table's stored rows, one cell per column: the columns declared by `colspec`, cells placed by
// name, spanning columns (`namest`/`nameend`) or rows below (`morerows`).
TEST(GIIXMLParser, ZellenStehenInIhrenSpalten) {
    // These columns carry numbers; the three below have none and count in the order they are
    // declared.
    const std::string fuenf = R"(<colspec colname="col1" colnum="1"/><colspec colname="col2" colnum="2"/>)"
                              R"(<colspec colname="col3" colnum="3"/><colspec colname="col4" colnum="4"/>)"
                              R"(<colspec colname="col5" colnum="5"/>)";
    const std::string drei = R"(<colspec colname="a"/><colspec colname="b"/><colspec colname="c"/>)";
    struct Tabelle {
        const char* name;
        std::string tgroup;
        std::string inhalt;
    };
    // An entry that spans columns stands in its first one and leaves the others empty: "Übersicht"
    // covers columns 2 to 4, so three tabs follow before "Seite" in column 5. With morerows="1" an
    // entry also holds its column in the next row, so "b2" begins after a tab, and the row after
    // that starts at the first column again. This hold ends with the thead, even when morerows
    // asks for more. Columns left empty at the end of a row get no tab.
    const Tabelle faelle[] = {
        // The head of the fee schedule's overview: its middle heading stands over three columns,
        // and so do the section titles below it.
        {"Kopf über drei Spalten",
         fuenf + R"(<thead><row><entry>Nummer</entry><entry namest="col2" nameend="col4">Übersicht</entry>)"
                 R"(<entry>Seite</entry></row></thead><tbody>)"
                 R"(<row><entry> </entry><entry>A.</entry><entry namest="col3" nameend="col4">Gebühren</entry>)"
                 R"(<entry>5</entry></row>)"
                 R"(<row><entry>1 bis 15</entry><entry> </entry><entry>I.</entry><entry>Beratungen</entry>)"
                 R"(<entry>5</entry></row></tbody>)",
         "Nummer\tÜbersicht\t\t\tSeite\n\tA.\tGebühren\t\t5\n1 bis 15\t\tI.\tBeratungen\t5"},
        {"Spalten ohne Nummer, Zellen nach Namen",
         drei + R"(<tbody><row><entry colname="a">x</entry><entry colname="c">z</entry></row>)"
                R"(<row><entry namest="b" nameend="c">y</entry></row></tbody>)",
         "x\t\tz\n\ty"},
        {"Zelle über zwei Zeilen",
         drei + R"(<tbody><row><entry morerows="1">links</entry><entry>b1</entry><entry>c1</entry></row>)"
                R"(<row><entry>b2</entry><entry>c2</entry></row><row><entry>a3</entry><entry>b3</entry></row></tbody>)",
         "links\tb1\tc1\n\tb2\tc2\na3\tb3"},
        {"Zelle über zwei Spalten und zwei Zeilen",
         fuenf + R"(<tbody><row><entry>1</entry><entry namest="col2" nameend="col3" morerows="1">breit</entry>)"
                 R"(<entry>4</entry></row><row><entry>1</entry><entry>4</entry><entry>5</entry></row></tbody>)",
         "1\tbreit\t\t4\n1\t\t\t4\t5"},
        {"Kopfzelle über Zeilen reicht nicht in den Rumpf",
         drei + R"(<thead><row><entry morerows="3">K</entry><entry>L</entry></row></thead>)"
                R"(<tbody><row><entry>x</entry><entry>y</entry></row></tbody>)",
         "K\tL\nx\ty"},
        // Indented by hand, the rows fall into lines of a cell each, as they always have.
        {"eingerückte Zeilen",
         drei + "<tbody>\n <row>\n  <entry morerows=\"1\">9 bis 15</entry>\n  <entry>Mitgliedern</entry>\n </row>"
                "\n <row>\n  <entry>aus 3 weiteren</entry>\n  <entry colname=\"c\">Zeile</entry>\n </row>\n</tbody>",
         "9 bis 15\nMitgliedern\naus 3 weiteren\nZeile"},
        {"Name vor der erreichten Spalte",
         drei + R"(<tbody><row><entry colname="b">x</entry><entry colname="a">y</entry></row></tbody>)", "\tx\ty"},
        {"unbekannter Name",
         drei + R"(<tbody><row><entry>x</entry><entry namest="q" nameend="r">y</entry></row></tbody>)", "x\ty"},
    };
    for (const auto& fall : faelle) {
        // The last two rows show the fallback: a name that lies left of the column already
        // reached, or that no colspec declares, puts the entry in the next free column. With "b"
        // filled first, an entry for "a" lands in the third, giving "\tx\ty".
        SCOPED_TRACE(fall.name);
        auto g = lesen(dokument(norm("<enbez>§ 1</enbez>", "<table><tgroup>" + fall.tgroup + "</tgroup></table>")));
        // Ends the test before the index access if the table gave no norm.
        ASSERT_EQ(g.ergebnis.normen.size(), 1u);
        EXPECT_EQ(g.ergebnis.normen[0].inhalt, fall.inhalt);
    }
}

// Tables that follow each other with no text between stay two tables, each in its own columns.
TEST(GIIXMLParser, AufeinanderfolgendeTabellenBleibenZwei) {
    // Neither table declares columns, so the entries simply fill them from the left.
    const std::string erste =
        "<table><tgroup><tbody><row><entry>a</entry><entry>b</entry></row></tbody></tgroup></table>";
    const std::string zweite =
        "<table><tgroup><tbody><row><entry>c</entry><entry>d</entry></row></tbody></tgroup></table>";
    // A blank line marks the border when nothing but white space or a paragraph change lies
    // between the tables. Words in between already part them, so there a single line break is
    // enough, and the title of the second table does the same job. In the last row substr(7) cuts
    // off the "<table>" of the second table, so that the title can be put in right after a new
    // one.
    const std::pair<std::string, std::string> faelle[] = {
        {"<P>" + erste + " " + zweite + "</P>", "a\tb\n\nc\td"},
        {"<P>" + erste + "</P><P>" + zweite + "</P>", "a\tb\n\nc\td"},
        {"<P>" + erste + "zwischen" + zweite + "</P>", "a\tb\nzwischen\nc\td"},
        {"<P>" + erste + "<table><Title>Titel</Title>" + zweite.substr(7) + "</P>", "a\tb\nTitel\nc\td"},
    };
    for (const auto& [content, inhalt] : faelle) {
        auto g = lesen(dokument(norm("<enbez>§ 1</enbez>", content)));
        ASSERT_EQ(g.ergebnis.normen.size(), 1u) << content;
        EXPECT_EQ(g.ergebnis.normen[0].inhalt, inhalt) << content;
    }
}

TEST(GIIXMLParser, KuerzelLangnameUndStandangaben) {
    // The values are spread over two norms to show what happens when a later norm repeats or
    // contradicts an earlier one.
    auto g = lesen(dokument(
        norm("<jurabk>X</jurabk><jurabk>Y</jurabk><jurabk>X</jurabk><amtabk></amtabk><langue> </langue>"
             "<ausfertigung-datum>1990-05-03</ausfertigung-datum>"
             "<fundstelle><periodikum>BGBl I</periodikum><zitstelle>1990, 5</zitstelle></fundstelle>"
             "<fundstelle><periodikum>BGBl II</periodikum></fundstelle>"
             "<standangabe><standtyp>Stand</standtyp><standkommentar>zuletzt geändert</standkommentar></standangabe>"
             "<standangabe><standkommentar>ohne Typ bleibt der alte</standkommentar></standangabe>"
             "<standangabe><standtyp></standtyp></standangabe>") +
        norm("<jurabk>Y</jurabk><amtabk>Z</amtabk><langue>Gesetz  über\n Dinge</langue><langue>Später</langue>"
             "<ausfertigung-datum>2000-01-01</ausfertigung-datum>"
             "<fundstelle><zitstelle>nur Stelle</zitstelle></fundstelle>")));
    // Repeated abbreviations are listed once, in the order they first appear.
    EXPECT_EQ(g.alleJurabk, (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(g.alleAmtabk, (std::vector<std::string>{"Z"}));
    // An amtabk goes before every jurabk. The empty one in the first norm is passed over, so it
    // does not block "Z".
    EXPECT_EQ(g.gesetzKurz, "Z");
    // The first name with visible text stays: the blank one is skipped and "Später" comes too
    // late. Runs of white space, line breaks included, become one blank.
    EXPECT_EQ(g.gesetzLang, "Gesetz über Dinge");
    // The first date and the first Fundstelle count, so 2000-01-01, "BGBl II" and "nur Stelle"
    // leave no entry. The ISO date is turned round to 03.05.1990. A standangabe without a type
    // takes over the last one, here "Stand", and one with an empty type and no comment adds
    // nothing.
    EXPECT_EQ(g.standangaben, (std::vector<Standangabe>{{"Ausfertigung", "03.05.1990"},
                                                        {"Fundstelle", "BGBl I 1990, 5"},
                                                        {"Stand", "zuletzt geändert"},
                                                        {"Stand", "ohne Typ bleibt der alte"}}));
    EXPECT_FALSE(g.hatTextdaten);
}

// Without an amtabk the last jurabk read becomes the short name, so the later "Y" replaces "X".
// This is the opposite of the long name, where the first one stays.
TEST(GIIXMLParser, JurabkOhneAmtabkBleibtDieLetzte) {
    auto g = lesen(dokument(norm("<jurabk>X</jurabk>") + norm("<jurabk>Y</jurabk>")));
    EXPECT_EQ(g.gesetzKurz, "Y");
    EXPECT_TRUE(g.alleAmtabk.empty());
}

TEST(GIIXMLParser, LangnameDerNormIstDerStandBeiIhremEnde) {
    // The long name appears in the second norm. The first was already complete by then and keeps
    // an empty name; it is not filled in afterwards. A law whose name comes late therefore has
    // norms that differ in this field.
    auto g = lesen(dokument(norm("<enbez>§ 1</enbez>", "<P>a</P>") +
                            norm("<langue>Langer Name</langue><enbez>§ 2</enbez>", "<P>b</P>")));
    ASSERT_EQ(g.ergebnis.normen.size(), 2u);
    EXPECT_EQ(g.ergebnis.normen[0].gesetzLang, "");
    EXPECT_EQ(g.ergebnis.normen[1].gesetzLang, "Langer Name");
    EXPECT_TRUE(g.hatTextdaten);
}

// Within the footnotes just the passages between "(+++" and "+++)" are kept, without the marks and
// the blanks next to them. Inner markup such as B falls away, but a line break inside a hint
// stays, unlike in the long name.
TEST(GIIXMLParser, FussnotenGebenNurIhreHinweise) {
    auto g = lesen(dokument(norm("<enbez>§ 1</enbez>", "<P>a</P>") +
                            "<norm><textdaten><fussnoten><Content><P>(+++ Textnachweis ab: 1.1.1980 +++)</P>"
                            "<P>(+++ Amtlicher <B>Hinweis</B>\n des Normgebers +++)</P><P>sonst nichts</P>"
                            "</Content></fussnoten></textdaten></norm>"));
    EXPECT_EQ(g.fussnoten,
              (std::vector<std::string>{"Textnachweis ab: 1.1.1980", "Amtlicher Hinweis\n des Normgebers"}));
    // The norm that holds the footnotes has no enbez and yields no norm of its own. Its text must
    // not run into § 1 either, hence the check on the content.
    ASSERT_EQ(g.ergebnis.normen.size(), 1u);
    EXPECT_EQ(g.ergebnis.normen[0].inhalt, "a");
}

}  // namespace
}  // namespace tooling
