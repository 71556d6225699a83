/*
 * Checks what eintragsstand reports for an entry on a given day: the status line, whether the law
 * is repealed, the label for a law or version not yet in force, and whether the norm has lapsed.
 * Each call takes the library's path, the entry and today's date as text, so no result depends on
 * the clock. One test reads the real library; the others build a small one or name a file that
 * does not exist.
 */
#include "scanner/eintragsstand.h"

#include "normtext/absatz_extractor.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testbibliothek.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace scanner {
namespace {

// Fills just the fields these tests need, with the extraction made from the same text so that the
// two agree.
panel::NormEntry eintrag(const std::string& kuerzel, const std::string& inhalt = "(1) Text.") {
    panel::NormEntry e;
    e.kuerzel = kuerzel;
    e.inhalt = inhalt;
    e.extraction = normtext::AbsatzExtractor::extract(inhalt, std::vector<std::string>{});
    return e;
}

TEST(Eintragsstand, TheStoredStatusOfTheRealCivilCode) {
    const auto stand = eintragsstand(testhilfe::echteBibliothek(), eintrag("BGB"), "2024-05-01");
    EXPECT_EQ(stand.standZeile, "Stand: zuletzt geändert durch Art. 4 G v. 25.10.2023 I Nr. 294");
    EXPECT_FALSE(stand.aufgehoben);
    EXPECT_EQ(stand.kennzeichnung, std::nullopt);
    EXPECT_FALSE(stand.weggefallen);
}

TEST(Eintragsstand, ValidityLabelUntilTheDayTheLawOrItsNewVersionApplies) {
    testhilfe::Testbibliothek bibliothek;
    // NG is a law yet to come into force. FG has been in force since 2020 and has a new version
    // pending, so its past date must not produce a label.
    bibliothek.norm({.gesetz = "NG", .paragraph = "1", .inhalt = "Text"})
        .stand({.gesetz = "NG", .typ = "Inkrafttreten", .kommentar = "2027-01-10"})
        .stand({.gesetz = "NG", .typ = "Verkuendung", .kommentar = "BGBl. 2026 I Nr. 7"})
        .norm({.gesetz = "FG", .paragraph = "1", .inhalt = "Text"})
        .stand({.gesetz = "FG", .typ = "Inkrafttreten", .kommentar = "2020-01-01"})
        .stand({.gesetz = "FG", .typ = "NeueFassung", .kommentar = "2027-03-01"});
    struct Fall {
        const char* gesetz;
        const char* heute;
        std::optional<std::string> kennzeichnung;
    };
    // The label ends on the day itself, not the day after: for NG it shows on 2027-01-09 and is
    // gone on 2027-01-10. The stored ISO date is shown as 10.01.2027, and the promulgation note is
    // added behind it.
    const std::vector<Fall> faelle{
        {"NG", "2027-01-09", "Noch nicht in Kraft – gilt ab 10.01.2027 · verkündet: BGBl. 2026 I Nr. 7"},
        {"NG", "2027-01-10", std::nullopt},
        {"NG", "2027-02-01", std::nullopt},
        {"FG", "2027-02-28", "Neue Fassung gilt ab 01.03.2027"},
        {"FG", "2027-03-01", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.gesetz) + " " + fall.heute);
        EXPECT_EQ(eintragsstand(bibliothek.pfad(), eintrag(fall.gesetz), fall.heute).kennzeichnung, fall.kennzeichnung);
    }
}

TEST(Eintragsstand, RepealedLawAndLapsedNorm) {
    testhilfe::Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "AG", .paragraph = "1", .inhalt = "(weggefallen)"})
        .stand({.gesetz = "AG", .typ = "Stand", .kommentar = "Aufgehoben durch Art. 2 G v. 1.2.2020 I 3"});
    // Law and norm are reported separately: the repeal is about the whole law, the lapse about
    // this one norm.
    const auto stand = eintragsstand(bibliothek.pfad(), eintrag("AG", "(weggefallen)"), "2026-01-01");
    // Here the stored comment is the status line as it stands, without the "Stand: " in front that
    // the civil code's line has.
    EXPECT_EQ(stand.standZeile, "Aufgehoben durch Art. 2 G v. 1.2.2020 I 3");
    EXPECT_TRUE(stand.aufgehoben);
    EXPECT_TRUE(stand.weggefallen);
}

TEST(Eintragsstand, ALibraryThatDoesNotOpenGivesNoStatusAndIsNotCreated) {
    testhilfe::TemporaererOrdner ordner;
    // Only a path is made here, not a file. SQLite creates a missing database when it is opened
    // with its default flags, so the check below matters: a lookup must not leave an empty library
    // behind.
    const std::string fehlt = ordner.datei("normen.sqlite3");
    EXPECT_EQ(eintragsstand(fehlt, eintrag("BGB"), "2026-01-01"), Eintragsstand{});
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

}  // namespace
}  // namespace scanner
