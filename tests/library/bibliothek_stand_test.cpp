/*
 * Checks the record of a library's version, build time and norm counts, which is kept as key and
 * value rows in the library's own `meta` table. Tests put rows there directly or through the
 * record's writer, then load them again by path. Loading is lenient: without a version there is no
 * record, while other unreadable values fall back or are left out. Federal law has an empty source
 * code in memory and the name "bund" in the table. Counting looks at the norms themselves and
 * needs no `meta` table.
 */
#include "library/bibliothek_stand.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/bibliothek_meta.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testbibliothek.h"

using testhilfe::TemporaererOrdner;
using testhilfe::Testbibliothek;

using library::BibliothekStand;
namespace BibliothekMeta = library::BibliothekMeta;

namespace {

// A library file holding only the given `meta` rows.
std::string mitMeta(const TemporaererOrdner& ordner, const std::vector<std::pair<std::string, std::string>>& paare) {
    const std::string pfad = ordner.datei("normen.sqlite3");
    // This connection closes on return, before the test opens the file by its path.
    SQLite::Database db(pfad, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    BibliothekMeta::tabelleAnlegen(db);
    for (const auto& [k, w] : paare) BibliothekMeta::setzen(db, k, w);
    return pfad;
}

// The result is dereferenced unchecked, so pass only times that the parser accepts.
basis::Zeitpunkt zeit(const char* iso) {
    return *basis::iso8601Lesen(iso);
}

}  // namespace

TEST(BibliothekStand, NoStateWithoutFileTableOrVersion) {
    TemporaererOrdner ordner;
    const std::string fehlt = ordner.datei("fehlt.sqlite3");
    // A missing file means no record, and looking for it must not create it.
    EXPECT_EQ(BibliothekStand::laden(fehlt), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(fehlt));

    Testbibliothek ohneMeta;
    EXPECT_EQ(BibliothekStand::laden(ohneMeta.pfad()), std::nullopt);

    TemporaererOrdner andere;
    // The version is the one value that cannot be missing: a norm count alone makes no record.
    EXPECT_EQ(BibliothekStand::laden(mitMeta(andere, {{"bibliothek_normen", "3"}})), std::nullopt);
}

TEST(BibliothekStand, ReadsValuesAndForgivesUnreadableOnes) {
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> paare;
        BibliothekStand erwartet;
    };
    // 11:00 at +01:00 is the same instant as 10:00 UTC. A fraction of a second is not understood
    // and leaves the default time. "12a" counts as 0, not 12. A source whose count is a word is
    // dropped, whereas -3 is a number and is kept.
    const std::vector<Fall> faelle = {
        {"complete",
         {{"bibliothek_version", "1.10"},
          {"bibliothek_gebaut", "2025-03-03T10:00:00Z"},
          {"bibliothek_normen", "7"},
          {"quelle_bund", "5"},
          {"quelle_lby", "2"},
          {"anderer_schluessel", "bleibt unbeachtet"}},
         {"1.10", zeit("2025-03-03T10:00:00Z"), 7, {{"", 5}, {"lby", 2}}}},
        {"offset in the build time",
         {{"bibliothek_version", "1"}, {"bibliothek_gebaut", "2025-03-03T11:00:00+01:00"}},
         {"1", zeit("2025-03-03T10:00:00Z"), 0, {}}},
        {"fraction of a second",
         {{"bibliothek_version", "1"}, {"bibliothek_gebaut", "2025-03-03T10:00:00.5Z"}},
         {"1", {}, 0, {}}},
        {"no build time, count with a letter",
         {{"bibliothek_version", "1"}, {"bibliothek_normen", "12a"}},
         {"1", {}, 0, {}}},
        {"count of a source that is a word",
         {{"bibliothek_version", "1"}, {"quelle_lby", "viele"}, {"quelle_lsa", "-3"}},
         {"1", {}, 0, {{"lsa", -3}}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TemporaererOrdner ordner;
        EXPECT_EQ(BibliothekStand::laden(mitMeta(ordner, f.paare)), f.erwartet);
    }
}

TEST(BibliothekStand, WritesFederalLawUnderBundAndUpdatesRowsOnSecondWrite) {
    Testbibliothek bibliothek;
    BibliothekStand stand{"2.0", zeit("2025-03-03T10:00:00Z"), 7, {{"", 5}, {"lby", 2}}};
    stand.schreiben(bibliothek.db());
    // The second write changes one value under the same keys, so it must overwrite rows and not
    // add any.
    stand.normen = 8;
    stand.schreiben(bibliothek.db());

    const auto paare = BibliothekMeta::alle(bibliothek.db());
    EXPECT_EQ(paare, (std::map<std::string, std::string>{{"bibliothek_version", "2.0"},
                                                         {"bibliothek_gebaut", "2025-03-03T10:00:00Z"},
                                                         {"bibliothek_normen", "8"},
                                                         {"quelle_bund", "5"},
                                                         {"quelle_lby", "2"}}));
    // The map above can hold a key only once and would hide duplicate rows; counting in SQL would
    // reveal them.
    EXPECT_EQ(bibliothek.db().execAndGet("SELECT COUNT(*) FROM meta").getInt(), 5);
    EXPECT_EQ(BibliothekStand::laden(bibliothek.pfad()), stand);
}

TEST(BibliothekStand, SecondFormOpensOrCreatesTheFile) {
    TemporaererOrdner ordner;
    const BibliothekStand stand{"3", zeit("2024-12-31T23:59:59Z"), 0, {}};
    // The explicit path selects the form that takes a file instead of an open connection. Neither
    // the file nor its table exists yet.
    stand.schreiben(std::filesystem::path(ordner.datei("neu.sqlite3")));
    EXPECT_EQ(BibliothekStand::laden(ordner.datei("neu.sqlite3")), stand);
}

TEST(BibliothekStand, MetaTableHelpers) {
    Testbibliothek bibliothek;
    auto& db = bibliothek.db();
    EXPECT_FALSE(BibliothekMeta::tabelleVorhanden(db));
    // The result tells whether the table was created by this call, so repeating it is harmless and
    // gives false.
    EXPECT_TRUE(BibliothekMeta::tabelleAnlegen(db));
    EXPECT_FALSE(BibliothekMeta::tabelleAnlegen(db));
    EXPECT_TRUE(BibliothekMeta::tabelleVorhanden(db));
    BibliothekMeta::setzen(db, "a", "1");
    // A value that is not text is left out of the result instead of being converted.
    db.exec("INSERT INTO meta (schluessel, wert) VALUES ('blob', X'00')");
    EXPECT_EQ(BibliothekMeta::alle(db), (std::map<std::string, std::string>{{"a", "1"}}));
    // A missing table reads as an empty one.
    db.exec("DROP TABLE meta");
    EXPECT_TRUE(BibliothekMeta::alle(db).empty());
}

TEST(BibliothekStand, CountsNormsInAllAndPerSource) {
    Testbibliothek bibliothek;
    // The first two norms name no source and are counted under the empty code.
    bibliothek.norm({.gesetz = "BGB", .paragraph = "1", .inhalt = "a"})
        .norm({.gesetz = "BGB", .paragraph = "2", .inhalt = "b"})
        .norm({.gesetz = "PAG", .paragraph = "1", .inhalt = "c", .quelle = "lby"});
    const BibliothekStand::Zaehlung erwartet{3, {{"", 2}, {"lby", 1}}};
    EXPECT_EQ(BibliothekStand::zaehlen(bibliothek.pfad()), erwartet);

    TemporaererOrdner ordner;
    // Unlike loading the record, counting in a missing file throws, but it does not create the
    // file either.
    EXPECT_THROW(BibliothekStand::zaehlen(ordner.datei("fehlt.sqlite3")), SQLite::Exception);
    EXPECT_FALSE(std::filesystem::exists(ordner.datei("fehlt.sqlite3")));
}

TEST(BibliothekStand, MonthAndSourceNames) {
    BibliothekStand stand;
    // A day in the middle of the month keeps the result the same in every time zone.
    stand.gebaut = zeit("2025-03-15T12:00:00Z");
    EXPECT_EQ(stand.monat(), "März 2025");

    // Codes without a name of their own come out in capitals, as "coe" becomes "COE".
    const std::vector<std::pair<std::string, std::string>> namen = {
        {"", "Bundesrecht"},
        {"lsa", "Sachsen-Anhalt"},
        {"lbw", "Baden-Württemberg"},
        {"lth", "Thüringen"},
        {"eu", "EU"},
        {"coe", "COE"},
    };
    for (const auto& [code, name] : namen) EXPECT_EQ(BibliothekStand::quellenName(code), name) << code;
    // One entry for each of the sixteen German states; federal law is named separately.
    EXPECT_EQ(BibliothekStand::landNamen().size(), 16u);
}
