/*
 * Checks how Schlusszeichnung::erkennen finds the signature block that closes a law and separates
 * it from the body. erkenne splits a text into characters, runs the search and turns the ranges
 * found back into strings, which the case table compares. Two further tests cover what that table
 * can't show: how far from the end the search reaches, and that offsets refer to the whole list
 * when only a part is searched.
 */
#include "normtext/schlusszeichnung.h"

#include "basis/text.h"

#include <gtest/gtest.h>

using namespace normtext;

namespace {

std::string teil(const std::vector<std::string>& zeichen, Zeichenbereich b) {
    // The range is half-open and counts entries of the character list, not bytes, so umlauts stay
    // whole.
    std::string out;
    for (std::size_t i = b.von; i < b.bis; ++i) out += zeichen[i];
    return out;
}

// The block as texts: the body, then each signature line.
struct Ergebnis {
    std::string rumpf;
    std::vector<std::string> zeilen;
    // Lets EXPECT_EQ compare whole optionals, so a missing block and a wrongly cut one both show
    // up in the same check.
    bool operator==(const Ergebnis&) const = default;
};

std::optional<Ergebnis> erkenne(const std::string& text, std::optional<Zeichenbereich> bereich = std::nullopt) {
    auto zeichen = basis::zeichenListe(text);
    auto fund = Schlusszeichnung::erkennen(zeichen, bereich);
    if (!fund) return std::nullopt;
    Ergebnis e{teil(zeichen, fund->rumpf), {}};
    for (auto z : fund->zeilen) e.zeilen.push_back(teil(zeichen, z));
    return e;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Ergebnis. It makes a failed comparison print body and lines in readable form.
void PrintTo(const Ergebnis& e, std::ostream* os) {
    *os << "rumpf=\"" << e.rumpf << "\" zeilen=[";
    for (auto& z : e.zeilen) *os << "\"" << z << "\" ";
    *os << "]";
}

struct SchlusszeichnungsFall {
    const char* name;
    std::string text;
    // std::nullopt means that no block may be found.
    std::optional<Ergebnis> erwartet;
};

class Erkennen : public testing::TestWithParam<SchlusszeichnungsFall> {};

TEST_P(Erkennen, FindsTheClosingBlock) {
    EXPECT_EQ(erkenne(GetParam().text), GetParam().erwartet);
}

// A block opens at an authority line or at a place and date line with an authority after it, and
// the line before must end a sentence. Following names join the authority's entry with "\n", while
// another authority opens a new entry unless the line before ends in "und", in any case. A TAB, a
// new unit such as "Anlage 1" or a line of 96 characters rules the block out; 95 still pass.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Erkennen,
    testing::Values(
        SchlusszeichnungsFall{"eineZeileNie", "Die Landesregierung", std::nullopt},
        SchlusszeichnungsFall{"unterzeichnerMitNamenVerschmolzen", "Das Gesetz tritt in Kraft.\nDie Landesregierung\nMax Muster",
             Ergebnis{"Das Gesetz tritt in Kraft.", {"Die Landesregierung\nMax Muster"}}},
        SchlusszeichnungsFall{"ortDatumDannUnterzeichner",
             "Es gilt.\nHannover, den 12. März 2020\nDer Ministerpräsident\nStephan Weil",
             Ergebnis{"Es gilt.", {"Hannover, den 12. März 2020", "Der Ministerpräsident\nStephan Weil"}}},
        SchlusszeichnungsFall{"ortDatumOhneUnterzeichner", "Es gilt.\nHannover, den 12. März 2020\nStephan Weil", std::nullopt},
        SchlusszeichnungsFall{"vorgaengerEndetMitKomma", "Es gilt,\nDie Landesregierung\nMax Muster", std::nullopt},
        SchlusszeichnungsFall{"unterzeichnerMitDoppelpunktVerhindert", "Es gilt.\nDie Landesregierung:\nMax Muster", std::nullopt},
        SchlusszeichnungsFall{"neueEinheitVerhindert", "Es gilt.\nDie Landesregierung\nAnlage 1", std::nullopt},
        SchlusszeichnungsFall{"tabVerhindert", "Es gilt.\nDie Landesregierung\nMax\tMuster", std::nullopt},
        SchlusszeichnungsFall{"zuLangeZeileVerhindert", "Es gilt.\nDie Landesregierung\n" + std::string(96, 'x'), std::nullopt},
        SchlusszeichnungsFall{"fuenfundneunzigZeichenGenuegen", "Es gilt.\nDie Landesregierung\n" + std::string(95, 'x'),
             Ergebnis{"Es gilt.", {"Die Landesregierung\n" + std::string(95, 'x')}}},
        // The colon line spoils the first candidate; the later one still opens a block.
        SchlusszeichnungsFall{"spaeterKandidatNachHinderniss",
             "Es gilt.\nDie Landesregierung:\n(Ende.)\nDer Minister für Inneres\nMax Muster",
             Ergebnis{"Es gilt.\nDie Landesregierung:\n(Ende.)", {"Der Minister für Inneres\nMax Muster"}}},
        SchlusszeichnungsFall{"unterzeichnerNachUndVerschmolzen",
             "Es gilt.\nDer Ministerpräsident und\nDie Finanzministerin\nErika Muster",
             Ergebnis{"Es gilt.", {"Der Ministerpräsident und\nDie Finanzministerin\nErika Muster"}}},
        SchlusszeichnungsFall{"fortsetzungOhneRuecksichtAufGrossschreibung",
             "Es gilt.\nDer Ministerpräsident UND\nDie Finanzministerin",
             Ergebnis{"Es gilt.", {"Der Ministerpräsident UND\nDie Finanzministerin"}}},
        SchlusszeichnungsFall{"zweiterUnterzeichnerOeffnetNeueZeile",
             "Es gilt.\nDer Ministerpräsident\nMax Muster\nDie Finanzministerin\nErika Muster",
             Ergebnis{"Es gilt.", {"Der Ministerpräsident\nMax Muster", "Die Finanzministerin\nErika Muster"}}},
        // Line feeds right before the block belong to neither part; blanks on an empty line stay.
        SchlusszeichnungsFall{"zeilenumbruecheVorDemBlock", "Es gilt.\n  \n\nDie Landesregierung\n  Max Muster  ",
             Ergebnis{"Es gilt.\n  ", {"Die Landesregierung\n  Max Muster  "}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Erkennen, OnlyTheLastTwentyFiveLinesAreTried) {
    // 40 non-empty lines; authority lines at indices 10 and 20, each after a full stop.
    auto text = [](std::size_t autoritaet) {
        std::string t;
        // Just one line can open a block: the one at `autoritaet`, because only the line before it
        // gets a full stop. The filler lines end no sentence, so any find must start there.
        for (std::size_t i = 0; i < 40; ++i) {
            if (i > 0) t += "\n";
            t += i == autoritaet ? "Die Landesregierung" : "Zeile " + std::to_string(i) + " ohne Punkt";
            if (i + 1 == autoritaet) t += ".";
        }
        return t;
    };
    EXPECT_FALSE(erkenne(text(10)).has_value());
    EXPECT_FALSE(erkenne(text(14)).has_value());
    // Of the indices 0 to 39 the last 25 are 15 to 39, so 14 just misses and 15 is the first hit.
    // Index 39 shows that an authority line alone at the end is enough.
    auto fund = erkenne(text(15));
    ASSERT_TRUE(fund.has_value());
    EXPECT_EQ(fund->zeilen.size(), 1u);
    // The filler lines after the authority all merge into its entry, which is why there is just
    // one.
    EXPECT_TRUE(fund->zeilen[0].starts_with("Die Landesregierung\nZeile 16"));
    EXPECT_TRUE(erkenne(text(39)).has_value());
}

TEST(Erkennen, WorksInsideAGivenRangeWithOffsetsOfTheWholeList) {
    std::string text = "a\tb\nEs gilt.\nDie Landesregierung\nMax Muster\nc\td";
    auto zeichen = basis::zeichenListe(text);
    // Characters 4 to 42 are the prose between the two table rows. The results keep counting from
    // the start of the list: the body is 4 to 12, the line feed at 12 belongs to neither part, and
    // the block starts at 13.
    Zeichenbereich prosa{4, 43};
    ASSERT_EQ(teil(zeichen, prosa), "Es gilt.\nDie Landesregierung\nMax Muster");
    auto fund = Schlusszeichnung::erkennen(zeichen, prosa);
    ASSERT_TRUE(fund.has_value());
    EXPECT_EQ(fund->rumpf, (Zeichenbereich{4, 12}));
    ASSERT_EQ(fund->zeilen.size(), 1u);
    EXPECT_EQ(fund->zeilen[0], (Zeichenbereich{13, 43}));
    // Over the whole text, the table row after the block spoils it.
    EXPECT_FALSE(Schlusszeichnung::erkennen(zeichen).has_value());
}

}  // namespace
