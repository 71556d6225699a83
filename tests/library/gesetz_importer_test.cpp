/*
 * Checks how GesetzImporter opens a library and writes to it. Opening must create the full schema
 * in a new file, upgrade an older one in place, change nothing on a second pass, and fail without
 * creating or altering files. Writing goes through mitSicherungspunkt, whose blocks nest on one
 * thread and undo their own rows when they throw; gesetzLoeschen must remove a law across the
 * tables of one source or not at all. The helpers read the stored rows and schema back with plain
 * SQL. The last test follows the folder kept for a run.
 */
#include "library/gesetz_importer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testhilfe/temporaerer_ordner.h"

using testhilfe::TemporaererOrdner;

using library::GesetzImporter;

namespace {

// Leaves out SQLite's own objects, such as sqlite_sequence and the automatic indexes behind
// primary keys. The escaped underscore is taken literally; a bare one would match any character.
std::set<std::string> namen(SQLite::Database& db, const std::string& art) {
    SQLite::Statement abfrage(
        db, "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    abfrage.bind(1, art);
    std::set<std::string> ergebnis;
    while (abfrage.executeStep()) ergebnis.insert(abfrage.getColumn(0).getString());
    return ergebnis;
}

// Every column as "name type notnull default pk", in table order.
std::vector<std::string> spalten(SQLite::Database& db, const std::string& tabelle) {
    SQLite::Statement abfrage(db,
                              "SELECT name, type, \"notnull\", ifnull(dflt_value, '-'), pk FROM pragma_table_info(?)");
    abfrage.bind(1, tabelle);
    std::vector<std::string> ergebnis;
    while (abfrage.executeStep()) {
        ergebnis.push_back(abfrage.getColumn(0).getString() + " " + abfrage.getColumn(1).getString() + " " +
                           abfrage.getColumn(2).getString() + " " + abfrage.getColumn(3).getString() + " " +
                           abfrage.getColumn(4).getString());
    }
    return ergebnis;
}

// Index name → its columns.
std::map<std::string, std::vector<std::string>> indexe(SQLite::Database& db) {
    std::map<std::string, std::vector<std::string>> ergebnis;
    for (const auto& name : namen(db, "index")) {
        // seqno gives the column order within the index, which decides the prefixes a query can
        // use.
        SQLite::Statement abfrage(db, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
        abfrage.bind(1, name);
        while (abfrage.executeStep()) ergebnis[name].push_back(abfrage.getColumn(0).getString());
    }
    return ergebnis;
}

long long zahl(SQLite::Database& db, const std::string& sql) {
    return db.execAndGet(sql).getInt64();
}

std::vector<std::string> normenMitSchluessel(SQLite::Database& db) {
    std::vector<std::string> zeilen;
    // Builds "EGBGB→BGBEG|" for a law with an empty source; the id order is the order of
    // insertion.
    SQLite::Statement abfrage(db, "SELECT gesetz || '→' || gesetz_norm || '|' || quelle FROM normen ORDER BY id");
    while (abfrage.executeStep()) zeilen.push_back(abfrage.getColumn(0).getString());
    return zeilen;
}

// A library as it was written before the law key, the sources and the proof records existed.
void alteBibliothekSchreiben(const std::string& pfad, const std::vector<std::string>& gesetze) {
    SQLite::Database db(pfad, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // normen has neither gesetz_norm nor quelle here, and satzzaehlung_berechnet lacks beleg. The
    // one row stored there lets a test see that the upgrade keeps existing data.
    db.exec(
        "CREATE TABLE normen (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, gesetz TEXT NOT NULL, "
        "gesetz_lang TEXT NOT NULL, paragraph TEXT NOT NULL, titel TEXT NOT NULL, inhalt TEXT NOT NULL);"
        "CREATE TABLE satzzaehlung_berechnet (gesetz TEXT NOT NULL, quelle TEXT NOT NULL, paragraph TEXT NOT NULL,"
        " absaetze TEXT NOT NULL, PRIMARY KEY (quelle, gesetz, paragraph));"
        "INSERT INTO satzzaehlung_berechnet VALUES ('BGB', '', '1', '[]');");
    SQLite::Statement einfuegen(
        db, "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt) VALUES (?, 'Lang', '1', '', 'x')");
    for (const auto& gesetz : gesetze) {
        einfuegen.bind(1, gesetz);
        einfuegen.exec();
        // A statement that has been stepped must be reset before new values can be bound.
        einfuegen.reset();
    }
}

// Leaves gesetz_norm at its default '', so tests that depend on the law key set it with an UPDATE.
// Outside a block the row is committed at once; inside one it shares the block's fate.
void norm(SQLite::Database& db, const std::string& gesetz, const std::string& quelle = "") {
    SQLite::Statement einfuegen(db,
                                "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, quelle) VALUES (?, "
                                "'Lang', '1', '', 'x', ?)");
    einfuegen.bind(1, gesetz);
    einfuegen.bind(2, quelle);
    einfuegen.exec();
}

std::vector<std::string> gesetzeInNormen(SQLite::Database& db) {
    std::vector<std::string> gesetze;
    SQLite::Statement abfrage(db, "SELECT gesetz FROM normen ORDER BY id");
    while (abfrage.executeStep()) gesetze.push_back(abfrage.getColumn(0).getString());
    return gesetze;
}

}  // namespace

TEST(GesetzImporterSchema, NewFileGetsEveryTableColumnAndNamedIndex) {
    TemporaererOrdner ordner;
    GesetzImporter importer(ordner.datei("normen.sqlite3"));
    auto& db = importer.db();

    // Whole sets are compared, so a table too many fails as well as a missing one. A new table has
    // to be added here and in the column map below.
    EXPECT_EQ(namen(db, "table"),
              (std::set<std::string>{"normen", "gesetz_stand", "norm_fussnote", "gesetz_alias", "gesetz_herkunft",
                                     "gesetz_vorgemerkt", "satzzaehlung_berechnet", "gliederung", "norm_anlage"}));
    EXPECT_EQ(indexe(db), (std::map<std::string, std::vector<std::string>>{
                              {"index_normen_on_gesetz_paragraph", {"gesetz", "paragraph"}},
                              {"index_gesetz_stand_on_gesetz_quelle", {"gesetz", "quelle"}},
                              {"index_norm_fussnote_on_gesetz_quelle", {"gesetz", "quelle"}},
                              {"index_gesetz_alias_on_alias_quelle", {"alias", "quelle"}},
                              {"index_normen_on_gesetz_norm_paragraph", {"gesetz_norm", "paragraph"}},
                              {"index_gliederung_on_gesetz_quelle_reihenfolge", {"gesetz", "quelle", "reihenfolge"}},
                          }));

    // Other readers and the merge of per-source files rely on these columns in this order.
    const std::map<std::string, std::vector<std::string>> erwartet{
        {"normen",
         {"id INTEGER 1 - 1", "gesetz TEXT 1 - 0", "gesetz_lang TEXT 1 - 0", "paragraph TEXT 1 - 0", "titel TEXT 1 - 0",
          "inhalt TEXT 1 - 0", "gesetz_norm TEXT 1 '' 0", "quelle TEXT 1 '' 0"}},
        {"gesetz_stand", {"gesetz TEXT 1 - 0", "quelle TEXT 1 '' 0", "typ TEXT 1 - 0", "kommentar TEXT 1 - 0"}},
        {"norm_fussnote", {"gesetz TEXT 1 - 0", "quelle TEXT 1 '' 0", "paragraph TEXT 1 '' 0", "text TEXT 1 - 0"}},
        {"gesetz_alias", {"alias TEXT 1 - 0", "gesetz TEXT 1 - 0", "quelle TEXT 1 '' 0"}},
        {"gesetz_herkunft", {"gesetz TEXT 1 - 2", "quelle TEXT 1 - 1", "adresse TEXT 1 - 0"}},
        {"gesetz_vorgemerkt", {"gesetz TEXT 1 - 2", "quelle TEXT 1 - 1", "seit TEXT 1 - 0"}},
        {"satzzaehlung_berechnet",
         {"gesetz TEXT 1 - 2", "quelle TEXT 1 - 1", "paragraph TEXT 1 - 3", "absaetze TEXT 1 - 0", "beleg TEXT 0 - 0"}},
        {"gliederung",
         {"id INTEGER 1 - 1", "gesetz TEXT 1 - 0", "quelle TEXT 1 '' 0", "reihenfolge INTEGER 1 - 0",
          "stufe INTEGER 1 0 0", "art TEXT 1 'gruppe' 0", "kennzahl TEXT 1 '' 0", "bez TEXT 1 '' 0",
          "titel TEXT 1 '' 0", "bezeichnung TEXT 1 '' 0", "paragraph TEXT 1 '' 0"}},
        {"norm_anlage",
         {"quelle TEXT 1 - 1", "gesetz TEXT 1 - 2", "paragraph TEXT 1 - 3", "kennung TEXT 1 - 4", "titel TEXT 1 - 0",
          "mime TEXT 1 - 0", "quell_url TEXT 1 - 0", "sha256 TEXT 1 - 0", "daten BLOB 1 - 0"}},
    };
    for (const auto& [tabelle, definition] : erwartet) EXPECT_EQ(spalten(db, tabelle), definition) << tabelle;

    // Norm ids are never reused.
    norm(db, "A");
    db.exec("DELETE FROM normen");
    norm(db, "B");
    // Without AUTOINCREMENT SQLite would give B the id 1 again once the table is empty.
    EXPECT_EQ(zahl(db, "SELECT id FROM normen"), 2);
}

TEST(GesetzImporterSchema, OlderFileGainsLawKeySourceAndProofColumn) {
    TemporaererOrdner ordner;
    const auto pfad = ordner.datei("alt.sqlite3");
    // EGBGB gets the key BGBEG, the Roman numeral in SGB IX becomes 9, BGB stays as it is, and the
    // blank name yields an empty key.
    alteBibliothekSchreiben(pfad, {"EGBGB", "SGB IX", "BGB", " "});

    GesetzImporter importer(pfad);
    auto& db = importer.db();
    // A law whose key is itself empty keeps the empty key.
    EXPECT_EQ(normenMitSchluessel(db), (std::vector<std::string>{"EGBGB→BGBEG|", "SGB IX→SGB 9|", "BGB→BGB|", " →|"}));
    EXPECT_EQ(spalten(db, "satzzaehlung_berechnet").back(), "beleg TEXT 0 - 0");
    // The row from before the upgrade is still there and has no proof, hence NULL.
    EXPECT_EQ(zahl(db, "SELECT count(*) FROM satzzaehlung_berechnet WHERE beleg IS NULL"), 1);
    EXPECT_EQ(indexe(db).count("index_normen_on_gesetz_norm_paragraph"), 1u);
    EXPECT_EQ(namen(db, "table").count("gliederung"), 1u);
    EXPECT_EQ(namen(db, "table").count("meta"), 0u);
}

TEST(GesetzImporterSchema, SecondOpeningWritesNothing) {
    TemporaererOrdner ordner;
    const auto pfad = ordner.datei("alt.sqlite3");
    alteBibliothekSchreiben(pfad, {"EGBGB", "BGB"});
    { GesetzImporter erstesMal(pfad); }

    // The observer opens after the first importer has closed and stays open across the second.
    // data_version can be compared only within one connection and changes when another connection
    // commits, so reading it here before and after reveals a write.
    SQLite::Database beobachter(pfad, SQLite::OPEN_READONLY);
    const auto schemaVorher = zahl(beobachter, "PRAGMA schema_version");
    const auto datenVorher = zahl(beobachter, "PRAGMA data_version");
    const auto sqlVorher = beobachter.execAndGet("SELECT group_concat(sql, ';') FROM sqlite_master").getString();
    { GesetzImporter zweitesMal(pfad); }
    EXPECT_EQ(zahl(beobachter, "PRAGMA schema_version"), schemaVorher);  // no ALTER, no CREATE
    EXPECT_EQ(zahl(beobachter, "PRAGMA data_version"), datenVorher);     // no UPDATE either
    EXPECT_EQ(beobachter.execAndGet("SELECT group_concat(sql, ';') FROM sqlite_master").getString(), sqlVorher);
}

TEST(GesetzImporterSchema, OpeningFailsWithoutLeavingAnythingBehind) {
    TemporaererOrdner ordner;
    const auto keineDatenbank = ordner.datei("text.sqlite3");
    {
        // The inner scope closes the stream, so all 4096 bytes are written out before the importer
        // opens the file.
        std::ofstream datei(keineDatenbank);
        datei << std::string(4096, 'x');
    }
    // Braces are needed: GesetzImporter(keineDatenbank) as a statement would declare a variable of
    // that name. The unchanged size afterwards shows that the foreign file was not replaced.
    EXPECT_THROW(GesetzImporter{keineDatenbank}, SQLite::Exception);
    EXPECT_EQ(std::filesystem::file_size(keineDatenbank), 4096u);

    // Whoever only looks things up in an installed library must not create an empty one.
    const auto fehlt = ordner.datei("fehlt.sqlite3");
    EXPECT_THROW(GesetzImporter(fehlt, GesetzImporter::Oeffnen::nurVorhanden), SQLite::Exception);
    EXPECT_FALSE(std::filesystem::exists(fehlt));

    // The parent folder does not exist, and opening is not expected to create it.
    EXPECT_THROW(GesetzImporter{ordner.datei("kein/ordner.sqlite3")}, SQLite::Exception);
}

TEST(GesetzImporterSchema, ExistingLibraryOpensWhenOnlyExistingOnesMayBeOpened) {
    TemporaererOrdner ordner;
    const auto pfad = ordner.datei("normen.sqlite3");
    { GesetzImporter anlegen(pfad); }
    // nurVorhanden refuses an absent file, not an empty library: one without norms still opens.
    GesetzImporter importer(pfad, GesetzImporter::Oeffnen::nurVorhanden);
    EXPECT_EQ(zahl(importer.db(), "SELECT count(*) FROM normen"), 0);
}

class GesetzImporterSchreiben : public ::testing::Test {
protected:
    // Declaration order matters: the folder must exist before the importer opens a file in it and
    // must outlive it, and db refers to the importer's connection.
    TemporaererOrdner ordner;
    GesetzImporter importer{ordner.datei("normen.sqlite3")};
    SQLite::Database& db = importer.db();
};

TEST_F(GesetzImporterSchreiben, FailingInnerBlockLeavesNoneOfItsRowsWhileTheOuterGoesOn) {
    // The block's return value comes out through mitSicherungspunkt. EXPECT_THROW catches the
    // inner exception within the outer block, so the outer one carries on and commits.
    const auto ergebnis = importer.mitSicherungspunkt([&] {
        norm(db, "Vorher");
        EXPECT_THROW(importer.mitSicherungspunkt([&] {
            norm(db, "Innen");
            // This innermost block ends well, yet its row goes with the failing block around it:
            // an inner success is final only once the blocks outside it succeed.
            importer.mitSicherungspunkt([&] { norm(db, "GanzInnen"); });
            throw std::runtime_error("Abbruch");
        }),
                     std::runtime_error);
        importer.mitSicherungspunkt([&] { norm(db, "InnenGut"); });
        norm(db, "Nachher");
        return 42;
    });
    EXPECT_EQ(ergebnis, 42);
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"Vorher", "InnenGut", "Nachher"}));
    EXPECT_TRUE(db.getHandle() && sqlite3_get_autocommit(db.getHandle()));  // nothing left open
}

TEST_F(GesetzImporterSchreiben, FailingOuterBlockUndoesEverything) {
    // Written outside any block and so already committed; the rollback cannot reach it.
    norm(db, "Bestand");
    EXPECT_THROW(importer.mitSicherungspunkt([&] {
        norm(db, "Neu");
        importer.mitSicherungspunkt([&] { norm(db, "Innen"); });
        throw std::runtime_error("Abbruch");
    }),
                 std::runtime_error);
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"Bestand"}));

    // The object stays usable: the next block opens a transaction of its own.
    importer.mitSicherungspunkt([&] { norm(db, "Danach"); });
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"Bestand", "Danach"}));
}

TEST_F(GesetzImporterSchreiben, DatabaseErrorOfAnInnerBlockIsPassedOn) {
    importer.mitSicherungspunkt([&] {
        norm(db, "A");
        EXPECT_THROW(importer.mitSicherungspunkt([&] {
            norm(db, "B");
            // gesetz_lang and other NOT NULL columns without a default get no value, so SQLite
            // rejects the row. B goes with the inner block, A stays, and the caller sees the
            // SQLite::Exception itself.
            db.exec("INSERT INTO normen (gesetz) VALUES ('ohne Pflichtspalten')");
        }),
                     SQLite::Exception);
    });
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"A"}));
}

TEST_F(GesetzImporterSchreiben, BlockOnAnotherThreadWaitsForTheOuterBlock) {
    // Declared outside the block because the exception leaves it: destroying a std::thread that is
    // still joinable ends the program.
    std::thread anderer;
    EXPECT_THROW(importer.mitSicherungspunkt([&] {
        anderer = std::thread([&] { importer.mitSicherungspunkt([&] { norm(db, "AndererFaden"); }); });
        norm(db, "Aussen");
        throw std::runtime_error("Abbruch");
    }),
                 std::runtime_error);
    // Joining has to wait until the outer block has ended. Inside it, the other thread would be
    // waiting for the block while the block waited for the thread.
    anderer.join();
    // Had it run inside the outer transaction, the rollback would have taken its row along.
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"AndererFaden"}));
}

TEST_F(GesetzImporterSchreiben, RemovingALawTakesItsRowsInEveryTableOfThatSourceOnly) {
    // Each source gets the spellings BauGB and Baugb, plus HGB as a law that must survive.
    for (const std::string quelle : {"", "lbw"}) {
        norm(db, "BauGB", quelle);
        norm(db, "Baugb", quelle);
        norm(db, "HGB", quelle);
        SQLite::Statement zeilen(
            db, "INSERT INTO gliederung (gesetz, quelle, reihenfolge) VALUES ('BauGB', :q, 1), ('Baugb', :q, 2);");
        zeilen.bind(":q", quelle);
        zeilen.exec();
        // Each statement has one placeholder for the source, wherever that column stands. The
        // alias points at BAUGB, a third spelling, so an exact comparison with the name BauGB
        // would miss it.
        for (const char* sql : {"INSERT INTO gesetz_stand VALUES ('BauGB', ?, 'Stand', 'x')",
                                "INSERT INTO norm_fussnote VALUES ('BauGB', ?, '1', 'x')",
                                "INSERT INTO gesetz_alias VALUES ('baugesetzbuch', 'BAUGB', ?)",
                                "INSERT INTO gesetz_alias VALUES ('hgb-alt', 'HGB', ?)",
                                "INSERT INTO gesetz_herkunft VALUES ('BauGB', ?, 'https://example.org/baugb')",
                                "INSERT INTO gesetz_vorgemerkt VALUES ('BauGB', ?, '2024-01-01')",
                                "INSERT INTO satzzaehlung_berechnet VALUES ('BauGB', ?, '1', '[]', NULL)",
                                "INSERT INTO norm_anlage VALUES (?, 'BauGB', '1', 'a', 'Anlage', 'image/png', "
                                "'https://x', 'h', x'00')"}) {
            SQLite::Statement einfuegen(db, sql);
            einfuegen.bind(1, quelle);
            einfuegen.exec();
        }
    }
    // Gives BauGB and Baugb the common key BAUGB, which norm() does not set.
    db.exec("UPDATE normen SET gesetz_norm = upper(gesetz)");

    // A federal law stored under exactly this name takes no other spelling along.
    auto entfernt = importer.gesetzLoeschen("BauGB", "");
    EXPECT_EQ(entfernt.normen, 1);
    EXPECT_EQ(entfernt.gliederung, 1);
    EXPECT_EQ(entfernt.stand, 1);
    EXPECT_EQ(entfernt.fussnoten, 1);
    // In a Land every spelling of the same law goes.
    entfernt = importer.gesetzLoeschen("BauGB", "lbw");
    EXPECT_EQ(entfernt.normen, 2);
    EXPECT_EQ(entfernt.gliederung, 2);

    // The subquery sorts before group_concat joins the rows as "source:law", so a federal row
    // starts with a colon. Over an empty table group_concat yields NULL, which arrives here as an
    // empty string.
    const auto restJeQuelle = [&](const std::string& tabelle) {
        SQLite::Statement abfrage(db, "SELECT group_concat(quelle || ':' || gesetz, ',') FROM (SELECT * FROM " +
                                          tabelle + " ORDER BY quelle, gesetz)");
        abfrage.executeStep();
        return abfrage.getColumn(0).getString();
    };
    EXPECT_EQ(restJeQuelle("normen"), ":Baugb,:HGB,lbw:HGB");
    EXPECT_EQ(restJeQuelle("gliederung"), ":Baugb");
    for (const char* tabelle : {"gesetz_stand", "norm_fussnote", "gesetz_herkunft", "gesetz_vorgemerkt",
                                "satzzaehlung_berechnet", "norm_anlage"}) {
        EXPECT_EQ(restJeQuelle(tabelle), "") << tabelle;
    }
    // The BAUGB alias is gone in both sources, even in the federal one, where the deletion spared
    // the spelling Baugb.
    EXPECT_EQ(restJeQuelle("gesetz_alias"), ":HGB,lbw:HGB");

    // A law that is not stored: nothing to count.
    entfernt = importer.gesetzLoeschen("GibtEsNicht", "");
    EXPECT_EQ(entfernt.normen + entfernt.gliederung + entfernt.stand + entfernt.fussnoten, 0);
}

TEST_F(GesetzImporterSchreiben, RemovalLeavesOutSpellingsThisRunWroteItself) {
    for (const char* gesetz : {"PolG", "POLG", "Polg"}) norm(db, gesetz, "lsn");
    db.exec("UPDATE normen SET gesetz_norm = 'POLG'");
    // All three spellings share the key POLG, so without this entry the deletion would take three
    // rows. It protects the exact spelling only; PolG and Polg still go.
    importer.bundKuerzelDesLaufs = {"POLG"};
    EXPECT_EQ(importer.gesetzLoeschen("PolG", "lsn").normen, 2);
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"POLG"}));
}

TEST_F(GesetzImporterSchreiben, FailedRemovalLeavesTheLawWhole) {
    norm(db, "BauGB", "lbw");
    db.exec("UPDATE normen SET gesetz_norm = 'BAUGB'");
    db.exec("INSERT INTO gesetz_alias VALUES ('baugesetzbuch', 'BauGB', 'lbw')");
    // A stored value of the wrong type makes the alias step fail after the other deletions ran.
    db.exec("INSERT INTO gesetz_alias VALUES ('kaputt', x'00', 'lbw')");
    // The exception type is left open; what counts is that the norm deleted before the failure is
    // back afterwards.
    EXPECT_ANY_THROW(importer.gesetzLoeschen("BauGB", "lbw"));
    EXPECT_EQ(gesetzeInNormen(db), (std::vector<std::string>{"BauGB"}));
}

TEST(GesetzImporterLauf, KeepsDocumentCopiesUntilTheRunEnds) {
    std::filesystem::path ordnerDesLaufs;
    {
        // The scope ends the importer's life, so its destructor has run before the folder is
        // looked for.
        GesetzImporter importer(":memory:");
        ordnerDesLaufs = importer.aufbewahrung();
        EXPECT_EQ(importer.aufbewahrung(), ordnerDesLaufs);
        EXPECT_TRUE(std::filesystem::is_directory(ordnerDesLaufs));
        EXPECT_EQ(ordnerDesLaufs.filename().string().rfind("gii-aufbewahrung-", 0), 0u);

        importer.bundKuerzelDesLaufs.insert("BGB");
        importer.bundErstesDokument["BGB"] = {};
        // Ending the run empties both records and deletes the folder while the importer lives on.
        importer.laufBeenden();
        EXPECT_TRUE(importer.bundKuerzelDesLaufs.empty());
        EXPECT_TRUE(importer.bundErstesDokument.empty());
        EXPECT_FALSE(std::filesystem::exists(ordnerDesLaufs));

        // A run that is not ended leaves nothing behind either.
        std::filesystem::create_directories(importer.aufbewahrung() / "kopie");
        // This entry gives the run a document, unlike the importer further down, which therefore
        // leaves its folder in place.
        importer.bundErstesDokument["HGB"] = {};
    }
    EXPECT_FALSE(std::filesystem::exists(ordnerDesLaufs));

    std::filesystem::path ohneLauf;
    {
        GesetzImporter importer(":memory:");
        ohneLauf = importer.aufbewahrung();
    }
    // Without a document of the run the object deletes nothing.
    EXPECT_TRUE(std::filesystem::is_directory(ohneLauf));
    // The test has to remove this folder itself, since the importer left it.
    std::filesystem::remove_all(ohneLauf);
}
