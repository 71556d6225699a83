/*
 * Checks the placing of footnotes in the wording of a norm. The text is cut behind each paragraph
 * or sentence that a footnote names, the hints hang on the piece that ends there, and what finds
 * no place is collected at the end. Each case states the complete result and also checks that the
 * pieces joined together give the input back. The last test looks at the position search on its
 * own.
 */
#include "normtext/fussnoten.h"

#include <gtest/gtest.h>

using namespace normtext;
using namespace normtext::Fussnoten;

namespace normtext::Fussnoten {

// Found by argument-dependent lookup, so that a failed comparison shows the pieces.
void PrintTo(const Verortung& v, std::ostream* os) {
    for (const auto& s : v.stuecke) {
        *os << "\n  [" << s.text << "]";
        // The hints follow on the line of their piece, so a failure shows at once where the text
        // was cut and what was attached there.
        for (const auto& h : s.hinweise) *os << " +(" << h << ")";
    }
    *os << "\n  amEnde:";
    for (const auto& h : v.amEnde) *os << " (" << h << ")";
}

}  // namespace normtext::Fussnoten

namespace {

using Stuecke = std::vector<Verortung::Stueck>;
using Texte = std::vector<std::string>;

struct VerortungsFall {
    const char* name;
    std::string text;
    Texte fussnoten;
    Verortung erwartet;
};

// Each entry gets norm "5", the number that the heads in the table name.
std::vector<Eintrag> eintraege(const Texte& texte) {
    std::vector<Eintrag> out;
    for (const auto& t : texte) out.push_back({"5", t});
    return out;
}

// Joins the pieces without their hints. The result has to equal the input exactly, since a cut may
// neither drop nor double a character, not even a line break.
std::string zusammen(const Verortung& v) {
    std::string out;
    for (const auto& s : v.stuecke) out += s.text;
    return out;
}

class Verorten : public testing::TestWithParam<VerortungsFall> {};

TEST_P(Verorten, PlacesHintsAndKeepsTheText) {
    const auto& f = GetParam();
    Verortung v = fussnotenVerorten(f.text, eintraege(f.fussnoten));
    EXPECT_EQ(v, f.erwartet);
    EXPECT_EQ(zusammen(v), f.text);
}

// Ends without a line break, so the end of paragraph 3 is also the end of the text. The cases with
// and without an empty remainder depend on this.
const std::string dreiAbsaetze = "(1) Eins.\n(2) Zwei.\n(3) Drei.";

// A placed hint loses its head: "§ 5 Abs. 2: H" becomes "H". A footnote whose place is not found
// keeps its full text in amEnde, so the reader still sees what it refers to. "§ 5: Aufgehoben"
// names no place within the norm and arrives there as "Aufgehoben" only. The cut lies directly
// behind the full stop, so the line break or blank after it opens the next piece. Pieces follow
// the order of the text, while hints on one spot keep the order of the footnotes.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Verorten,
    testing::Values(
        VerortungsFall{"ohneFussnoten", dreiAbsaetze, {}, {Stuecke{{dreiAbsaetze, {}}}, {}}},
        VerortungsFall{"leererText", "", {}, {Stuecke{{"", {}}}, {}}},
        VerortungsFall{"vorDemZeilenumbruch", dreiAbsaetze, {"§ 5 Abs. 2: H"},
             {Stuecke{{"(1) Eins.\n(2) Zwei.", {"H"}}, {"\n(3) Drei.", {}}}, {}}},
        VerortungsFall{"amTextendeKeinLeeresStueck", dreiAbsaetze, {"§ 5 Abs. 3: H"},
             {Stuecke{{dreiAbsaetze, {"H"}}}, {}}},
        VerortungsFall{"schliessenderZeilenumbruchBleibtAlsRest", dreiAbsaetze + "\n", {"§ 5 Abs. 3: H"},
             {Stuecke{{dreiAbsaetze, {"H"}}, {"\n", {}}}, {}}},
        VerortungsFall{"zweiAufDemselbenAbsatzInFussnotenfolge", dreiAbsaetze, {"§ 5 Abs. 1: A", "§ 5 Abs. 1: B"},
             {Stuecke{{"(1) Eins.", {"A", "B"}}, {"\n(2) Zwei.\n(3) Drei.", {}}}, {}}},
        VerortungsFall{"nachStelleSortiert", dreiAbsaetze, {"§ 5 Abs. 2: Zwei", "§ 5 Abs. 1: Eins"},
             {Stuecke{{"(1) Eins.", {"Eins"}}, {"\n(2) Zwei.", {"Zwei"}}, {"\n(3) Drei.", {}}}, {}}},
        // The splitter reads „02“ as paragraph 2; the footnote's own designation must match.
        VerortungsFall{"nullVorangestelltFindetNichts", dreiAbsaetze, {"§ 5 Abs. 02: H"},
             {Stuecke{{dreiAbsaetze, {}}}, {"§ 5 Abs. 02: H"}}},
        VerortungsFall{"buchstabenabsatz", "(1) Eins.\n(1a) Zwischen.\n(2) Zwei.", {"§ 5 Abs. 1a: H"},
             {Stuecke{{"(1) Eins.\n(1a) Zwischen.", {"H"}}, {"\n(2) Zwei.", {}}}, {}}},
        // „1A“ in the head names the paragraph marked (1a), not paragraph 1 before it.
        VerortungsFall{"grossbuchstabeNenntDenBuchstabenabsatz", "(1) Eins.\n(1a) Zwischen.", {"§ 5 Abs. 1A: H"},
             {Stuecke{{"(1) Eins.\n(1a) Zwischen.", {"H"}}}, {}}},
        VerortungsFall{"ohneAbsatzUndSatzAmEnde", dreiAbsaetze, {"§ 5: Aufgehoben"}, {Stuecke{{dreiAbsaetze, {}}}, {"Aufgehoben"}}},
        VerortungsFall{"unbekannterAbsatzGanzAmEnde", dreiAbsaetze, {"§ 5 Abs. 9: H"},
             {Stuecke{{dreiAbsaetze, {}}}, {"§ 5 Abs. 9: H"}}},
        VerortungsFall{"textOhneAbsaetze", "Ein Satz.", {"§ 5 Abs. 1: H"}, {Stuecke{{"Ein Satz.", {}}}, {"§ 5 Abs. 1: H"}}},
        VerortungsFall{"ohneDoppelpunktUnveraendert", dreiAbsaetze, {"§ 5 Abs. 1 H"}, {Stuecke{{dreiAbsaetze, {}}}, {"§ 5 Abs. 1 H"}}},
        VerortungsFall{"ohneParagraphzeichenUnveraendert", dreiAbsaetze, {"Abs. 1: H"}, {Stuecke{{dreiAbsaetze, {}}}, {"Abs. 1: H"}}},
        VerortungsFall{"satzNachHochzahlen", "(1) ¹Erster Satz. ²Zweiter Satz.\n(2) Weiter.", {"§ 5 Abs. 1 Satz 1: H"},
             {Stuecke{{"(1) ¹Erster Satz.", {"H"}}, {" ²Zweiter Satz.\n(2) Weiter.", {}}}, {}}},
        VerortungsFall{"satzOhneAbsatzImGanzenText", "Erster Satz. Zweiter Satz. Dritter.", {"§ 5 Satz 2: H"},
             {Stuecke{{"Erster Satz. Zweiter Satz.", {"H"}}, {" Dritter.", {}}}, {}}},
        VerortungsFall{"unbekannterSatzGanzAmEnde", "Erster Satz.", {"§ 5 Satz 4: H"},
             {Stuecke{{"Erster Satz.", {}}}, {"§ 5 Satz 4: H"}}},
        VerortungsFall{"zaehltZeichenNichtBytes", "(1) Ähnliches für Maß.\n(2) Übriges.", {"§ 5 Abs. 1: H"},
             {Stuecke{{"(1) Ähnliches für Maß.", {"H"}}, {"\n(2) Übriges.", {}}}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StelleFinden, IsACharacterPositionRightAfterTheParagraph) {
    Stelle s{"5", "2", std::nullopt, "H"};
    // "(1) Äß." has 7 characters, the line break makes 8, and "(2) Öl." brings the count to 15, in
    // front of the last line break. Counted in bytes the result would be 18, as each of the three
    // non-ASCII letters takes two.
    EXPECT_EQ(stelleFinden(s, "(1) Äß.\n(2) Öl.\n"), 15u);
    // Only the paragraph changes, so the missing result comes from the unknown 7 and not from
    // another field.
    s.absatz = "7";
    EXPECT_EQ(stelleFinden(s, "(1) Äß.\n(2) Öl.\n"), std::nullopt);
}

}  // namespace
