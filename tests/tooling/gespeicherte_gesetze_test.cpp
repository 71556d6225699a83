#include "tooling/import/gespeicherte_gesetze.h"

#include <string>
#include <vector>

#include "bestand.h"
#include "tooling/import/speichern.h"
#include "tooling/satznummern/satznummern_anwenden.h"

using namespace tooling;
using Namen = std::vector<std::string>;

class GespeicherteGesetze : public Bestand {};

TEST_F(GespeicherteGesetze, StoredNamesShareLawKeyAndFoldedForm) {
    for (const std::string quelle : {"", "lbw"}) {
        bibliothek.norm({.gesetz = "BauGB", .quelle = quelle});
        bibliothek.norm({.gesetz = "Baugb", .quelle = quelle});
        bibliothek.norm({.gesetz = "BAUGB 2004", .quelle = quelle});  // same law key, other folded form
    }
    // A federal law stored under exactly this name takes no other along; a Land law takes all
    // spellings.
    EXPECT_EQ(importer.gespeicherteNamen("BauGB", ""), (Namen{"BauGB"}));
    EXPECT_EQ(importer.gespeicherteNamen("BauGB", "lbw"), (Namen{"BauGB", "Baugb"}));
    // Not stored under exactly this name: the federal law takes the spellings that fold alike.
    EXPECT_EQ(importer.gespeicherteNamen("BAUGB", ""), (Namen{"BAUGB", "BauGB", "Baugb"}));
    // Not stored at all: the name alone.
    EXPECT_EQ(importer.gespeicherteNamen("HGB", ""), (Namen{"HGB"}));

    // A spelling that this run wrote as a key of its own belongs to another document.
    importer.bundKuerzelDesLaufs = {"Baugb"};
    EXPECT_EQ(importer.gespeicherteNamen("BauGB", "lbw"), (Namen{"BauGB"}));
    EXPECT_EQ(importer.gespeicherteNamen("Baugb", "lbw"), (Namen{"Baugb", "BauGB"}));
}

TEST_F(GespeicherteGesetze, StoredNameIsTheFirstThatFoldsAlike) {
    bibliothek.norm({.gesetz = "BAUGB 2004", .quelle = ""});
    bibliothek.norm({.gesetz = "BauGB", .quelle = ""});
    EXPECT_EQ(gespeicherterName(importer, "BAUGB", ""), "BauGB");
    EXPECT_EQ(gespeicherterName(importer, "BauGB", "lbw"), std::nullopt);
    EXPECT_EQ(gespeicherterName(importer, "HGB", ""), std::nullopt);
}

TEST_F(GespeicherteGesetze, NameOfAnotherTypeFails) {
    ausfuehren(
        "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm) "
        "VALUES (x'4247', 'Lang', '1', '', 'x', 'BG')");
    EXPECT_ANY_THROW(gespeicherterName(importer, "BG", ""));
    EXPECT_ANY_THROW(importer.gespeicherteNamen("BG", ""));
}

TEST_F(GespeicherteGesetze, AliasIsStoredFoldedAndLeadsToTheStoredName) {
    ausfuehren("INSERT INTO gesetz_alias VALUES ('bgb-alt', 'X', ''), ('BGB-ALT', 'Y', ''), ('bgb-alt', 'Z', 'lby')");
    setzeAlias(importer, "Bgb-Alt", "BGB", "");
    EXPECT_EQ(zeilen("SELECT alias, gesetz, quelle FROM gesetz_alias ORDER BY quelle, alias"),
              (Namen{"bgb-alt|BGB|", "bgb-alt|Z|lby"}));

    bibliothek.norm({.gesetz = "Bgb", .quelle = ""});
    setzeAlias(importer, "Bgb-Alt", "BGB", "");
    EXPECT_EQ(zeilen("SELECT alias, gesetz FROM gesetz_alias WHERE quelle = ''"), (Namen{"bgb-alt|Bgb"}));
    EXPECT_EQ(library::GesetzImporter::aliasInQuelle("BGB-alt", "", db), "Bgb");
}

TEST_F(GespeicherteGesetze, AliasTargetsFollowTheLawToItsNewName) {
    bibliothek.norm({.gesetz = "PolG", .quelle = "lsn"});
    bibliothek.norm({.gesetz = "Bgb", .quelle = ""});
    ausfuehren(
        "INSERT INTO gesetz_alias VALUES ('sachspolg', 'POLG', 'lsn'), ('polizeigesetz', 'polg', 'lsn'), "
        "('buergerliches', 'BGB', ''), ('bgb-neu', 'Bgb', ''), ('polg', 'POLG', ''), ('weg', 'Alt', '')");
    EXPECT_EQ(richteAliasZieleAus(importer), 3);
    EXPECT_EQ(zeilen("SELECT alias, gesetz, quelle FROM gesetz_alias ORDER BY rowid"),
              (Namen{"sachspolg|PolG|lsn", "polizeigesetz|PolG|lsn", "buergerliches|Bgb|", "bgb-neu|Bgb|", "polg|POLG|",
                     "weg|Alt|"}));
    EXPECT_EQ(richteAliasZieleAus(importer), 0);

    // It opens a transaction of its own, so it refuses to run inside another.
    db.exec("BEGIN");
    EXPECT_THROW(richteAliasZieleAus(importer), SQLite::Exception);
    db.exec("ROLLBACK");
}

TEST_F(GespeicherteGesetze, StoredLawIsReadBackAsItWasReceived) {
    const std::vector<ParsedNorm> normen = {
        {.gesetzLang = "Gesetz", .paragraph = "1", .titel = "Eins", .inhalt = "(1) Das gilt. Das auch."},
        {.gesetzLang = "Gesetz", .paragraph = "2", .titel = "Zwei", .inhalt = "Nur ein Satz."},
    };
    store(importer, normen, "G", "lbw", {}, false, {{"Stand", "x"}}, {{"1", "Fußnote"}});
    ASSERT_EQ(zeilen("SELECT inhalt FROM normen WHERE paragraph = '1'"), (Namen{"(1) ¹Das gilt. ²Das auch."}));

    const ImportPraefix erwartet{normen, {{"Stand", "x"}}, {{"1", "Fußnote"}}};
    EXPECT_EQ(importPraefix(importer, "G", "lbw"), erwartet);
    EXPECT_EQ(importPraefix(importer, "G", ""), ImportPraefix{});

    // A text that is not the one the proof was made for is refused.
    ausfuehren("UPDATE normen SET inhalt = '(1) ¹Das gilt. ²Das auch nicht.' WHERE paragraph = '1'");
    EXPECT_THROW(importPraefix(importer, "G", "lbw"), SatznummernBeleg::Fehler);
}

TEST_F(GespeicherteGesetze, NumberedParagraphStoredTwiceCannotBeReadBack) {
    store(importer, {{.gesetzLang = "", .paragraph = "1", .titel = "", .inhalt = "(1) Das gilt. Das auch."}}, "G", "",
          {}, false, {}, {});
    bibliothek.norm({.gesetz = "G", .paragraph = "1", .inhalt = "(1) Das gilt. Das auch."});
    try {
        wortlautOhneSatznummern(importer, "(1) ¹Das gilt. ²Das auch.", "G", "", "1");
        ADD_FAILURE() << "no error";
    } catch (const SatznummernFehler& fehler) {
        EXPECT_EQ(fehler.fall(), SatznummernFehler::doppelteFundstelle);
        EXPECT_STREQ(fehler.what(), "Satznummern: 1 G () steht doppelt im Bestand — nichts geschrieben");
    }
    // A paragraph that was never numbered comes back as it is.
    EXPECT_EQ(wortlautOhneSatznummern(importer, "¹Text", "G", "", "2"), "¹Text");
}
