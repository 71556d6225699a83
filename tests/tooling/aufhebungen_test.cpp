/*
 * Runs the removal of laws that have expired or been repealed against small libraries filled row
 * by row, with a fixed day as today. Each case of the table gives the stored norms and status
 * rows, the source to clear and the laws that must go; the test compares the returned names and
 * then what is left in the database. The later tests cover the other tables of a law, the call
 * inside an open savepoint, and a deletion that fails halfway.
 */
#include "tooling/pflege/aufhebungen.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testhilfe/testbibliothek.h"

namespace {

using testhilfe::NormZeile;
using testhilfe::StandZeile;
using testhilfe::Testbibliothek;

// Fixed, because the cases sit right at the boundary: 31.05.2024 is past, 1.6.2024 is today and
// 1.1.2025 is still to come.
constexpr char heute[] = "2024-06-01";

// Answers yes for every law, so that a case depends on its rows alone unless it brings its own
// answer.
const tooling::Geprueft alleGeprueft = [](const std::string&, const std::string&) { return true; };

// One row of the table. `quelle` is the source handed to the removal, and `entfernt` holds bare
// law names in the order in which the call must return them.
struct AufhebungsFall {
    const char* name;
    std::vector<NormZeile> normen;
    std::vector<StandZeile> stand;
    std::string quelle;
    std::vector<std::string> entfernt;
    tooling::Geprueft geprueft = alleGeprueft;
};

// The stored laws as source/law, sorted, each once however many norms it has. A federal law has an
// empty source and so reads "/X".
std::vector<std::string> gespeicherteGesetze(SQLite::Database& db) {
    SQLite::Statement abfrage(db, "SELECT DISTINCT quelle || '/' || gesetz FROM normen ORDER BY 1");
    std::vector<std::string> gesetze;
    while (abfrage.executeStep()) gesetze.push_back(abfrage.getColumn(0).getString());
    return gesetze;
}

TEST(Aufhebungen, EntferntNurWasDieRegelnAlsAufgehobenZeigen) {
    const std::string abgelaufen = "Diese Verordnung tritt am 31. Dezember 2020 außer Kraft.";
    const std::string endetHeute = "Diese Verordnung tritt am 1. Juni 2024 außer Kraft.";
    // Stands for laws nobody has checked. In the case that uses it, an expired wording (A) and a
    // past status formula (B) remove nothing, but the repeal note still removes C.
    const auto nie = [](const std::string&, const std::string&) { return false; };
    // The cases fix these rules. An end in the wording or in a status formula must lie before
    // today, while a repeal note with mWv 1.6.2024 counts on that very day. "verlängert" holds
    // back the formula but not the law's own wording; "soweit" or a later date holds back the
    // note, which counts only with the type Aufh. ZABB stays in lbe despite its note, in either
    // spelling, but goes in lbb. BremWoBeGPersV goes in lhb with no evidence in its rows, yet only
    // when spelled exactly so.
    const std::vector<AufhebungsFall> faelle = {
        {"eigenes Ende vorbei, auch neben „verlängert“",
         {{.gesetz = "X", .paragraph = "9", .inhalt = abgelaufen, .quelle = "lby"}},
         {{.gesetz = "X", .quelle = "lby", .typ = "Sonst", .kommentar = "Geltung verlängert"}},
         "lby",
         {"X"}},
        {"heute zählt im Wortlaut nicht", {{.gesetz = "X", .paragraph = "9", .inhalt = endetHeute}}, {}, "", {}},
        {"heute zählt in der Standformel nicht",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Sonst", .kommentar = "Die V tritt gem. § 5 am 01.06.2024 außer Kraft."}},
         "",
         {}},
        {"eine vergangene Standformel entfernt",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Sonst", .kommentar = "Die V tritt gem. § 5 am 31.05.2024 außer Kraft."}},
         "",
         {"X"}},
        {"„verlängert“ hält die Standformel zurück",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Sonst", .kommentar = "Die V tritt gem. § 5 am 31.05.2024 außer Kraft."},
          {.gesetz = "X", .typ = "Sonst", .kommentar = "Geltung verlängert"}},
         "",
         {}},
        {"heute zählt im Aufhebungsvermerk",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Aufh", .kommentar = "aufgeh. durch Art. 3 G v. 1.2.2024 mWv 1.6.2024"}},
         "",
         {"X"}},
        {"„soweit“ hält den Vermerk zurück",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X",
           .typ = "Aufh",
           .kommentar = "aufgeh. durch Art. 3 G v. 1.2.2020 mWv 1.1.2021, soweit es gilt"}},
         "",
         {}},
        {"ein künftiges Ende hält den Vermerk zurück",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Aufh", .kommentar = "aufgeh. durch Art. 3 G v. 1.2.2024 mWv 1.1.2025"}},
         "",
         {}},
        {"ein Vermerk nach Leerraum zählt getrimmt",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Aufh", .kommentar = "\n  aufgeh. durch Art. 3 G v. 1.2.2020 mWv 1.1.2021\n"}},
         "",
         {"X"}},
        {"ein Vermerk vom Typ Sonst ist keine Aufhebung",
         {{.gesetz = "X", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "X", .typ = "Sonst", .kommentar = "aufgeh. durch Art. 3 G v. 1.2.2020 mWv 1.1.2021"}},
         "",
         {}},
        {"ZABB (lbe) gilt trotz Vermerk, gefaltet verglichen",
         {{.gesetz = "Zabb", .paragraph = "1", .inhalt = "Text", .quelle = "lbe"}},
         {{.gesetz = "Zabb", .quelle = "lbe", .typ = "Aufh", .kommentar = "aufgeh. durch G v. 1.2.2020 mWv 1.1.2021"}},
         "lbe",
         {}},
        {"ZABB gilt nur in lbe trotz Vermerk",
         {{.gesetz = "ZABB", .paragraph = "1", .inhalt = "Text", .quelle = "lbb"}},
         {{.gesetz = "ZABB", .quelle = "lbb", .typ = "Aufh", .kommentar = "aufgeh. durch G v. 1.2.2020 mWv 1.1.2021"}},
         "lbb",
         {"ZABB"}},
        {"belegt aufgehoben, in der genannten Quelle",
         {{.gesetz = "BremWoBeGPersV", .paragraph = "1", .inhalt = "Text", .quelle = "lhb"},
          {.gesetz = "DiplV HA", .paragraph = "1", .inhalt = "Text", .quelle = "lhb"}},
         {},
         "lhb",
         {"BremWoBeGPersV"}},
        {"belegt aufgehoben, aber anders geschrieben",
         {{.gesetz = "BREMWOBEGPERSV", .paragraph = "1", .inhalt = "Text", .quelle = "lhb"}},
         {},
         "lhb",
         {}},
        {"belegt aufgehoben, aber in einer anderen Quelle",
         {{.gesetz = "BremWoBeGPersV", .paragraph = "1", .inhalt = "Text", .quelle = "lbe"}},
         {},
         "lbe",
         {}},
        {"ungeprüft: weder Wortlaut noch Standformel, aber der Vermerk",
         {{.gesetz = "A", .paragraph = "1", .inhalt = abgelaufen},
          {.gesetz = "B", .paragraph = "1", .inhalt = "Text"},
          {.gesetz = "C", .paragraph = "1", .inhalt = "Text"}},
         {{.gesetz = "B", .typ = "Sonst", .kommentar = "Die V tritt gem. § 5 am 31.05.2024 außer Kraft."},
          {.gesetz = "C", .typ = "Aufh", .kommentar = "aufgeh. durch Art. 3 G v. 1.2.2020 mWv 1.1.2021"}},
         "",
         {"C"},
         nie},
        {"sortiert und nur die Quelle",
         {{.gesetz = "Zed", .paragraph = "1", .inhalt = abgelaufen},
          {.gesetz = "Alpha", .paragraph = "1", .inhalt = abgelaufen},
          {.gesetz = "Alpha", .paragraph = "1", .inhalt = abgelaufen, .quelle = "lby"}},
         {},
         "",
         {"Alpha", "Zed"}},
    };
    for (const auto& fall : faelle) {
        // A new library per case, so rows of one case cannot decide the next.
        Testbibliothek bib;
        for (const auto& norm : fall.normen) bib.norm(norm);
        for (const auto& stand : fall.stand) bib.stand(stand);
        // Has to be read before the removal, since the expected rest is worked out from it.
        const auto vorher = gespeicherteGesetze(bib.db());

        EXPECT_EQ(tooling::entferneSelbstBefristete(bib.importer(), fall.quelle, heute, fall.geprueft), fall.entfernt)
            << fall.name;

        std::vector<std::string> erwartet;
        for (const auto& gesetz : vorher) {
            bool entfernt = false;
            // The source is put in front because the same name may exist in two sources: with an
            // empty source, "/Alpha" goes and "lby/Alpha" has to stay.
            for (const auto& name : fall.entfernt) entfernt = entfernt || gesetz == fall.quelle + "/" + name;
            if (!entfernt) erwartet.push_back(gesetz);
        }
        // Comparing the whole rest also catches a law that was deleted but not reported, or
        // reported but not deleted.
        EXPECT_EQ(gespeicherteGesetze(bib.db()), erwartet) << fall.name;
    }
}

TEST(Aufhebungen, EntferntDasGesetzAusAllenTabellen) {
    Testbibliothek bib;
    // One row for X in each of the four tables; only the norm's wording carries the evidence, the
    // status comment has none.
    bib.norm({.gesetz = "X", .paragraph = "1", .inhalt = "Diese Verordnung tritt am 31. Dezember 2020 außer Kraft."})
        .stand({.gesetz = "X", .typ = "Sonst", .kommentar = "etwas"})
        .fussnote({.gesetz = "X", .paragraph = "1", .text = "Fußnote"})
        .gliederung({.gesetz = "X", .art = "norm", .bezeichnung = "§ 1", .paragraph = "1"});
    EXPECT_EQ(tooling::entferneSelbstBefristete(bib.importer(), "", heute, alleGeprueft),
              std::vector<std::string>{"X"});
    // X is the only law in the library, so plain row counts are enough: a row left in one of these
    // tables would belong to a law that no longer exists.
    for (const char* tabelle : {"normen", "gesetz_stand", "norm_fussnote", "gliederung"}) {
        EXPECT_EQ(bib.db().execAndGet(std::string("SELECT count(*) FROM ") + tabelle).getInt64(), 0) << tabelle;
    }
}

// X has expired and Y has no end. Both are federal, so the call for lby finds nothing to remove,
// while the call for the empty source finds X.
TEST(Aufhebungen, EntferntInEinerTransaktionUndNichtInEinerOffenen) {
    Testbibliothek bib;
    bib.norm({.gesetz = "X", .paragraph = "1", .inhalt = "Diese Verordnung tritt am 31. Dezember 2020 außer Kraft."});
    bib.norm({.gesetz = "Y", .paragraph = "1", .inhalt = "Text"});
    // Without evidence nothing is opened, so the check may run anywhere.
    bib.importer().mitSicherungspunkt(
        [&] { EXPECT_TRUE(tooling::entferneSelbstBefristete(bib.importer(), "lby", heute, alleGeprueft).empty()); });
    // Here there is something to remove, so the call needs a transaction of its own, and SQLite
    // does not begin one inside another that is already open.
    EXPECT_THROW(bib.importer().mitSicherungspunkt(
                     [&] { tooling::entferneSelbstBefristete(bib.importer(), "", heute, alleGeprueft); }),
                 SQLite::Exception);
    // X is still there although its end has passed: the refused call must leave the store as it
    // was.
    EXPECT_EQ(gespeicherteGesetze(bib.db()), (std::vector<std::string>{"/X", "/Y"}));
}

// Both laws have expired, so both are due in the same call, and the failure of one must keep the
// other as well.
TEST(Aufhebungen, EineFehlgeschlageneEntfernungNimmtAlleZurueck) {
    Testbibliothek bib;
    const std::string abgelaufen = "Diese Verordnung tritt am 31. Dezember 2020 außer Kraft.";
    bib.norm({.gesetz = "A", .paragraph = "1", .inhalt = abgelaufen});
    bib.norm({.gesetz = "B", .paragraph = "1", .inhalt = abgelaufen});
    // ABORT undoes only the statement that failed and leaves the transaction open. A deletion of A
    // done before it would therefore survive unless the removal rolls back the whole transaction.
    bib.db().exec(
        "CREATE TRIGGER b_bleibt BEFORE DELETE ON normen WHEN OLD.gesetz = 'B' "
        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    EXPECT_THROW(tooling::entferneSelbstBefristete(bib.importer(), "", heute, alleGeprueft), SQLite::Exception);
    // A has no trigger on it, so its presence here shows the rollback.
    EXPECT_EQ(gespeicherteGesetze(bib.db()), (std::vector<std::string>{"/A", "/B"}));
}

}  // namespace
