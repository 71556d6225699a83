/*
 * Checks how laws stored twice under different names are merged. plane() finds groups of identical
 * wording within a source and sorts them into decided cases and unclear ones; wendeAn() takes the
 * decided cases and replaces each copy with an alias to the law that stays. The tests build such
 * groups with gruppe(), usually pass the plan straight on, and read the tables back as short
 * strings.
 */
#include "tooling/pflege/bereinigung.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhilfe/testbibliothek.h"

namespace {

using testhilfe::Testbibliothek;
using tooling::Bereinigung::Fall;
using tooling::Bereinigung::Unklar;

// Setting mitStand makes gruppe() add a gesetz_stand row, the strongest sign of which name is to
// stay. It is off by default, so {"AO 1977"} is a member without one.
struct Mitglied {
    std::string gesetz;
    bool mitStand = false;
};

// Every member holds the same two norms, so the members form one group of identical wording.
void gruppe(Testbibliothek& bib, const std::vector<Mitglied>& mitglieder, const std::string& quelle = "") {
    // Two norms for each member are the reason why the expected cases and unclear groups in this
    // file carry the number 2.
    for (const auto& mitglied : mitglieder) {
        bib.norm({.gesetz = mitglied.gesetz, .paragraph = "1", .inhalt = "Erster Text", .quelle = quelle});
        bib.norm({.gesetz = mitglied.gesetz, .paragraph = "2", .inhalt = "Zweiter Text", .quelle = quelle});
        if (mitglied.mitStand)
            bib.stand({.gesetz = mitglied.gesetz, .quelle = quelle, .typ = "Stand", .kommentar = "zuletzt geändert"});
    }
}

// An expected case reads source, name that stays, name of the copy, number of norms, reason: {"",
// "AO", "AO 1977", 2, ...} keeps "AO" and drops "AO 1977".
struct PlanFall {
    const char* name;
    std::vector<Mitglied> mitglieder;
    std::vector<Fall> faelle;
    std::vector<Unklar> unklar;
};

TEST(Bereinigung, Plane) {
    // The rows fix an order of precedence. A single member with a gesetz_stand row wins, even if
    // its name carries a year; with no such row, the single name without a year wins; otherwise
    // the group is unclear. A year counts only after a space, so "AO1977" beats "AO 1977". A group
    // made up wholly of laws known to share their wording yields nothing, but one further member,
    // "WZG", makes the whole group unclear.
    const std::vector<PlanFall> tabelle = {
        {"Standangaben entscheiden", {{"AO", true}, {"AO 1977"}}, {{"", "AO", "AO 1977", 2, "trägt Standangaben"}}, {}},
        {"ohne Standangaben der Name ohne Jahreszahl",
         {{"AO"}, {"AO 1977"}},
         {{"", "AO", "AO 1977", 2, "ohne Jahreszahl"}},
         {}},
        {"Standangaben gehen vor der Jahreszahl",
         {{"AO"}, {"AO 1977", true}},
         {{"", "AO 1977", "AO", 2, "trägt Standangaben"}},
         {}},
        {"beide mit Standangaben", {{"AO", true}, {"AO 1977", true}}, {}, {{"", {"AO", "AO 1977"}, 2}}},
        {"beide mit Jahreszahl", {{"StVO 2013"}, {"StVO 1970"}}, {}, {{"", {"StVO 1970", "StVO 2013"}, 2}}},
        {"eine Jahreszahl ohne Leerraum zählt nicht",
         {{"AO1977"}, {"AO 1977"}},
         {{"", "AO1977", "AO 1977", 2, "ohne Jahreszahl"}},
         {}},
        {"drei Mitglieder, eines mit Standangaben",
         {{"A"}, {"B", true}, {"C"}},
         {{"", "B", "A", 2, "trägt Standangaben"}, {"", "B", "C", 2, "trägt Standangaben"}},
         {}},
        {"nur bewusst gleichlautende Gesetze", {{"WZG§4NATOBEK"}, {"WZG§4NLDBEK 1975"}}, {}, {}},
        {"nur teilweise bewusst gleichlautend",
         {{"WZG§4NATOBEK"}, {"WZG§4NLDBEK 1975"}, {"WZG"}},
         {},
         {{"", {"WZG", "WZG§4NATOBEK", "WZG§4NLDBEK 1975"}, 2}}},
    };
    // A new library for each row keeps the groups apart, since "AO" occurs in several of them. The
    // order of the results is compared too: "StVO 2013" is stored first, yet the unclear group
    // lists "StVO 1970" first.
    for (const auto& fall : tabelle) {
        Testbibliothek bib;
        gruppe(bib, fall.mitglieder);
        const auto plan = tooling::Bereinigung::plane(bib.pfad());
        EXPECT_EQ(plan.faelle, fall.faelle) << fall.name;
        EXPECT_EQ(plan.unklar, fall.unklar) << fall.name;
    }
}

TEST(Bereinigung, PlaneOhneGruppenUndOhneDatei) {
    Testbibliothek bib;
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = "a"}).norm({.gesetz = "B", .paragraph = "1", .inhalt = "b"});
    // The same wording in two sources is no group.
    gruppe(bib, {{"C"}}, "");
    gruppe(bib, {{"C"}}, "lby");
    const auto plan = tooling::Bereinigung::plane(bib.pfad());
    EXPECT_TRUE(plan.faelle.empty());
    EXPECT_TRUE(plan.unklar.empty());
    // A missing file has to raise an error, as an empty plan would look like a library without
    // duplicates.
    EXPECT_ANY_THROW(tooling::Bereinigung::plane(bib.pfad() + "-fehlt"));
}

std::vector<std::string> zeilen(SQLite::Database& db, const std::string& sql) {
    SQLite::Statement abfrage(db, sql);
    std::vector<std::string> ergebnis;
    while (abfrage.executeStep()) ergebnis.push_back(abfrage.getColumn(0).getString());
    return ergebnis;
}

// Ordering by id makes the comparison depend on insertion order only. A federal row has an empty
// source and therefore starts with a slash, as in "/AO/1".
std::vector<std::string> normen(SQLite::Database& db) {
    return zeilen(db, "SELECT quelle || '/' || gesetz || '/' || paragraph FROM normen ORDER BY id");
}
std::vector<std::string> aliase(SQLite::Database& db) {
    return zeilen(db, "SELECT quelle || '/' || alias || '>' || gesetz FROM gesetz_alias ORDER BY rowid");
}

TEST(Bereinigung, WendeAnSetztDenAliasUndEntferntDieKopie) {
    Testbibliothek bib;
    gruppe(bib, {{"AO", true}, {"AO 1977"}});
    // This alias points to the name about to be removed. It does not outlive that name: afterwards
    // only the new alias "ao 1977", in lower case, is left.
    bib.alias({.alias = "ao 1977 alt", .gesetz = "AO 1977"});
    const auto ergebnis = tooling::Bereinigung::wendeAn(tooling::Bereinigung::plane(bib.pfad()).faelle, bib.pfad());
    EXPECT_EQ(ergebnis.aliase, 1);
    EXPECT_EQ(ergebnis.entfernt, 2);
    EXPECT_EQ(normen(bib.db()), (std::vector<std::string>{"/AO/1", "/AO/2"}));
    EXPECT_EQ(aliase(bib.db()), std::vector<std::string>{"/ao 1977>AO"});

    // An empty list of cases is valid and changes nothing.
    const auto leer = tooling::Bereinigung::wendeAn({}, bib.pfad());
    EXPECT_EQ(leer.aliase, 0);
    EXPECT_EQ(leer.entfernt, 0);
}

TEST(Bereinigung, EinFallIstEineTransaktionAusAliasUndEntfernung) {
    Testbibliothek bib;
    gruppe(bib, {{"A", true}, {"B"}, {"C"}});
    // The trigger makes SQLite refuse to delete rows of "C", so the second case fails after its
    // work has begun.
    bib.db().exec(
        "CREATE TRIGGER c_bleibt BEFORE DELETE ON normen WHEN OLD.gesetz = 'C' "
        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    // The cases are written by hand to put "B" before "C"; the test needs one finished case ahead
    // of the failing one.
    const std::vector<Fall> faelle = {{"", "A", "B", 2, "trägt Standangaben"}, {"", "A", "C", 2, "trägt Standangaben"}};
    EXPECT_THROW(tooling::Bereinigung::wendeAn(faelle, bib.pfad()), SQLite::Exception);
    // The first case stays applied; the failed one left neither its alias nor a missing row.
    EXPECT_EQ(aliase(bib.db()), std::vector<std::string>{"/b>A"});
    EXPECT_EQ(normen(bib.db()), (std::vector<std::string>{"/A/1", "/A/2", "/C/1", "/C/2"}));
}

TEST(Bereinigung, EineSchreibvarianteVerliertNurIhreEigenenZeilen) {
    for (const std::string quelle : {"lby", ""}) {
        Testbibliothek bib;
        // The two names differ only in case. Aliases are stored in lower case, so one for "Ao"
        // would merely repeat the law's own name, and a comparison that ignores case would delete
        // the rows of "AO" as well.
        gruppe(bib, {{"AO", true}, {"Ao"}}, quelle);
        bib.alias({.alias = "abgabenordnung", .gesetz = "AO", .quelle = quelle});
        bib.fussnote({.gesetz = "AO", .quelle = quelle, .paragraph = "1", .text = "bleibt"});
        bib.fussnote({.gesetz = "Ao", .quelle = quelle, .paragraph = "1", .text = "geht"});
        const auto plan = tooling::Bereinigung::plane(bib.pfad());
        // An assertion rather than an expectation, because applying a wrong plan would make the
        // checks below meaningless.
        ASSERT_EQ(plan.faelle, (std::vector<Fall>{{quelle, "AO", "Ao", 2, "trägt Standangaben"}})) << quelle;

        const auto ergebnis = tooling::Bereinigung::wendeAn(plan.faelle, bib.pfad());
        EXPECT_EQ(ergebnis.entfernt, 2) << quelle;
        EXPECT_EQ(normen(bib.db()), (std::vector<std::string>{quelle + "/AO/1", quelle + "/AO/2"})) << quelle;
        // Only the earlier alias is there: it still leads to "AO", and no "ao" has been added.
        EXPECT_EQ(aliase(bib.db()), std::vector<std::string>{quelle + "/abgabenordnung>AO"}) << quelle;
        // Footnotes follow the exact spelling too: the one of "Ao" goes and the one of "AO" stays.
        EXPECT_EQ(zeilen(bib.db(), "SELECT gesetz || ':' || text FROM norm_fussnote"),
                  std::vector<std::string>{"AO:bleibt"})
            << quelle;
        EXPECT_EQ(bib.db().execAndGet("SELECT count(*) FROM gesetz_stand WHERE gesetz = 'AO'").getInt64(), 1) << quelle;
    }
}

}  // namespace
