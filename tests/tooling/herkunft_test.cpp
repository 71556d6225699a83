/*
 * Stores addresses per law and source with merkeHerkunft and reads them back with herkunft,
 * against a real library database. The source key separates the entries, so the same law can have
 * one address under each source. The later cases check that a write is one transaction of its own:
 * it leaves nothing behind on failure and cannot be nested.
 */
#include "tooling/import/herkunft.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "testhilfe/testbibliothek.h"

using testhilfe::Testbibliothek;

namespace {

using tooling::Herkunft;

TEST(Herkunft, EineZweiteAdresseErsetztDieErsteUndAndereQuellenBehaltenIhre) {
    Testbibliothek bib;
    tooling::merkeHerkunft(bib.importer(), {{"BGB", "https://a/bgb"}, {"GG", "https://a/gg"}}, "");
    tooling::merkeHerkunft(bib.importer(), {{"BGB", "https://b/bgb"}}, "lby");
    // Writes BGB again under the empty source: the first address is replaced, while GG, which this
    // call does not mention, stays, and so does the lby entry.
    tooling::merkeHerkunft(bib.importer(), {{"BGB", "https://c/bgb"}}, "");

    EXPECT_EQ(tooling::herkunft(bib.importer(), ""), (Herkunft{{"BGB", "https://c/bgb"}, {"GG", "https://a/gg"}}));
    EXPECT_EQ(tooling::herkunft(bib.importer(), "lby"), (Herkunft{{"BGB", "https://b/bgb"}}));
    EXPECT_TRUE(tooling::herkunft(bib.importer(), "lbw").empty());
}

TEST(Herkunft, EineLeereZuordnungAendertNichts) {
    Testbibliothek bib;
    tooling::merkeHerkunft(bib.importer(), {{"BGB", "https://a/bgb"}}, "");
    tooling::merkeHerkunft(bib.importer(), {}, "");
    EXPECT_EQ(tooling::herkunft(bib.importer(), ""), (Herkunft{{"BGB", "https://a/bgb"}}));
    // Autocommit is 1 when no transaction is open, so the empty call must not leave one behind.
    EXPECT_EQ(sqlite3_get_autocommit(bib.db().getHandle()), 1);
}

TEST(Herkunft, SchreibtAllesOderNichts) {
    Testbibliothek bib;
    // The second insert fails, so the first must not stay.
    bib.db().exec(
        "CREATE TRIGGER kein_gg BEFORE INSERT ON gesetz_herkunft WHEN NEW.gesetz = 'GG' "
        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    EXPECT_THROW(tooling::merkeHerkunft(bib.importer(), {{"BGB", "https://a/bgb"}, {"GG", "https://a/gg"}}, ""),
                 SQLite::Exception);
    EXPECT_TRUE(tooling::herkunft(bib.importer(), "").empty());
}

TEST(Herkunft, StartetNichtInEinerOffenenTransaktion) {
    Testbibliothek bib;
    // The savepoint already opens a transaction, so the write inside must fail instead of joining
    // it.
    EXPECT_THROW(bib.importer().mitSicherungspunkt([&] {
        tooling::merkeHerkunft(bib.importer(), {{"BGB", "https://a/bgb"}}, "");
    }),
                 SQLite::Exception);
    EXPECT_TRUE(tooling::herkunft(bib.importer(), "").empty());
}

TEST(Herkunft, EineAdresseOhneTextIstBeimLesenEinFehler) {
    Testbibliothek bib;
    // X'00' is a blob, not text, which the reader must refuse rather than convert.
    bib.db().exec("INSERT INTO gesetz_herkunft (gesetz, quelle, adresse) VALUES ('BGB', '', X'00')");
    EXPECT_THROW(tooling::herkunft(bib.importer(), ""), std::runtime_error);
}

}  // namespace
