/*
 * Checks digests, dates, SQLite access and typed settings against fixed expectations. The cases
 * share no state: the two that need a database file work in a temporary folder of their own, the
 * pattern case in an in-memory database. Most expectations come in pairs, what must be accepted
 * beside what must be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "basis/datum.h"
#include "basis/sha256.h"
#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "basis/vorgaben.h"
#include "testhilfe/temporaerer_ordner.h"

using namespace basis;

// The second digest is that of "abc", fed as "a" and then "bc", so the result must not depend on
// where the input is split.
TEST(Sha256, KnownDigestsAlsoWhenFedInChunks) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    Sha256 h;
    h.aktualisieren("a");
    h.aktualisieren("bc");
    EXPECT_EQ(h.hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256, ACopyIsFinishedWhileTheOriginalIsFedFurther) {
    Sha256 h;
    h.aktualisieren("ab");
    // Copied in mid-stream: finishing the copy with hex() must leave the state of h as it was, or
    // the "c" fed next would give another digest.
    Sha256 kopie(h);
    EXPECT_EQ(kopie.hex(), sha256Hex("ab"));
    h.aktualisieren("c");
    Sha256 zugewiesen;
    // Assigned before h.hex() runs, so finishing h must not reach into the assigned object either.
    zugewiesen = h;
    EXPECT_EQ(h.hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(zugewiesen.hex(), sha256Hex("abc"));
}

TEST(Datum, IsoDaysAndGermanForms) {
    EXPECT_TRUE(istIsoTag("2024-02-29"));
    // 2023 is no leap year, and "20240101xx" has the ten characters of a day but no hyphens.
    for (auto falsch : {"2023-02-29", "2024-13-01", "2024-1-01", "2024-01-00", "20240101xx", ""}) {
        EXPECT_FALSE(istIsoTag(falsch)) << falsch;
    }
    EXPECT_EQ(deutscherTag("2027-01-01"), "01.01.2027");
    auto t = iso8601Lesen("2026-12-16T05:53:16Z");
    ASSERT_TRUE(t);
    EXPECT_EQ(iso8601(*t), "2026-12-16T05:53:16Z");
    // The offset is taken off and the fraction dropped: 07:53:16.25 at +02:00 is 05:53:16 in UTC.
    EXPECT_EQ(iso8601(*iso8601Lesen("2026-12-16T07:53:16.25+02:00")), "2026-12-16T05:53:16Z");
    EXPECT_FALSE(iso8601Lesen("2026-12-16 05:53:16"));
    EXPECT_EQ(deutschFormatiert(*t, "LLLL yyyy", true), "Dezember 2026");
    EXPECT_EQ(deutscheZahl(1234567), "1.234.567");
}

TEST(Sqlite, PatternsFromOutsideMatchLiterally) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    // The rows are decoys for each other: unescaped, "50%" would also match '500', and "§ 5*" also
    // '§ 55', so both counts would be 2.
    db.exec("CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('50%'), ('500'), ('§ 5*'), ('§ 55')");
    SQLite::Statement like(db, "SELECT count(*) FROM t WHERE x LIKE ? ESCAPE '\\'");
    like.bind(1, likeMaskieren("50%"));
    like.executeStep();
    EXPECT_EQ(like.getColumn(0).getInt(), 1);
    SQLite::Statement glob(db, "SELECT count(*) FROM t WHERE x GLOB ?");
    glob.bind(1, globMaskieren("§ 5*"));
    glob.executeStep();
    EXPECT_EQ(glob.getColumn(0).getInt(), 1);
}

TEST(Sqlite, ReaderNeverCreatesAFile) {
    testhilfe::TemporaererOrdner ordner;
    const std::filesystem::path pfad = ordner.datei("fehlt.sqlite3");
    // A missing file is a null pointer here, but an exception from oeffne.
    EXPECT_EQ(oeffneLesend(pfad), nullptr);
    EXPECT_THROW(oeffne(pfad, Zugriff::lesen), SQLite::Exception);
    EXPECT_THROW(oeffne(pfad, Zugriff::aendern), SQLite::Exception);
    EXPECT_THROW(oeffne(pfad, Zugriff::nachsehen), SQLite::Exception);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

TEST(Sqlite, EveryWayOfOpeningButNachsehenWaitsForALockAndOnlyAnlegenCreates) {
    testhilfe::TemporaererOrdner ordner;
    const std::filesystem::path pfad = ordner.datei("bibliothek.sqlite3");
    const auto warten = [](SQLite::Database& db) { return db.execAndGet("PRAGMA busy_timeout").getInt(); };
    {
        // The scope closes the writer again and leaves an existing file, without which lesen,
        // aendern and nachsehen would throw below.
        const auto db = oeffneSchreibend(pfad);
        EXPECT_EQ(warten(*db), 5000);
        db->exec("CREATE TABLE t(x)");
    }
    for (const auto zugriff : {Zugriff::lesen, Zugriff::aendern, Zugriff::anlegen}) {
        EXPECT_EQ(warten(*oeffne(pfad, zugriff)), 5000);
    }
    EXPECT_EQ(warten(*oeffneLesend(pfad)), 5000);
    EXPECT_EQ(warten(*oeffne(pfad, Zugriff::nachsehen)), 0);
    // These modes opened the file without trouble above, so what throws here is the insert.
    EXPECT_THROW(oeffne(pfad, Zugriff::lesen)->exec("INSERT INTO t VALUES (1)"), SQLite::Exception);
    EXPECT_THROW(oeffne(pfad, Zugriff::nachsehen)->exec("INSERT INTO t VALUES (1)"), SQLite::Exception);
    EXPECT_THROW(oeffneLesend(pfad)->exec("INSERT INTO t VALUES (1)"), SQLite::Exception);
    oeffne(pfad, Zugriff::aendern)->exec("INSERT INTO t VALUES (1)");
    // One row: the aendern insert arrived, and the three refused ones left nothing behind.
    EXPECT_EQ(oeffneLesend(pfad)->execAndGet("SELECT count(*) FROM t").getInt(), 1);
}

TEST(Vorgaben, WrongTypeReadsAsAbsent) {
    SpeicherVorgaben v;
    v.setzen("TSHeimatland", std::string("lby"));
    v.setzen("TSHaltedauer", 0.35);
    EXPECT_EQ(v.text("TSHeimatland"), "lby");
    // A stored text is not converted when a whole number is asked for; the answer is empty, as for
    // a key that was removed.
    EXPECT_FALSE(v.ganzzahl("TSHeimatland"));
    EXPECT_EQ(v.zahl("TSHaltedauer"), 0.35);
    v.entfernen("TSHeimatland");
    EXPECT_FALSE(v.text("TSHeimatland"));
}
