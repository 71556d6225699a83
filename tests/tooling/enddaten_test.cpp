/*
 * Checks how end dates are read from German legal texts: from the wording of a law, from repeal
 * notes in its comment and from the formula saying when it lapses. Dates come out as ISO text. The
 * tables list inputs next to near misses, because a restriction, a quotation or an unexpected date
 * form must lead to no date rather than a wrong one.
 */
#include "tooling/pruefung/enddaten.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "basis/regex.h"
#include "tooling/portal/geltung.h"

namespace {

using Daten = std::vector<std::string>;

TEST(Enddaten, JedesMusterLaesstSichUebersetzen) {
    const auto texte = tooling::enddatenMusterTexte();
    // Fixes the size of the list, so adding or removing a pattern means changing this number too.
    EXPECT_EQ(texte.size(), 11u);
    // The patterns are plain text until a Regex is built from them, so a syntax error would
    // otherwise show only on first use.
    for (const auto& text : texte) EXPECT_NO_THROW(basis::Regex{text}) << text;
    EXPECT_NO_THROW(tooling::befristungsSaetze());
}

// Conditions after "außer Kraft" and an opening quotation mark before the sentence suppress the
// date. The wording needs the month written out: "30.6.2015" is not read. Repeated sentences give
// repeated dates, nothing is merged.
TEST(Enddaten, ImWortlaut) {
    const std::string satz = "Diese Verordnung tritt am 31. Dezember 2019 außer Kraft.";
    struct Fall {
        std::string wortlaut;
        Daten daten;
    };
    const Fall faelle[] = {
        {satz, {"2019-12-31"}},
        {"Diese Verordnung tritt am 31. Dezember 2019 außer Kraft, wenn nichts anderes bestimmt ist.", {}},
        {"Diese Verordnung tritt am 31. Dezember 2019 außer Kraft , sofern nichts anderes gilt.", {}},
        {"Es heißt dort: „" + satz, {}},
        {"Es heißt dort: \"" + satz, {}},
        {"Es heißt dort: »" + satz, {}},
        {"Dieses Gesetz tritt am Tage nach der Verkündung in Kraft. Es tritt am 30. Juni 2015 außer Kraft.",
         {"2015-06-30"}},
        {"Diese Verordnung tritt am Tage nach der Verkündung in Kraft. (2) ²Sie tritt mit Ablauf des 30. Juni 2015 "
         "außer Kraft.",
         {"2015-06-30"}},
        {"Diese Verordnung tritt am 1. Januar 2010 in Kraft und mit Ablauf des 31. Dezember 2012 außer Kraft.",
         {"2012-12-31"}},
        {"Diese Verordnung tritt am 30.6.2015 außer Kraft.", {}},
        {satz + " " + satz, {"2019-12-31", "2019-12-31"}},
        // Sentence forms are listed in order: the plain one first.
        {"Dieses Gesetz tritt am 1. Januar 2010 in Kraft und am 31. Dezember 2012 außer Kraft. " + satz,
         {"2019-12-31", "2012-12-31"}},
        {"Diese Verordnung tritt am 31. Dezember 2019 außer Kraft, wenn das andere Gesetz gilt.", {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(tooling::enddatenImWortlaut(f.wortlaut), f.daten) << f.wortlaut;
}

// The note has to begin with the repeal, at most after surrounding blanks or a word such as "V" or
// "Gesetz"; "Zuletzt" in front rules it out. A "soweit" or a semicolon marks a partial repeal and
// gives false. Upper case does not match.
TEST(Enddaten, Aufhebungsvermerk) {
    struct Fall {
        std::string kommentar;
        bool vermerk;
    };
    const Fall faelle[] = {
        {"aufgeh. durch Art. 3 G v. 1.2.2020", true},
        {"  aufgeh. durch Art. 3 G v. 1.2.2020\n", true},
        {"V aufgeh. durch § 7 V v. 1.2.2020", true},
        {"Gesetz aufgehoben durch Art. 2", true},
        {"aufgeh. m. W. v. 1.1.2021", true},
        {"aufgehoben, soweit es … betrifft", false},
        {"aufgeh. durch Art. 3, soweit es Bayern betrifft", false},
        {"aufgeh. durch Art. 3; gilt für Altfälle fort", false},
        {"Zuletzt aufgeh. durch Art. 3", false},
        {"außer Kraft seit 1.1.2021", true},
        {"außer Kraft seit dem 1.1.2021", false},
        {"gegenstandslos ab 1.1.2000", true},
        {"AUFGEH. DURCH Art. 3", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(tooling::istAufhebungsvermerk(f.kommentar), f.vermerk) << f.kommentar;
}

TEST(Enddaten, Folgetag) {
    struct Fall {
        std::string tag;
        std::optional<std::string> folgetag;
    };
    // 2024 is a leap year, so February 28 leads to the 29th, while in 2023 it leads to March 1.
    // Input that is no ISO date or no calendar day yields nullopt instead of being rolled over.
    const Fall faelle[] = {
        {"2020-12-31", "2021-01-01"}, {"2024-02-28", "2024-02-29"}, {"2023-02-28", "2023-03-01"},
        {"2024-02-29", "2024-03-01"}, {"2023-13-01", std::nullopt}, {"31.12.2020", std::nullopt},
        {"2023-02-29", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(tooling::folgetag(f.tag), f.folgetag) << f.tag;
}

// "mit Ablauf des 31.12.2020" means that the law still applies on that day, so the note yields the
// following one, 2021-01-01. "mWv", "seit" and "ab" already name the first day without the law and
// are taken as they are.
TEST(Enddaten, AusVermerkUndStandFormel) {
    struct Fall {
        std::string kommentar;
        std::optional<std::string> vermerk;
        std::optional<std::string> formel;
    };
    // The formula yields its own date without adding a day. It needs the numeric form, the reverse
    // of the rule for the wording, and a comma, semicolon or bracket inside the sentence prevents
    // a match.
    const std::string formel = "Die V tritt gem. § 5 Satz 2 am 31.12.2022 außer Kraft.";
    const Fall faelle[] = {
        {"aufgeh. mit Ablauf des 31.12.2020", "2021-01-01", std::nullopt},
        {"aufgeh. mit Ablauf d. 31. Dezember 2020", "2021-01-01", std::nullopt},
        {"mWv 1.1.2021 aufgeh.", "2021-01-01", std::nullopt},
        {"aufgeh. m. W. v. 1.1.2021", std::nullopt, std::nullopt},
        {"aufgeh. mit Wirkung vom 1. März 2021", "2021-03-01", std::nullopt},
        {"außer Kraft seit 1.1.2021", "2021-01-01", std::nullopt},
        {"gegenstandslos ab dem 1. Januar 2000", "2000-01-01", std::nullopt},
        // The "mit Ablauf" rule decides alone once it reads a date.
        {"mit Ablauf des 31.12.2020, mWv 1.6.2021", "2021-01-01", std::nullopt},
        // A date that is no calendar day has no following day.
        {"mit Ablauf des 31.2.2020", std::nullopt, std::nullopt},
        {formel, std::nullopt, "2022-12-31"},
        {"  " + formel + "\n", std::nullopt, "2022-12-31"},
        {"Die V tritt gem. § 5 Satz 2 mit Ablauf des 31.12.2022 außer Kraft", "2023-01-01", "2022-12-31"},
        {"Die V tritt gem. § 5 Satz 2, soweit nichts anderes gilt, am 31.12.2022 außer Kraft.", std::nullopt,
         std::nullopt},
        {"Die V tritt gem.; § 5 Satz 2 am 31.12.2022 außer Kraft.", std::nullopt, std::nullopt},
        {"Die V tritt gem. § 5 Satz 2 am 31. Dezember 2022 außer Kraft.", std::nullopt, std::nullopt},
        {"Die V tritt gem. § 5 (verlängert) am 31.12.2022 außer Kraft.", std::nullopt, std::nullopt},
    };
    // Both readers see the same comment because they can differ on it: for "mit Ablauf des
    // 31.12.2022" the note gives 2023-01-01 and the formula 2022-12-31.
    for (const auto& f : faelle) {
        EXPECT_EQ(tooling::enddatumAusVermerk(f.kommentar), f.vermerk) << f.kommentar;
        EXPECT_EQ(tooling::enddatumAusStandFormel(f.kommentar), f.formel) << f.kommentar;
    }
}

}  // namespace
