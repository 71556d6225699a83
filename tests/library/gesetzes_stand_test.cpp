/*
 * Checks how GesetzesStand turns the stored type and comment lines of a law into notes for the
 * reader, and how NormStand recognises a repealed norm. inkrafttretenZeilen and neueFassungZeilen
 * build lines that the constructor reads back, so both directions are checked together. The day is
 * passed in as an ISO date, which keeps the results independent of the clock.
 */
#include "library/gesetzes_stand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using library::GesetzesStand;
using Zeilen = std::vector<GesetzesStand::Zeile>;

TEST(GesetzesStand, KennzeichnungBisZumTagDesInkrafttretens) {
    const GesetzesStand stand(GesetzesStand::inkrafttretenZeilen("2027-01-01", "BGBl. I Nr. 5"));
    EXPECT_EQ(stand.kennzeichnung("2026-12-31"),
              "Noch nicht in Kraft – gilt ab 01.01.2027 · verkündet: BGBl. I Nr. 5");
    EXPECT_EQ(stand.kennzeichnung("2027-01-01"), std::nullopt);
    EXPECT_EQ(stand.kennzeichnung("2027-06-30"), std::nullopt);
}

TEST(GesetzesStand, KennzeichnungZiehtInkrafttretenDerNeuenFassungVor) {
    Zeilen zeilen = GesetzesStand::neueFassungZeilen("2027-03-01", std::nullopt);
    const Zeilen inkraft = GesetzesStand::inkrafttretenZeilen("2027-01-01", std::nullopt);
    // The entry into force is appended last and still decides the note first. From 2027-01-01 the
    // new version takes over, until its own day, 2027-03-01.
    zeilen.insert(zeilen.end(), inkraft.begin(), inkraft.end());
    const GesetzesStand stand(zeilen);

    EXPECT_EQ(stand.kennzeichnung("2026-12-31"), "Noch nicht in Kraft – gilt ab 01.01.2027");
    EXPECT_EQ(stand.kennzeichnung("2027-01-01"), "Neue Fassung gilt ab 01.03.2027");
    EXPECT_EQ(stand.kennzeichnung("2027-03-01"), std::nullopt);
}

TEST(GesetzesStand, DieErsteZeileJedesFeldesGilt) {
    const GesetzesStand stand(Zeilen{{"Inkrafttreten", " 2027-01-01\n"},
                                     {"Inkrafttreten", "2030-01-01"},
                                     {"Verkuendung", ""},
                                     {"Verkuendung", "BGBl. I Nr. 9"}});
    EXPECT_EQ(stand.inKraftAb, "2027-01-01");
    // Even an empty first promulgation wins over a later one.
    EXPECT_EQ(stand.verkuendung, "");
}

struct StandFall {
    // Becomes part of the test name, so it must be unique and consist of letters and digits.
    const char* name;
    Zeilen zeilen;
    std::optional<std::string> standZeile;
};

class StandZeileTest : public testing::TestWithParam<StandFall> {};

TEST_P(StandZeileTest, StandZeile) {
    EXPECT_EQ(GesetzesStand(GetParam().zeilen).standZeile(), GetParam().standZeile);
}

// A repeal comes before "stand" and carries no prefix. Types are case-sensitive: "Stand" is not
// read as "stand". An unknown type counts only if its text speaks of a repeal. A closing semicolon
// is stripped, and a line with nothing left, such as " ;. ", gives way to the next. Footnote
// numbers like "1) 2)" go, but the bracket after "S. 5" stays.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, StandZeileTest,
    testing::Values(
        StandFall{"KeineZeilen", {}, std::nullopt},
        StandFall{"StandOhneSchlusszeichen",
                  {{"stand", "Zuletzt geändert durch Art. 1 G v. 1.1.2020 I 1;"}},
                  "Stand: Zuletzt geändert durch Art. 1 G v. 1.1.2020 I 1"},
        StandFall{"StandMitGrossbuchstabeIstAufhebung",
                  {{"Stand", "aufgehoben durch Art. 3 des Gesetzes"}, {"stand", "Zuletzt geändert"}},
                  "aufgehoben durch Art. 3 des Gesetzes"},
        StandFall{"NeufassungOhneFussnotennummer", {{"neuf", "Neugefasst durch Bek. v. 1.2.2003 (BGBl. I S. 5) 1)"}},
                  "Neufassung: Neugefasst durch Bek. v. 1.2.2003 (BGBl. I S. 5)"},
        StandFall{"NeufassungOhneZweiFussnotennummern", {{"neuf", "Bek. (BGBl. I S. 5) 1) 2)"}},
                  "Neufassung: Bek. (BGBl. I S. 5)"},
        StandFall{"UnbekannteArtNurAlsAufhebung",
                  {{"sonstiges", "Gilt in Berlin"}, {"sonstiges", "Außer Kraft gem. § 3"}}, "Außer Kraft gem. § 3"},
        StandFall{"UnbekannteArtOhneAufhebungAendertNichts", {{"sonstiges", "Gilt in Berlin"}}, std::nullopt},
        StandFall{"LeerBereinigteZeileZaehltNicht", {{"stand", " ;. "}, {"stand", "Neu"}}, "Stand: Neu"},
        StandFall{"AufhebungVorStand", {{"stand", "Neu"}, {"aufh", "weggefallen"}}, "weggefallen"},
        StandFall{"HinweisIstKeineStandZeile", {{"hinweis", "Text gilt in der Fassung ..."}}, std::nullopt}),
    [](const testing::TestParamInfo<StandFall>& info) { return std::string(info.param.name); });

TEST(GesetzesStand, Kurzangabe) {
    // The text comes back without the prefix standZeile adds, here even beside a repeal line; a
    // hint alone gives nothing.
    EXPECT_EQ(GesetzesStand(Zeilen{{"neuf", "N"}, {"aufh", "A"}}).kurzangabe(), "N");
    EXPECT_EQ(GesetzesStand(Zeilen{{"aufh", "A"}}).kurzangabe(), "A");
    EXPECT_EQ(GesetzesStand(Zeilen{{"hinweis", "H"}}).kurzangabe(), std::nullopt);
}

TEST(GesetzesStand, DeutschesDatum) {
    // Three parts between hyphens are reversed, empty ones being skipped, so "2026--03-01" works
    // like "2026-03-01". Digits are not required, as "a-b-c" shows; the other samples come back
    // unchanged.
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"2026-03-01", "01.03.2026"}, {"2026--03-01", "01.03.2026"}, {"2026-03", "2026-03"},
        {"1.3.2026", "1.3.2026"},     {"a-b-c", "c.b.a"},           {"", ""},
    };
    for (const auto& [datum, erwartet] : faelle) EXPECT_EQ(GesetzesStand::deutschesDatum(datum), erwartet) << datum;
}

TEST(NormStand, IstWeggefallen) {
    // True only if nothing but the repeal note remains beside a leading number, brackets, dashes,
    // blanks or a full stop. Further wording before or after it means the norm still has content.
    const std::vector<std::pair<std::string, bool>> faelle{
        {"(weggefallen)", true},
        {"§ 5 (weggefallen)", true},
        {"§ 12a – weggefallen –", true},
        {"(3) Aufgehoben.", true},
        {"[aufgehoben]", true},
        {"  —Weggefallen—\n", true},
        {"aufgehoben durch Art. 2", false},
        {"", false},
        {"Die Vorschrift ist aufgehoben worden.", false},
        {"(weggefallen) Satz 2 gilt fort.", false},
    };
    for (const auto& [inhalt, erwartet] : faelle) {
        EXPECT_EQ(library::NormStand::istWeggefallen(inhalt), erwartet) << inhalt;
    }
}

}  // namespace
