/*
 * Checks the text rules for headings that ended up in norm texts or lead lines, from a single line
 * up to a rebuilt outline. A heading is an Ueberschrift with designation, title and rank, and the
 * same value passes through the stages: read from a line, cut from the end of a text or found in
 * the lead lines, given a level, and placed as a group between norms. Most tests run a table of
 * named cases in a loop, so a new rule usually needs just one more row. The functions are called
 * with plain strings and vectors, without a database.
 */
#include "tooling/import/gliederungsreste.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "basis/regex.h"
#include "basis/text.h"

using namespace tooling;
using namespace tooling::Gliederungsreste;

namespace {

std::string mal(const std::string& stueck, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += stueck;
    return text;
}

// "Ü" takes two bytes in UTF-8, so this line has 160 characters but 319 bytes. The pair sits on
// both sides of the length limit and would expose a count by bytes.
const std::string zeile160 = mal("Ü", 159) + "x";
const std::string zeile161 = mal("Ü", 160) + "x";

}  // namespace

TEST(Gliederungsreste, HeadingPatternIsPutTogetherFromItsPiecesAndCompiles) {
    // Two alternatives: kind before number ("Teil 2") with groups 1 and 2, or ordinal before kind
    // ("Zweiter Teil") with groups 3 and 4, each pair being designation and title. Case is ignored
    // only inside the (?i:...) parts, so Roman numerals and the first letter of a title must be
    // upper case. A title cannot contain a tab.
    const std::string ganz =
        "^(?:((?i:Abschnitt|Unterabschnitt|Teil|Kapitel|Titel|Untertitel|Buch|Unterkapitel|Hauptstück|Hauptteil)\\s+(?"
        ":\\d+[a-z]?|[IVXLCDM]+)\\.?(?:\\s*\\((?i:Fn)\\s*\\d+\\))?):?(?:(?:\\s*[:.–-]\\s*|\\s+)([A-ZÄÖÜ][^\\t]*))?|((?:"
        "["
        "IVXLCDM]+\\.|\\d+\\.|(?i:Erst|Zweit|Dritt|Viert|Fünft|Sechst|Siebt|Siebent|Acht|Neunt|Zehnt|Elft|Zwölft|"
        "Dreizehnt|Vierzehnt|Fünfzehnt|Sechzehnt|Siebzehnt|Achtzehnt|Neunzehnt|Zwanzigst)(?i:er|es|e))\\s+(?i:Abschnit"
        "t|Unterabschnitt|Teil|Kapitel|Titel|Untertitel|Buch|Unterkapitel|Hauptstück|Hauptteil)(?:\\s*\\((?i:Fn)\\s*\\"
        "d+\\))?):?(?:(?:\\s*[:.–-]\\s*|\\s+)([A-ZÄÖÜ][^\\t]*))?)$";
    EXPECT_EQ(ueberschriftMuster(), ganz);
    // Counted in characters, not bytes. A change to the word lists has to be carried into both the
    // literal and this number.
    EXPECT_EQ(basis::zeichenAnzahl(ueberschriftMuster()), 574u);
    EXPECT_NO_THROW(basis::Regex{ueberschriftMuster()});
}

TEST(Gliederungsreste, ReadsALineAsHeadingOnlyWhenItsTitleIsNoSentence) {
    struct Fall {
        std::string zeile;
        // No value means that the line is not a heading.
        std::optional<Ueberschrift> erwartet;
    };
    // "II. Abschnitt: Organe." fits the pattern but is refused because its title ends like a
    // sentence. In "Teil 2." the full stop belongs to the designation, whereas the ordinal form
    // has no place for one, so "Zweiter Teil." fails. The other refusals come from a lower-case
    // title, a tab and a missing number.
    const std::vector<Fall> faelle = {
        {"II. Abschnitt: Organe.", std::nullopt},
        {"Abschnitt 4 Einleitung; Ziele", Ueberschrift{"Abschnitt 4", "Einleitung; Ziele", 5}},
        {"Erster Abschnitt allgemeine Vorschriften", std::nullopt},
        {"Zweiter Teil.", std::nullopt},
        {"Teil 2.", Ueberschrift{"Teil 2.", "", 2}},
        {"Titel 3a (Fn 1)", Ueberschrift{"Titel 3a (Fn 1)", "", 7}},
        {"III. Kapitel – Verfahren", Ueberschrift{"III. Kapitel", "Verfahren", 3}},
        {"erstes unterkapitel: Ämter", Ueberschrift{"erstes unterkapitel", "Ämter", 4}},
        {"Zwölfter Hauptteil", Ueberschrift{"Zwölfter Hauptteil", "", 1}},
        {"Unterabschnitt 2 Fristen\tTabelle", std::nullopt},
        {"Abschnitt", std::nullopt},
    };
    for (const auto& fall : faelle) EXPECT_EQ(ueberschriftLesen(fall.zeile), fall.erwartet) << fall.zeile;
}

TEST(Gliederungsreste, CutsTheHeadingBlockAtTheEndOfANormText) {
    struct Fall {
        std::string name;
        std::string text;
        std::string paragraph;
        std::string titel;
        // The kept text, the removed block and the headings read from it, or no value if nothing
        // is cut.
        std::optional<Schnitt> erwartet;
    };
    // A cut needs a finished sentence above the block, and a closing bracket counts as such an
    // end. Without any text above, only a repealed norm is cut, as "(Weggefallen)" shows even with
    // blanks around it. One line after the last heading may serve as its title, up to 160
    // characters, unless it looks like a paragraph, a table row or a norm. Attachments and annexes
    // are left alone.
    const std::vector<Fall> faelle = {
        {"block after a sentence, two empty lines after it",
         "Text des Paragraphen.\nZweiter Abschnitt\nAllgemeine Vorschriften\n\n", "5", "",
         Schnitt{"Text des Paragraphen.",
                 "Zweiter Abschnitt\nAllgemeine Vorschriften",
                 {{"Zweiter Abschnitt", "Allgemeine Vorschriften", 5}}}},
        {"line above the block is no finished sentence", "Text ohne Satzende\nZweiter Abschnitt", "5", "",
         std::nullopt},
        {"only a heading, norm repealed", "Erster Abschnitt", "5", " (Weggefallen) ",
         Schnitt{"", "Erster Abschnitt", {{"Erster Abschnitt", "", 5}}}},
        {"only a heading, norm in force", "Erster Abschnitt", "5", "Allgemeines", std::nullopt},
        {"attachment", "Text des Paragraphen.\nZweiter Abschnitt", "Anlage 2", "", std::nullopt},
        {"annex", "Text des Paragraphen.\nZweiter Abschnitt", "Anhang", "", std::nullopt},
        {"last line of 160 characters", "Satz.\nZweiter Abschnitt\n" + zeile160, "5", "",
         Schnitt{"Satz.", "Zweiter Abschnitt\n" + zeile160, {{"Zweiter Abschnitt", zeile160, 5}}}},
        {"last line of 161 characters", "Satz.\nZweiter Abschnitt\n" + zeile161, "5", "", std::nullopt},
        {"last line a paragraph", "Satz.\nZweiter Abschnitt\n(1) Absatz", "5", "", std::nullopt},
        {"last line with a tab", "Satz.\nZweiter Abschnitt\nZelle\tZelle", "5", "", std::nullopt},
        {"last line a norm", "Satz.\nZweiter Abschnitt\n§ 5", "5", "", std::nullopt},
        {"short line passed over but left above the block", "Satz.\nKurze Zeile\nZweiter Abschnitt", "5", "",
         std::nullopt},
        {"short line ending the sentence stays", "Satz.\nKurze Zeile (siehe oben)\nZweiter Abschnitt", "5", "",
         Schnitt{"Satz.\nKurze Zeile (siehe oben)", "Zweiter Abschnitt", {{"Zweiter Abschnitt", "", 5}}}},
        {"two headings, blanks trimmed", "(1) Gilt.\n\n  Erster Teil  \n\tAbschnitt 1: Ziele \n", "3", "",
         Schnitt{
             "(1) Gilt.", "Erster Teil\nAbschnitt 1: Ziele", {{"Erster Teil", "", 2}, {"Abschnitt 1", "Ziele", 5}}}},
        {"empty text", "\n \n", "5", "", std::nullopt},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(schnitt(fall.text, fall.paragraph, fall.titel), fall.erwartet) << fall.name;
        // The short form must agree with schnitt: the kept part after a cut, otherwise the input
        // unchanged, including its blank lines.
        const auto ohne = ohneNachgestellteUeberschrift(fall.text, fall.paragraph, fall.titel);
        EXPECT_EQ(ohne, fall.erwartet ? fall.erwartet->behalten : fall.text) << fall.name;
    }
}

TEST(Gliederungsreste, ReadsHeadingsFromTheLeadLines) {
    // A table of contents with three norms. "Allgemeines" follows a heading directly and therefore
    // becomes the title of "Zweiter Teil".
    const std::vector<std::string> inhalt = {"Erster Teil",  "§ 1 Zweck",   "§ 2 Begriffe",
                                             "Zweiter Teil", "Allgemeines", "§ 3 Geltung"};
    struct Fall {
        std::string name;
        std::vector<std::string> vorspann;
        std::vector<std::string> paragraphen;
        // Maps a paragraph to the headings that stand before it; the flag tells whether the lead
        // lines were accepted as a table of contents.
        Vorspann erwartet;
    };
    // Paragraphs "1" to "10", of which the contents above name three. That is too few to accept
    // them, so the result is empty.
    std::vector<std::string> zehn;
    for (int i = 1; i <= 10; ++i) zehn.push_back(std::to_string(i));
    // Keys are matched across spellings: "§ 5 a" finds "5a" and "Artikel 12" finds "Art. 12". A
    // heading before the unknown "§ 99" waits for the next known norm and lands on "1". If there
    // are no contents but the lead lines end in a heading block, that block goes to the first norm
    // and the flag stays false.
    const std::vector<Fall> faelle = {
        {"table of contents, three of three found",
         inhalt,
         {"1", "2", "3"},
         {{{"1", {{"Erster Teil", "", 2}}}, {"3", {{"Zweiter Teil", "Allgemeines", 2}}}}, true}},
        {"three of ten found, and no heading block at the end", inhalt, zehn, {}},
        {"spaced letter and articles",
         {"  Erster Teil", "§ 5 a Titel", "", "Zweiter Teil", "Artikel 12 Schluss"},
         {"5a", "Art. 12"},
         {{{"5a", {{"Erster Teil", "", 2}}}, {"Art. 12", {{"Zweiter Teil", "", 2}}}}, true}},
        {"headings before a key that is not a norm stay pending",
         {"Erster Teil", "§ 99", "§ 1", "§ 2"},
         {"1", "2"},
         {{{"1", {{"Erster Teil", "", 2}}}}, true}},
        {"heading block that opens the law",
         {"Gesetz über die Dinge", "Erster Abschnitt", "Allgemeines"},
         {"1", "2", "3"},
         {{{"1", {{"Erster Abschnitt", "Allgemeines", 5}}}}, false}},
        {"no norms", inhalt, {}, {}},
        {"no lead lines", {}, {"1"}, {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(vorUeberschriften(fall.vorspann, fall.paragraphen), fall.erwartet) << fall.name;
}

TEST(Gliederungsreste, NumbersAndRanksOfDesignations) {
    // A smaller numeral before a larger one is subtracted: XIX is 10 + (10 - 1) = 19. Lower case,
    // "M" and empty text give no value.
    EXPECT_EQ(roemischerWert("IV"), 4);
    EXPECT_EQ(roemischerWert("XIX"), 19);
    EXPECT_EQ(roemischerWert("CL"), 150);
    EXPECT_EQ(roemischerWert("iv"), std::nullopt);
    EXPECT_EQ(roemischerWert("M"), std::nullopt);
    EXPECT_EQ(roemischerWert(""), std::nullopt);

    // The number may be a word, a Roman numeral or digits, before or after the kind. A letter
    // suffix is dropped, so "12a" counts as 12.
    EXPECT_EQ(ordnungszahl("Zweiter Abschnitt"), 2);
    EXPECT_EQ(ordnungszahl("Teil IV"), 4);
    EXPECT_EQ(ordnungszahl("3. Kapitel"), 3);
    EXPECT_EQ(ordnungszahl("Abschnitt 12a"), 12);
    EXPECT_EQ(ordnungszahl("Siebenter Titel"), 7);
    EXPECT_EQ(ordnungszahl("Abschnitt"), std::nullopt);

    // A smaller rank stands higher in the outline. An unknown kind such as "Gruppe" gets 5, the
    // same as "Abschnitt".
    EXPECT_EQ(rangErmitteln("Unterabschnitt 2"), 6);
    EXPECT_EQ(rangErmitteln("Zweites Hauptstück"), 1);
    EXPECT_EQ(rangErmitteln("Untertitel 1"), 8);
    EXPECT_EQ(rangErmitteln("Gruppe 1"), 5);
    // The key is the kind in lower case without its ordinal, so all headings of one kind share it.
    // An unknown kind keeps its whole designation as key.
    EXPECT_EQ(artSchluessel("Erstes Unterkapitel"), "unterkapitel");
    EXPECT_EQ(artSchluessel("Gruppe A"), "gruppe a");
}

// stufenZuordnung looks at all headings of a law first and returns a function that gives the level
// of a single one. The kind decides the level, not the single heading.
TEST(Gliederungsreste, LevelsFollowTheOrderOfKindsOrTheirRanks) {
    const Ueberschrift ersterTeil{"Erster Teil", "", 2};
    const Ueberschrift ersterAbschnitt{"Erster Abschnitt", "", 5};
    const Ueberschrift zweiterAbschnitt{"Zweiter Abschnitt", "", 5};
    const Ueberschrift zweiterTeil{"Zweiter Teil", "", 2};
    const Ueberschrift fremd{"Erstes Buch", "", 1};

    // Every kind starts at 1: levels by first appearance.
    auto stufe = stufenZuordnung({ersterTeil, ersterAbschnitt, zweiterAbschnitt, zweiterTeil});
    EXPECT_EQ(stufe(zweiterTeil), 1);
    EXPECT_EQ(stufe(zweiterAbschnitt), 2);
    // With "Abschnitt" first, it takes level 1 and "Teil" level 2, although the rank of "Teil" is
    // the higher one. Order of appearance beats rank as long as the kinds start at 1.
    stufe = stufenZuordnung({ersterAbschnitt, ersterTeil, zweiterAbschnitt, zweiterTeil});
    EXPECT_EQ(stufe(ersterAbschnitt), 1);
    EXPECT_EQ(stufe(zweiterAbschnitt), 1);
    EXPECT_EQ(stufe(zweiterTeil), 2);
    // A kind that was not in the list falls back to level 1.
    EXPECT_EQ(stufe(fremd), 1);

    // No kind starts at 1: levels by rank.
    const Ueberschrift abschnitt3{"Abschnitt 3", "", 5};
    const Ueberschrift teil2{"Teil 2", "", 2};
    // The counts begin at 3 and 2, so appearance says nothing reliable; rank 2 comes before rank 5
    // and "Teil" gets level 1 despite standing second.
    stufe = stufenZuordnung({abschnitt3, teil2});
    EXPECT_EQ(stufe(teil2), 1);
    EXPECT_EQ(stufe(abschnitt3), 2);
    EXPECT_EQ(stufe(fremd), 1);
}

TEST(Gliederungsreste, RebuildsTheOutlineOfALawWithoutGroups) {
    // Each entry holds paragraph, title and the headings cut from the end of that norm's text.
    // These headings belong to what follows, so they go behind the norm, while those in vor go
    // ahead of it.
    const std::vector<Normrest> normen = {
        {"1", "Zweck", {{"Zweiter Abschnitt", "Pflichten", 5}}},
        {"7", "Pflicht", {}},
        {"Anlage 1", "Muster", {}},
        {"Art. 3", "Sonderfall", {}},
    };
    const VorUeberschriften vor = {{"1", {{"Erster Abschnitt", "Allgemeines", 5}}}};
    // Two entries for the same paragraph with different designations, to settle which one is used.
    // Their empty titles show that the title is taken from the norm instead.
    const std::vector<ParsedGliederung> bestehend = {
        {.art = "norm",
         .stufe = 0,
         .kennzahl = "",
         .bez = "",
         .titel = "",
         .bezeichnung = "§ 1 (alt)",
         .paragraph = "1"},
        {.art = "norm",
         .stufe = 0,
         .kennzahl = "",
         .bez = "",
         .titel = "",
         .bezeichnung = "§ 1 (neu)",
         .paragraph = "1"},
    };
    const auto norm = [](std::string titel, std::string bezeichnung, std::string paragraph) {
        return ParsedGliederung{.art = "norm",
                                .stufe = 0,
                                .kennzahl = "",
                                .bez = "",
                                .titel = std::move(titel),
                                .bezeichnung = std::move(bezeichnung),
                                .paragraph = std::move(paragraph)};
    };
    // Level 1 is fixed here because every group expected from a rebuild is an "Abschnitt", the
    // only kind present.
    const auto gruppe = [](std::string bez, std::string titel) {
        ParsedGliederung eintrag;
        eintrag.art = "gruppe";
        eintrag.stufe = 1;
        eintrag.bez = std::move(bez);
        eintrag.titel = std::move(titel);
        return eintrag;
    };

    const auto bund = gliederung(normen, "", bestehend, vor, false);
    // The first existing entry wins, hence "§ 1 (alt)". Without one, "7" becomes "§ 7", while
    // "Anlage 1" and "Art. 3" already are full designations and stay as they are.
    EXPECT_EQ(bund, (std::vector<ParsedGliederung>{
                        gruppe("Erster Abschnitt", "Allgemeines"), norm("Zweck", "§ 1 (alt)", "1"),
                        gruppe("Zweiter Abschnitt", "Pflichten"), norm("Pflicht", "§ 7", "7"),
                        norm("Muster", "Anlage 1", "Anlage 1"), norm("Sonderfall", "Art. 3", "Art. 3")}));
    // Index 3 is norm "7", behind two groups and norm "1". For these two sources a bare number is
    // an article.
    for (const std::string quelle : {"eu", "coe"}) {
        EXPECT_EQ(gliederung(normen, quelle, {}, vor, false)[3].bezeichnung, "Art. 7") << quelle;
    }
    EXPECT_EQ(gliederung(normen, "lbw", {}, vor, false)[3].bezeichnung, "§ 7");

    // A complete table of contents makes the headings cut from the texts superfluous.
    const auto vollstaendig = gliederung(normen, "", {}, vor, true);
    // One entry fewer than the six above: "Zweiter Abschnitt", cut from the text of "1", is left
    // out, so norm "7" moves up to index 2.
    ASSERT_EQ(vollstaendig.size(), 5u);
    EXPECT_EQ(vollstaendig[0], gruppe("Erster Abschnitt", "Allgemeines"));
    EXPECT_EQ(vollstaendig[2].paragraph, "7");

    // An outline of its own, or no headings at all: the parsed outline stays.
    std::vector<ParsedGliederung> mitGruppe = bestehend;
    mitGruppe.push_back(gruppe("Teil 1", ""));
    // One group in the parsed outline is enough to return it unchanged, even though headings are
    // at hand.
    EXPECT_EQ(gliederung(normen, "", mitGruppe, vor, false), mitGruppe);
    // Without headings nothing is rebuilt, so norm "7" is not added either.
    EXPECT_EQ(gliederung({{"7", "Pflicht", {}}}, "", bestehend, {}, false), bestehend);
}
