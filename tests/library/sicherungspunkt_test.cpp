// The transaction and savepoint statements the write-block runner issues, in their order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"

using library::GesetzImporter;

namespace {

// Runs through SQLite's trace hook each time a statement starts on the connection. The third
// argument is the prepared statement, whose SQL text is kept only if it starts with one of the
// five keywords, so the INSERT from norm() never reaches the log. The prefix test is
// case-sensitive.
int mitschreiben(unsigned, void* protokoll, void* anweisung, void*) {
    const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(anweisung));
    for (const char* anfang : {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"}) {
        if (sql.rfind(anfang, 0) == 0) {
            static_cast<std::vector<std::string>*>(protokoll)->push_back(sql);
            break;
        }
    }
    return 0;
}

class Sicherungspunkt : public ::testing::Test {
protected:
    // The importer is already constructed here, so whatever it ran while being set up is not in
    // the log.
    void SetUp() override { sqlite3_trace_v2(importer.db().getHandle(), SQLITE_TRACE_STMT, mitschreiben, &protokoll); }

    void norm() {
        importer.db().exec(
            "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt) VALUES ('G', '', '1', '', '')");
    }

    // The name of the savepoint in a statement like "RELEASE SAVEPOINT import…".
    static std::string name(const std::string& anweisung) { return anweisung.substr(anweisung.rfind(' ') + 1); }

    // "import" followed by 32 hexadecimal digits.
    static bool importName(const std::string& name) {
        // 38 is 6 letters plus 32 digits. The size is checked first, so begin() + 6 stays inside
        // the string.
        return name.size() == 38 && name.rfind("import", 0) == 0 &&
               std::all_of(name.begin() + 6, name.end(), [](unsigned char z) { return std::isxdigit(z) != 0; });
    }

    GesetzImporter importer{":memory:"};
    std::vector<std::string> protokoll;
};

}  // namespace

// The outermost call opens the transaction, and each call inside it gets a savepoint. The log
// therefore holds BEGIN at 0, the two SAVEPOINT and RELEASE pairs at 1 to 4, and COMMIT at 5.
TEST_F(Sicherungspunkt, NestedBlocksGetSavepointsOfTheirOwnInsideOneTransaction) {
    importer.mitSicherungspunkt([&] {
        importer.mitSicherungspunkt([&] { norm(); });
        importer.mitSicherungspunkt([&] { norm(); });
    });
    ASSERT_EQ(protokoll.size(), 6u);
    const std::string erster = name(protokoll[1]);
    const std::string zweiter = name(protokoll[3]);
    EXPECT_TRUE(importName(erster)) << erster;
    EXPECT_TRUE(importName(zweiter)) << zweiter;
    EXPECT_NE(erster, zweiter);
    // The expected names come from the SAVEPOINT lines, so this also proves that each RELEASE
    // names the savepoint opened just before it.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"BEGIN DEFERRED TRANSACTION", "SAVEPOINT " + erster,
                                                   "RELEASE SAVEPOINT " + erster, "SAVEPOINT " + zweiter,
                                                   "RELEASE SAVEPOINT " + zweiter, "COMMIT TRANSACTION"}));
}

TEST_F(Sicherungspunkt, FailingBlockIsRolledBackAndReleasedBeforeItsErrorIsPassedOn) {
    importer.mitSicherungspunkt([&] {
        // The inner error is caught inside the outer block, which then ends normally and commits.
        // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE after
        // it.
        EXPECT_THROW(importer.mitSicherungspunkt([&] {
            norm();
            throw std::runtime_error("Abbruch");
        }),
                     std::runtime_error);
    });
    ASSERT_EQ(protokoll.size(), 5u);
    const std::string punkt = name(protokoll[1]);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"BEGIN DEFERRED TRANSACTION", "SAVEPOINT " + punkt,
                                                   "ROLLBACK TO SAVEPOINT " + punkt, "RELEASE SAVEPOINT " + punkt,
                                                   "COMMIT TRANSACTION"}));

    protokoll.clear();
    // With no block around it, the failing call has no savepoint and rolls back the whole
    // transaction.
    EXPECT_THROW(importer.mitSicherungspunkt([&] {
        norm();
        throw std::runtime_error("Abbruch");
    }),
                 std::runtime_error);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"BEGIN DEFERRED TRANSACTION", "ROLLBACK TRANSACTION"}));
}

TEST_F(Sicherungspunkt, SavepointThatCannotBeReleasedPassesOnTheReleaseError) {
    // The block ends the whole transaction, so its savepoint is gone when the runner releases it.
    EXPECT_THROW(
        importer.mitSicherungspunkt([&] { importer.mitSicherungspunkt([&] { importer.db().exec("ROLLBACK"); }); }),
        SQLite::Exception);
    // Only the first five statements are fixed; whatever the outer call issues after them is left
    // open.
    ASSERT_GE(protokoll.size(), 5u);
    const std::string punkt = name(protokoll[1]);
    EXPECT_EQ(std::vector<std::string>(protokoll.begin(), protokoll.begin() + 5),
              (std::vector<std::string>{"BEGIN DEFERRED TRANSACTION", "SAVEPOINT " + punkt, "ROLLBACK",
                                        "RELEASE SAVEPOINT " + punkt, "ROLLBACK TO SAVEPOINT " + punkt}));

    // The object is ready for the next block.
    importer.mitSicherungspunkt([&] { norm(); });
    // The failed block inserted nothing, so the one row comes from the block just run and shows
    // that it was committed.
    EXPECT_EQ(importer.db().execAndGet("SELECT count(*) FROM normen").getInt64(), 1);
}
