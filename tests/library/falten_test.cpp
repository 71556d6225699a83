/*
 * Checks library::falten, which folds text for comparison, and the SQL expression from faltenSQL
 * that has to give the same result for the sampled texts inside SQLite.
 */
#include "library/falten.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string inSqlGefaltet(SQLite::Database& db, const std::string& text) {
    // The text is bound once and named as column t.wert, so the expression may use it repeatedly.
    SQLite::Statement abfrage(db, "SELECT " + library::faltenSQL("t.wert") + " FROM (SELECT ? AS wert) AS t");
    abfrage.bind(1, text);
    EXPECT_TRUE(abfrage.executeStep());
    return abfrage.getColumn(0).getString();
}

}  // namespace

TEST(Falten, LowerCaseWithUmlautsAndSharpSWrittenOut) {
    struct Fall {
        std::string text;
        std::string gefaltet;
    };
    // An umlaut written as letter plus U+0308 folds like the single character; other accents stay.
    const Fall faelle[] = {
        {"", ""},
        {"GRÜNE Öl-Straße", "gruene oel-strasse"},
        {"ÄrzteG", "aerzteg"},
        {"a\u0308rzteg", "aerzteg"},        // decomposed umlaut
        {"A\u0308RZTEG", "aerzteg"},        // decomposed capital umlaut
        {"a\u0308\u0301", "a\u0308\u0301"},  // with a second mark it is no longer ä
        {"ẞ", "ss"},                         // capital sharp s
        {"Élysée", "élysée"},
        {"BGB § 5", "bgb § 5"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(library::falten(fall.text), fall.gefaltet) << fall.text;
    }
}

TEST(Falten, SqlFormAgreesInsideSqlite) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    for (const std::string text : {"GRÜNE Öl-Straße", "ÄrzteG", "Straße", "BGB", "Übk Nr. 5"}) {
        EXPECT_EQ(inSqlGefaltet(db, text), library::falten(text)) << text;
    }
    // SQLite's lower() folds A to Z only.
    EXPECT_EQ(inSqlGefaltet(db, "Ä"), "ae");
    // The two forms part here, so the samples in the loop above leave capital É out.
    EXPECT_EQ(inSqlGefaltet(db, "É"), "É");
    EXPECT_EQ(library::falten("É"), "é");
}
