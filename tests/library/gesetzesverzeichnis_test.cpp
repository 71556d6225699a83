/*
 * Checks the read functions that turn one law's rows into norms, outline, footnotes, status and
 * alias targets. The tests fill a temporary library row by row and then query it, mostly over the
 * open connection and in two tests by path, where the function opens the file itself. Law names
 * pass through the alias or the normalised key to the stored spelling before rows are read, and
 * the source has to match. Missing tables and unreadable rows lead to empty results; opening a
 * missing file directly is the case that throws.
 */
#include "library/gesetzesverzeichnis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testhilfe/testbibliothek.h"

using testhilfe::TemporaererOrdner;
using testhilfe::Testbibliothek;
using testhilfe::VollscanZaehler;

namespace {

namespace verzeichnis = library::Gesetzesverzeichnis;
using library::FussnotenEintrag;
using verzeichnis::Eintrag;

// Repeats a whole string, because a UTF-8 character such as "ä" has two bytes and the fill
// constructor of std::string repeats a single char. A count of 0 gives the empty string.
std::string wiederholt(const std::string& zeichen, std::size_t anzahl) {
    std::string text;
    for (std::size_t i = 0; i < anzahl; ++i) text += zeichen;
    return text;
}

TEST(Gesetzesverzeichnis, OeffnenLegtKeineFehlendeBibliothekAn) {
    TemporaererOrdner ordner;
    const std::filesystem::path pfad = ordner.datei("normen.sqlite3");
    // Caught by hand because the message is compared too, which EXPECT_THROW would not do. FAIL
    // ends the test if nothing is thrown.
    try {
        verzeichnis::oeffnen(pfad);
        FAIL() << "a missing library must not open";
    } catch (const SQLite::Exception& fehler) {
        EXPECT_STREQ(fehler.what(), "Keine Datenbank vorhanden");
    }
    // The overloads that take a path turn the same failure into empty values, so a caller of these
    // cannot tell a missing library from a law without entries.
    EXPECT_EQ(verzeichnis::stand(pfad, "BGB", ""), library::GesetzesStand{});
    EXPECT_TRUE(verzeichnis::fussnoten(pfad, "BGB", "", std::nullopt).empty());
    // Comes last so that it covers the three calls above: SQLite would leave a new file behind if
    // one of them opened the path with the create flag.
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST(Gesetzesverzeichnis, EinzelaufrufeOeffnenDieBibliothekLesend) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1"})
        .stand({.gesetz = "BGB", .typ = "stand", .kommentar = "Zuletzt geändert"})
        .fussnote({.gesetz = "BGB", .text = "Gesamtnote"});
    EXPECT_EQ(verzeichnis::stand(bibliothek.pfad(), "bgb", "").standZeile(), "Stand: Zuletzt geändert");
    // Without a paragraph the notes on the law as a whole are returned, the ones stored with an
    // empty paragraph.
    EXPECT_THAT(verzeichnis::fussnoten(bibliothek.pfad(), "BGB", "", std::nullopt),
                testing::ElementsAre(FussnotenEintrag{"", "Gesamtnote"}));
}

TEST(Gesetzesverzeichnis, NamensaufloesungUeberAliasUndGespeicherteSchreibweise) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "SGB IX", .paragraph = "1", .inhalt = "Selbstbestimmung", .titel = "Titel"})
        .alias({.alias = "teilhabegesetz", .gesetz = "SGB IX"});
    bibliothek.alias({.alias = "polizeigesetz", .gesetz = "PolG", .quelle = "lnw"})
        .norm({.gesetz = "PolG", .paragraph = "1", .inhalt = "NRW", .quelle = "lnw"});
    auto& db = bibliothek.db();

    // Covers the ways to the same row: the stored spelling, the key (IX becomes 9, so "sgb 9" and
    // "SGB IX" meet), a doubled blank, and the alias in two casings.
    for (const char* name : {"SGB IX", "sgb 9", "SGB  IX", "Teilhabegesetz", "TEILHABEGESETZ"}) {
        auto norm = verzeichnis::norm(db, name, "", "1");
        ASSERT_TRUE(norm) << name;
        EXPECT_EQ(norm->inhalt, "Selbstbestimmung") << name;
    }
    // The source is part of the lookup. A norm that exists under the empty source is not handed
    // out for "lby".
    EXPECT_EQ(verzeichnis::norm(db, "SGB IX", "lby", "1"), std::nullopt);
    EXPECT_EQ(verzeichnis::norm(db, "SGB IX", "", "2"), std::nullopt);

    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "Teilhabegesetz", ""), "SGB IX");
    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "Polizeigesetz", "lnw"), "PolG");
    // Without an alias in the requested source the name comes back exactly as passed. That also
    // holds for "sgb 9" below: aliasAufloesen does not look for the stored spelling, which norm
    // does find.
    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "Polizeigesetz", ""), "Polizeigesetz");
    EXPECT_EQ(verzeichnis::aliasAufloesen(db, "sgb 9", ""), "sgb 9");
}

TEST(Gesetzesverzeichnis, FlachesNormenverzeichnisInSpeicherreihenfolge) {
    Testbibliothek bibliothek;
    // The paragraphs are stored out of numeric order on purpose, so that a list sorted by number
    // or by text would fail the comparison.
    bibliothek.norm({.gesetz = "G", .paragraph = "5", .titel = "Fünf"})
        .norm({.gesetz = "G", .paragraph = "Anlage 1"})
        .norm({.gesetz = "G", .paragraph = "Art. 3"})
        .norm({.gesetz = "G", .paragraph = "1", .titel = "Eins"})
        .norm({.gesetz = "G", .paragraph = "Anhang II"})
        .norm({.gesetz = "R", .paragraph = "5", .quelle = "eu"})
        .norm({.gesetz = "R", .paragraph = "5", .quelle = "coe"})
        .norm({.gesetz = "L", .paragraph = "5", .quelle = "lby"})
        .norm({.gesetz = "X", .paragraph = "5", .quelle = "unbekannt"});
    auto& db = bibliothek.db();

    // The fields are position, kind, level, group label, title, designation and paragraph. With no
    // stored outline the position counts from 0 and the level stays 0. A bare number gets "§ " in
    // front, while "Anlage 1", "Art. 3" and "Anhang II" are taken over unchanged.
    EXPECT_THAT(verzeichnis::normenVerzeichnis(db, "G", ""),
                testing::ElementsAre(Eintrag{0, "norm", 0, "", "Fünf", "§ 5", "5"},
                                     Eintrag{1, "norm", 0, "", "", "Anlage 1", "Anlage 1"},
                                     Eintrag{2, "norm", 0, "", "", "Art. 3", "Art. 3"},
                                     Eintrag{3, "norm", 0, "", "Eins", "§ 1", "1"},
                                     Eintrag{4, "norm", 0, "", "", "Anhang II", "Anhang II"}));
    const std::vector<std::pair<std::string, std::string>> quellen{
        {"R", "eu"}, {"R", "coe"}, {"L", "lby"}, {"X", "unbekannt"}};
    // The same paragraph "5" is designated as an article under "eu" and "coe", and with the
    // paragraph sign under a Land or an unknown source.
    const std::vector<std::string> bezeichnungen{"Art. 5", "Art. 5", "§ 5", "§ 5"};
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        auto liste = verzeichnis::normenVerzeichnis(db, quellen[i].first, quellen[i].second);
        // Fatal, because the next line indexes the first element.
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].bezeichnung, bezeichnungen[i]) << quellen[i].second;
    }
    // The flat list belongs to normenVerzeichnis alone; gliederung reports that nothing is stored,
    // so callers can tell the two cases apart.
    EXPECT_TRUE(verzeichnis::gliederung(db, "G", "").empty());
}

TEST(Gesetzesverzeichnis, GespeicherteGliederungNachReihenfolge) {
    Testbibliothek bibliothek;
    // The second entry is inserted before the first and one of another source is added, so the
    // result depends on sorting by reihenfolge and on filtering by source.
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1"})
        .gliederung({.gesetz = "BGB",
                     .reihenfolge = 2,
                     .stufe = 2,
                     .art = "norm",
                     .titel = "Beginn der Rechtsfähigkeit",
                     .bezeichnung = "§ 1",
                     .paragraph = "1"})
        .gliederung({.gesetz = "BGB",
                     .reihenfolge = 1,
                     .stufe = 1,
                     .art = "gruppe",
                     .bez = "Buch 1",
                     .titel = "Allgemeiner Teil"})
        .gliederung({.gesetz = "BGB", .quelle = "lby", .art = "gruppe", .titel = "anderes Land"});
    const auto eintraege = verzeichnis::gliederung(bibliothek.db(), "bgb", "");
    EXPECT_THAT(eintraege, testing::ElementsAre(Eintrag{1, "gruppe", 1, "Buch 1", "Allgemeiner Teil", "", ""},
                                                Eintrag{2, "norm", 2, "", "Beginn der Rechtsfähigkeit", "§ 1", "1"}));
    EXPECT_TRUE(eintraege[0].istGruppe());
    EXPECT_FALSE(eintraege[1].istGruppe());
}

TEST(Gesetzesverzeichnis, WeggefalleneNormen) {
    Testbibliothek bibliothek;
    // A norm counts as dropped if its text has at most 60 characters and holds the marker in
    // parentheses. Paragraph 3 is short enough with 56 characters but has the word without
    // parentheses. Paragraphs 4 and 5 sit on either side of the limit: the marker has 13
    // characters, so 48 blanks make 61 and 47 make 60. Trailing blanks are therefore counted.
    bibliothek.norm({.gesetz = "G", .paragraph = "1", .inhalt = "(weggefallen)"})
        .norm({.gesetz = "G", .paragraph = "2", .inhalt = "§ 2 (aufgehoben)"})
        .norm({.gesetz = "G", .paragraph = "3", .inhalt = "Die Vorschrift ist aufgehoben, soweit sie Kosten regelt."})
        .norm({.gesetz = "G", .paragraph = "4", .inhalt = "(weggefallen)" + wiederholt(" ", 48)})  // 61 characters
        .norm({.gesetz = "G", .paragraph = "5", .inhalt = "(weggefallen)" + wiederholt(" ", 47)})  // 60 characters
        .norm({.gesetz = "G", .paragraph = "6", .inhalt = "Geltende Fassung"})
        .norm({.gesetz = "G", .paragraph = "1", .inhalt = "(weggefallen)", .quelle = "lby"});
    EXPECT_EQ(verzeichnis::weggefalleneNormen(bibliothek.db(), "G", ""), (std::set<std::string>{"1", "2", "5"}));
}

TEST(Gesetzesverzeichnis, GrosseNormenAbMehrAls20000Zeichen) {
    Testbibliothek bibliothek;
    // Umlauts take two bytes each: the limit counts characters, not bytes.
    bibliothek.norm({.gesetz = "G", .paragraph = "genau", .inhalt = wiederholt("ä", 20000)})
        .norm({.gesetz = "G", .paragraph = "groesser", .inhalt = wiederholt("ä", 20001)})
        .norm({.gesetz = "G", .paragraph = "klein", .inhalt = "kurz"});
    EXPECT_EQ(verzeichnis::grosseNormen(bibliothek.db(), "G", ""), (std::set<std::string>{"groesser"}));
}

TEST(Gesetzesverzeichnis, Fussnoten) {
    Testbibliothek bibliothek;
    // The two notes on paragraph 5 are separated by one on the law as a whole, so the grouping has
    // to collect them while keeping their stored order.
    bibliothek.norm({.gesetz = "G", .paragraph = "1"})
        .fussnote({.gesetz = "G", .paragraph = "5", .text = "erste zu 5"})
        .fussnote({.gesetz = "G", .text = "Gesetz"})
        .fussnote({.gesetz = "G", .paragraph = "5", .text = "zweite zu 5"})
        .fussnote({.gesetz = "G", .quelle = "lby", .paragraph = "5", .text = "Land"});
    auto& db = bibliothek.db();

    EXPECT_THAT(verzeichnis::fussnoten(db, "G", "", "5"),
                testing::ElementsAre(FussnotenEintrag{"5", "erste zu 5"}, FussnotenEintrag{"5", "zweite zu 5"}));
    EXPECT_THAT(verzeichnis::fussnoten(db, "G", "", std::nullopt),
                testing::ElementsAre(FussnotenEintrag{"", "Gesetz"}));
    // Notes on the whole law are filed under the empty key, which makes two groups here; the note
    // from "lby" is left out.
    const auto jeParagraph = verzeichnis::fussnotenJeParagraph(db, "G", "");
    ASSERT_EQ(jeParagraph.size(), 2u);
    EXPECT_THAT(jeParagraph.at("5"),
                testing::ElementsAre(FussnotenEintrag{"5", "erste zu 5"}, FussnotenEintrag{"5", "zweite zu 5"}));
    EXPECT_THAT(jeParagraph.at(""), testing::ElementsAre(FussnotenEintrag{"", "Gesetz"}));
}

TEST(Gesetzesverzeichnis, StandDesGesetzes) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "EStG", .paragraph = "1"})
        .stand({.gesetz = "EStG", .typ = "Inkrafttreten", .kommentar = "2027-01-01"})
        .stand({.gesetz = "EStG", .typ = "Verkuendung", .kommentar = "BGBl. I Nr. 5"})
        .stand({.gesetz = "EStG", .typ = "stand", .kommentar = "Neugefasst;"});
    const auto stand = verzeichnis::stand(bibliothek.db(), "estg", "");
    // The reference day is passed in as an ISO date, so the result does not depend on the clock.
    // 2026-12-31 is one day before the stored date, hence "not yet in force"; that date is
    // rewritten as day.month.year and joined with the promulgation.
    EXPECT_EQ(stand.kennzeichnung("2026-12-31"), "Noch nicht in Kraft – gilt ab 01.01.2027 · verkündet: BGBl. I Nr. 5");
    // The semicolon at the end of the stored comment is dropped.
    EXPECT_EQ(stand.standZeile(), "Stand: Neugefasst");
    EXPECT_EQ(verzeichnis::stand(bibliothek.db(), "EStG", "lby"), library::GesetzesStand{});
}

// The index on (alias, quelle) would hand back the row of "lby" first.
TEST(Gesetzesverzeichnis, AliasZieleGefaltetOderGrossgeschriebenInGespeicherterFolge) {
    Testbibliothek bibliothek;
    // The first two aliases differ in case and source. The third merely begins with the same
    // letters and must not be found, since the alias is compared as a whole.
    bibliothek.alias({.alias = "bgb", .gesetz = "BGB"})
        .alias({.alias = "BGB", .gesetz = "BGB-Land", .quelle = "lby"})
        .alias({.alias = "bgbx", .gesetz = "Anderes"});
    // The name is looked up both folded and in capitals, so "Bgb", which is stored in neither row,
    // still reaches both.
    for (const char* name : {"bgb", "BGB", "Bgb"}) {
        EXPECT_THAT(verzeichnis::aliasZiele(bibliothek.db(), name),
                    testing::ElementsAre(verzeichnis::AliasZiel{"BGB", ""}, verzeichnis::AliasZiel{"BGB-Land", "lby"}))
            << name;
    }
}

TEST(Gesetzesverzeichnis, UnlesbareZeilenGebenDasLeereErgebnis) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "G", .paragraph = "1", .inhalt = "(weggefallen)"})
        .fussnote({.gesetz = "G", .paragraph = "1", .text = "Note"})
        .stand({.gesetz = "G", .typ = "stand", .kommentar = "x"});
    auto& db = bibliothek.db();
    // A library from an older build whose outline holds a level that is not a number.
    bibliothek.gliederung({.gesetz = "G", .art = "norm", .bezeichnung = "§ 1", .paragraph = "1"});
    // SQLite keeps text that is no number even in a column meant for numbers, so the update
    // succeeds and the trouble appears when the level is read.
    db.exec("UPDATE gliederung SET stufe = 'eins'");
    EXPECT_TRUE(verzeichnis::gliederung(db, "G", "").empty());

    db.exec("DROP TABLE gesetz_stand");
    db.exec("DROP TABLE norm_fussnote");
    EXPECT_EQ(verzeichnis::stand(db, "G", ""), library::GesetzesStand{});
    EXPECT_TRUE(verzeichnis::fussnoten(db, "G", "", "1").empty());
    EXPECT_TRUE(verzeichnis::fussnotenJeParagraph(db, "G", "").empty());
    // The norm table is still there, so a read that depends on it alone keeps working after the
    // other tables are gone.
    EXPECT_EQ(verzeichnis::weggefalleneNormen(db, "G", ""), (std::set<std::string>{"1"}));
}

TEST(Gesetzesverzeichnis, AbfragenEinesGesetzesNutzenIndizes) {
    Testbibliothek bibliothek;
    // Odd numbers get the empty source, so the queries for G7 below meet a stored norm.
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        bibliothek
            .norm({.gesetz = "G" + n,
                   .paragraph = "1",
                   .inhalt = "Kündigung " + n,
                   .quelle = i % 2 ? "" : "lby",
                   .titel = "Titel"})
            .stand({.gesetz = "G" + n, .typ = "stand", .kommentar = n})
            .fussnote({.gesetz = "G" + n, .paragraph = "1", .text = n})
            .alias({.alias = "alias " + n, .gesetz = "G" + n})
            .gliederung({.gesetz = "G" + n, .art = "norm", .bezeichnung = "§ 1", .paragraph = "1"});
    }
    auto& db = bibliothek.db();

    // Created after the inserts, so that the counter sees the statements of the reads alone.
    VollscanZaehler zaehler(db);
    // The lower-case name makes the read find the stored spelling first, so that query is checked
    // for its index as well.
    verzeichnis::stand(db, "g7", "");
    verzeichnis::norm(db, "G7", "", "1");
    verzeichnis::normenVerzeichnis(db, "G7", "");
    verzeichnis::gliederung(db, "G7", "");
    verzeichnis::weggefalleneNormen(db, "G7", "");
    verzeichnis::grosseNormen(db, "G7", "");
    verzeichnis::fussnotenJeParagraph(db, "G7", "");
    verzeichnis::fussnoten(db, "G7", "", "1");
    verzeichnis::aliasZiele(db, "Alias 7");
    verzeichnis::aliasAufloesen(db, "Alias 7", "");
    EXPECT_EQ(verzeichnis::normenSuchen(db, "G7", "", "kündigung", 60).size(), 1u);
    // Keeps the check below from passing on an empty record. The eleven calls must run more than
    // 15 statements, so some of them need several.
    EXPECT_GT(zaehler.anweisungen, 15);
    EXPECT_THAT(zaehler.scans, testing::IsEmpty());
}

}  // namespace
