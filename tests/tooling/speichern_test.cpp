/*
 * Runs the store step against a test library and compares the tables it writes as rows of text.
 * Most rules sit in one table of cases: each case prepares a fresh library, takes a snapshot,
 * makes one store call and expects the snapshot back, except for the tables it names. The fixture
 * tests after it cover what needs several calls or a special state, such as continued outline
 * positions, a failure halfway, nested transactions, attachments and stored values of a wrong
 * type. Both ways describe a store call with the same `Aufruf`.
 */
#include "tooling/import/speichern.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bestand.h"
#include "library/anlagen_fehler.h"
#include "library/digest_hex.h"
#include "satznummern_texte.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/satznummern/satznummern_anwenden.h"

using namespace tooling;
using Zeilen = std::vector<std::string>;

namespace {

// `zweiSaetze` numbered: a paragraph that occurs once gets numbered.
const std::string nummeriert = "(1) ¹Das gilt. ²Das auch.";

// The long name is the same for all norms, and `abfragen` reads neither it nor the title from
// `normen`. A title given here shows up only through the outline entry of its norm.
ParsedNorm norm(const std::string& paragraph, const std::string& inhalt, const std::string& titel = "") {
    return ParsedNorm{.gesetzLang = "Langes Gesetz", .paragraph = paragraph, .titel = titel, .inhalt = inhalt};
}

// An entry as the parser would bring it for a norm, still without a title. Stored first for law G,
// paragraph 1 reads `G||0|0|norm|||§ 1|1`; if the norm has the title "Zweck", a whole-law store
// fills it in and the row becomes `G||0|0|norm||Zweck|§ 1|1`.
ParsedGliederung normEintrag(const std::string& paragraph) {
    return ParsedGliederung{.art = "norm",
                            .stufe = 0,
                            .kennzahl = "",
                            .bez = "",
                            .titel = "",
                            .bezeichnung = "§ " + paragraph,
                            .paragraph = paragraph};
}

// What one store call brings; unset parts stay empty.
struct Aufruf {
    std::vector<ParsedNorm> normen{};
    std::string gesetz = "G";
    std::string quelle = "";
    std::vector<ParsedGliederung> gliederung{};
    // False means that the call brings the whole law and replaces the stored one; true adds its
    // rows to those already there.
    bool anhaengen = false;
    std::vector<Standangabe> stand{};
    std::vector<library::FussnotenEintrag> fussnoten{};
    std::vector<std::string> vorspann{};
};

// The keys are the table names that the cases use in `erwartet`. Rows come in the order they were
// inserted, except for the proofs, which are sorted by their key, so the order of the norms is
// checked too. In the proofs, `absaetze` reads 0 where the first Absatz carries the numbers and 1
// where only the second does.
const std::map<std::string, std::string> abfragen = {
    {"normen", "SELECT gesetz, quelle, paragraph, inhalt, gesetz_norm FROM normen ORDER BY id"},
    {"belege",
     "SELECT gesetz, quelle, paragraph, absaetze FROM satzzaehlung_berechnet ORDER BY quelle, gesetz, paragraph"},
    {"gliederung",
     "SELECT gesetz, quelle, reihenfolge, stufe, art, bez, titel, bezeichnung, paragraph FROM gliederung ORDER BY id"},
    {"fussnoten", "SELECT gesetz, quelle, paragraph, text FROM norm_fussnote ORDER BY rowid"},
    {"stand", "SELECT gesetz, quelle, typ, kommentar FROM gesetz_stand ORDER BY rowid"},
};

}  // namespace

// A fresh library that takes store calls and shows the tables the store step writes.
struct Bibliothek {
    testhilfe::Testbibliothek bibliothek;
    // Refers into `bibliothek`, so it has to be declared after it: members are initialised in the
    // order of declaration. A copy of this struct would still point to the library of the
    // original, which is why the cases take it by reference.
    library::GesetzImporter& importer = bibliothek.importer();

    std::int64_t speichere(const Aufruf& a) {
        return store(importer, a.normen, a.gesetz, a.quelle, a.gliederung, a.anhaengen, a.stand, a.fussnoten,
                     a.vorspann);
    }

    // Reads all the tables in `abfragen` at once, so a change in a table that a case does not
    // mention is noticed as well.
    std::map<std::string, Zeilen> inhalt() {
        std::map<std::string, Zeilen> tabellen;
        for (const auto& [name, sql] : abfragen) tabellen[name] = zeilenLesen(importer.db(), sql);
        return tabellen;
    }
};

// Adds the store call to the shared fixture. GoogleTest builds a new fixture object for each test,
// so the calls within one test build on each other but not on those of another test.
class Speichern : public Bestand {
protected:
    std::int64_t speichere(const Aufruf& a) {
        return store(importer, a.normen, a.gesetz, a.quelle, a.gliederung, a.anhaengen, a.stand, a.fussnoten,
                     a.vorspann);
    }
};

TEST(SpeichernFaelle, StoreStepCases) {
    struct Fall {
        std::string name;
        // Brings the library into the state before the call. It may be null, and the call then
        // meets an empty library.
        std::function<void(Bibliothek&)> vorher;
        Aufruf aufruf;
        // The returned count, or nothing when the call must fail with this error.
        std::optional<std::int64_t> ergebnis;
        // If set, the loop expects a `SatznummernFehler` with this value and does not look at
        // `ergebnis`.
        std::optional<SatznummernFehler::Fall> fehler;
        // The tables named here, after the call; a failing or empty call must leave all unchanged.
        std::map<std::string, Zeilen> erwartet;
    };
    // Takes the call by value and copies it into the returned step, because the step runs only in
    // the loop below, when the arguments given here no longer exist.
    const auto gespeichert = [](Aufruf a) { return [a](Bibliothek& t) { t.speichere(a); }; };
    // Puts at least one row into each of the five tables, including a proof, since the text gets
    // numbered. A call that must change nothing is thus checked against all of them.
    const Aufruf bestand{.normen = {norm("1", zweiSaetze)},
                         .gliederung = {normEintrag("1")},
                         .stand = {{"Stand", "alt"}},
                         .fussnoten = {{"1", "alte Fußnote"}}};

    const std::vector<Fall> faelle = {
        {"empty law name", gespeichert(bestand), {.normen = {norm("2", "Neu.")}, .gesetz = ""}, 0, {}, {}},
        {"whole law without norms and outline keeps the stored law",
         gespeichert(bestand),
         {.stand = {{"Stand", "neu"}}, .fussnoten = {{"", "neue Fußnote"}}},
         0,
         {},
         {}},
        {"appending without norms adds footnotes, status lines and outline",
         gespeichert(bestand),
         {.gliederung = {normEintrag("9")},
          .anhaengen = true,
          .stand = {{"Stand", "neu"}},
          .fussnoten = {{"", "neue Fußnote"}}},
         0,
         {},
         {{"fussnoten", {"G||1|alte Fußnote", "G|||neue Fußnote"}},
          {"stand", {"G||Stand|alt", "G||Stand|neu"}},
          {"gliederung", {"G||0|0|norm|||§ 1|1", "G||1|0|norm|||§ 9|9"}}}},
        {"a paragraph twice in one document is stored twice without numbers",
         nullptr,
         {.normen = {norm("5", zweiSaetze), norm("6", zweiSaetze), norm("5", zweiSaetze)}},
         3,
         {},
         {{"normen", {"G||5|" + zweiSaetze + "|G", "G||6|" + nummeriert + "|G", "G||5|" + zweiSaetze + "|G"}},
          {"belege", {"G||6|0"}}}},
        {"appending a stored paragraph again takes the numbers out of the stored row",
         gespeichert({.normen = {norm("5", zweiSaetze), norm("6", zweiSaetze)}}),
         {.normen = {norm("5", "(2) Neu. Auch neu.")}, .anhaengen = true},
         1,
         {},
         {{"normen", {"G||5|" + zweiSaetze + "|G", "G||6|" + nummeriert + "|G", "G||5|(2) Neu. Auch neu.|G"}},
          {"belege", {"G||6|0"}}}},
        {"two stored rows of a numbered paragraph",
         [&](Bibliothek& t) {
             t.speichere({.normen = {norm("5", zweiSaetze)}});
             // This row goes in past the store step, which would have taken the numbers out of the
             // first one. The paragraph now has one proof but two rows, so the append has to fail.
             // Paragraph 1 of the same call must not stay behind either.
             t.bibliothek.norm({.gesetz = "G", .paragraph = "5", .inhalt = "Doppelt."});
         },
         {.normen = {norm("1", "Vorher."), norm("5", "Neu.")}, .anhaengen = true},
         std::nullopt,
         SatznummernFehler::doppelteFundstelle,
         {}},
        {"a whole law replaces every stored name of the law in its source only",
         [&](Bibliothek& t) {
             // Both sources get the same rows, so "lby" shows whether a store into "lbw" reaches
             // beyond its own source. In the expected `normen` the "lby" rows come first, because
             // the new "lbw" row is inserted last.
             for (const std::string quelle : {"lbw", "lby"}) {
                 t.speichere({.normen = {norm("1", zweiSaetze)},
                              .gesetz = "BauGB",
                              .quelle = quelle,
                              .gliederung = {normEintrag("1")},
                              .stand = {{"Stand", "BauGB"}},
                              .fussnoten = {{"", "BauGB"}}});
                 // The same law under another spelling of the same folded form and law key.
                 t.bibliothek.norm({.gesetz = "Baugb", .paragraph = "2", .inhalt = "Zwei.", .quelle = quelle})
                     .fussnote({.gesetz = "Baugb", .quelle = quelle, .text = "Baugb"})
                     .stand({.gesetz = "Baugb", .quelle = quelle, .typ = "Stand", .kommentar = "Baugb"})
                     .gliederung({.gesetz = "Baugb", .quelle = quelle, .art = "norm", .paragraph = "2"});
             }
         },
         {.normen = {norm("3", "Neu.")}, .gesetz = "BauGB", .quelle = "lbw"},
         1,
         {},
         {{"normen", {"BauGB|lby|1|" + nummeriert + "|BAUGB", "Baugb|lby|2|Zwei.|BAUGB", "BauGB|lbw|3|Neu.|BAUGB"}},
          {"belege", {"BauGB|lby|1|0"}},
          {"fussnoten", {"BauGB|lby||BauGB", "Baugb|lby||Baugb"}},
          {"stand", {"BauGB|lby|Stand|BauGB", "Baugb|lby|Stand|Baugb"}},
          {"gliederung", {"BauGB|lby|0|0|norm|||§ 1|1", "Baugb|lby|0|0|norm||||2"}}}},
        {"a blank after a § number, and no lone sentence number",
         nullptr,
         {.normen = {norm("1", "Nach §5Die Frist läuft."), norm("2", "(1) ¹Das gilt.\n(2) Das gilt. Das auch.")}},
         2,
         {},
         {{"normen", {"G||1|Nach §5 Die Frist läuft.|G", "G||2|(1) Das gilt.\n(2) ¹Das gilt. ²Das auch.|G"}},
          {"belege", {"G||2|1"}}}},
        {"status lines without a kind are not written",
         nullptr,
         {.normen = {norm("1", "Text.")}, .stand = {{"", "ohne Typ"}, {"Stand", "mit Typ"}}},
         1,
         {},
         {{"normen", {"G||1|Text.|G"}}, {"stand", {"G||Stand|mit Typ"}}}},
        {"an outline heading at the end of a text moves into the outline",
         nullptr,
         {.normen = {norm("1", "Satz eins.\nZweiter Abschnitt\nPflichten", "Zweck"),
                     norm("2", "Satz zwei.", "Pflicht")},
          .gliederung = {normEintrag("1"), normEintrag("2")}},
         2,
         {},
         {{"normen", {"G||1|Satz eins.|G", "G||2|Satz zwei.|G"}},
          {"gliederung",
           {"G||0|0|norm||Zweck|§ 1|1", "G||1|1|gruppe|Zweiter Abschnitt|Pflichten||", "G||2|0|norm||Pflicht|§ 2|2"}}}},
        {"an appended document cuts the heading but writes its outline as parsed",
         gespeichert({.normen = {norm("1", "Eins.")}, .gliederung = {normEintrag("1")}}),
         {.normen = {norm("2", "Satz zwei.\nZweiter Abschnitt")}, .gliederung = {normEintrag("2")}, .anhaengen = true},
         1,
         {},
         {{"normen", {"G||1|Eins.|G", "G||2|Satz zwei.|G"}},
          {"gliederung", {"G||0|0|norm|||§ 1|1", "G||1|0|norm|||§ 2|2"}}}},
    };

    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets its own library, so the cases do not depend on their order.
        Bibliothek lauf;
        // An empty `std::function` would throw when called.
        if (fall.vorher) fall.vorher(lauf);
        // Taken after the preparation and before the call, as the base of the expected content.
        const auto vorher = lauf.inhalt();
        if (fall.fehler) {
            // Written out instead of `EXPECT_THROW`, because the kind of error inside the
            // exception has to match too.
            try {
                lauf.speichere(fall.aufruf);
                ADD_FAILURE() << "no error";
            } catch (const SatznummernFehler& fehler) {
                EXPECT_EQ(fehler.fall(), *fall.fehler);
            }
        } else {
            // Compares a number with an optional, so a case that gives neither a result nor an
            // error would fail here.
            EXPECT_EQ(lauf.speichere(fall.aufruf), fall.ergebnis);
        }
        auto erwartet = vorher;
        // A named table is replaced as a whole, so a case has to list the rows that stay as well.
        // With an empty `erwartet`, all five tables must equal the snapshot.
        for (const auto& [tabelle, zeilen] : fall.erwartet) erwartet[tabelle] = zeilen;
        EXPECT_EQ(lauf.inhalt(), erwartet);
    }
}

TEST_F(Speichern, AppendedDocumentsContinueTheOutlineAfterTheStoredEntries) {
    speichere({.normen = {norm("1", "Eins.")}, .gliederung = {normEintrag("1")}});
    // Brings one norm but two outline entries. The next call therefore has to continue at 3, after
    // positions 0 to 2; counting the two stored norms would give 2 and collide with the entry of
    // paragraph 3.
    speichere({.normen = {norm("2", "Zwei.")}, .gliederung = {normEintrag("2"), normEintrag("3")}, .anhaengen = true});
    speichere({.normen = {norm("4", "Vier.")}, .gliederung = {normEintrag("4")}, .anhaengen = true});
    // Readers order the outline by `reihenfolge`: the documents' entries must not interleave.
    EXPECT_EQ(zeilen("SELECT reihenfolge, paragraph FROM gliederung ORDER BY reihenfolge"),
              (Zeilen{"0|1", "1|2", "2|3", "3|4"}));

    // A whole-law store starts at 0 again.
    speichere({.normen = {norm("1", "Eins.")}, .gliederung = {normEintrag("1"), normEintrag("2")}});
    EXPECT_EQ(zeilen("SELECT reihenfolge, paragraph FROM gliederung ORDER BY reihenfolge"), (Zeilen{"0|1", "1|2"}));
}

TEST_F(Speichern, StatementFailingMidLawLeavesTheEarlierVersionWhole) {
    const Aufruf alt{.normen = {norm("1", zweiSaetze), norm("2", "Zwei.")},
                     .gliederung = {normEintrag("1"), normEintrag("2")},
                     .stand = {{"Stand", "alt"}},
                     .fussnoten = {{"1", "alt"}}};
    speichere(alt);
    // `SELECT *` includes the ids, so the old rows themselves must still be there, not new rows
    // with the same text.
    const auto vorher = zeilen("SELECT * FROM normen");
    const auto belegeVorher = zeilen("SELECT * FROM satzzaehlung_berechnet");
    // Lets paragraphs 1 and 2 of the new version through and aborts at 3, with 4 still to come.
    // The call thus stops in the middle of its norms.
    db.exec(
        "CREATE TRIGGER halt BEFORE INSERT ON normen WHEN NEW.paragraph = '3' "
        "BEGIN SELECT RAISE(ABORT, 'Abbruch'); END");

    // Keeps the outline and the footnotes of the old version. The changed status line and the
    // added norms tell the two versions apart.
    Aufruf neu = alt;
    neu.normen = {norm("1", zweiSaetze), norm("2", "Zwei."), norm("3", "Drei."), norm("4", "Vier.")};
    neu.stand = {{"Stand", "neu"}};
    EXPECT_THROW(speichere(neu), SQLite::Exception);
    EXPECT_EQ(zeilen("SELECT * FROM normen"), vorher);
    EXPECT_EQ(zeilen("SELECT * FROM satzzaehlung_berechnet"), belegeVorher);
    EXPECT_EQ(zeilen("SELECT kommentar FROM gesetz_stand"), (Zeilen{"alt"}));
    EXPECT_EQ(zahl("SELECT count(*) FROM gliederung"), 2);
}

TEST_F(Speichern, FailingStoreInsideAnOpenTransactionLosesOnlyItsOwnRows) {
    // The outer savepoint stays open across all the calls, so each `store` runs inside a
    // transaction that it did not start.
    importer.mitSicherungspunkt([&] {
        speichere({.normen = {norm("1", zweiSaetze)}, .gesetz = "A"});
        // B holds a numbered paragraph twice, so appending it again cannot take the numbers out.
        speichere({.normen = {norm("5", zweiSaetze)}, .gesetz = "B"});
        bibliothek.norm({.gesetz = "B", .paragraph = "5", .inhalt = "Doppelt."});
        // The error is caught inside the outer savepoint. Only the rows of this call may be
        // undone: paragraph 6 must vanish, while A and the earlier rows of B stay.
        EXPECT_THROW(speichere({.normen = {norm("6", "Sechs."), norm("5", "Neu.")}, .gesetz = "B", .anhaengen = true}),
                     SatznummernFehler);
        // After the failure the outer transaction must still be usable for another law.
        speichere({.normen = {norm("1", "Eins.")}, .gesetz = "C"});
    });
    // The two rows of B are the stored one and the one added by hand; a third would come from the
    // failed call.
    EXPECT_EQ(zeilen("SELECT gesetz, paragraph FROM normen ORDER BY id"), (Zeilen{"A|1", "B|5", "B|5", "C|1"}));
    // The proof of B is still there, so the numbers in its text and the record of them still
    // belong together. C has none, because a single sentence gets no number.
    EXPECT_EQ(zeilen("SELECT gesetz, paragraph FROM satzzaehlung_berechnet ORDER BY gesetz"), (Zeilen{"A|1", "B|5"}));
}

TEST_F(Speichern, StatusLinesAreAddedOnlyWhenMissing) {
    // The list repeats a line, and the second call repeats the whole list, so duplicates are
    // tested within one call and across calls. Unlike the store step, `ergaenzeStand` does write
    // the line without a kind.
    const std::vector<Standangabe> stand = {{"", "ohne Typ"}, {"Stand", "x"}, {"Stand", "x"}};
    ergaenzeStand(importer, stand, "G", "");
    ergaenzeStand(importer, stand, "G", "");
    // The source is part of what makes a line the same, so this one is added. Of the seven lines
    // offered in all, three remain.
    ergaenzeStand(importer, {{"Stand", "x"}}, "G", "lbw");
    EXPECT_EQ(zeilen("SELECT gesetz, quelle, typ, kommentar FROM gesetz_stand ORDER BY rowid"),
              (Zeilen{"G|||ohne Typ", "G||Stand|x", "G|lbw|Stand|x"}));
}

TEST_F(Speichern, AttachmentsAreReplacedOnlyByThoseOfTheSameNorm) {
    // Label, address and digest are derived from the arguments, so each entry is consistent in
    // itself and differs from the others only where the test wants it.
    const auto anlage = [](const std::string& paragraph, const std::string& kennung, const std::string& daten) {
        return library::AnlagenSpeicher::Eintrag{
            library::NormAnlage{"", "G", paragraph, kennung, "Anlage " + kennung, "image/png",
                                "https://www.gesetze-im-internet.de/g/" + kennung + ".png", library::sha256Hex(daten)},
            daten};
    };
    speichereAnlagen(importer, {anlage("1", "a", "alt a"), anlage("1", "b", "alt b"), anlage("2", "c", "c")});
    const auto vorher = zeilen("SELECT paragraph, kennung, daten FROM norm_anlage ORDER BY paragraph, kennung");
    EXPECT_EQ(vorher, (Zeilen{"1|a|alt a", "1|b|alt b", "2|c|c"}));

    try {
        // The second entry belongs to paragraph 2, although the call replaces those of paragraph
        // 1. It has to be refused as a whole: neither may "neu a" be written nor "b" be deleted.
        ersetzeAnlagen(importer, "", "G", "1", {anlage("1", "a", "neu a"), anlage("2", "d", "d")});
        ADD_FAILURE() << "no error";
    } catch (const library::AnlagenFehler& fehler) {
        EXPECT_EQ(fehler.fall(), library::AnlagenFehler::ungueltigeAnlage);
    }
    EXPECT_EQ(zeilen("SELECT paragraph, kennung, daten FROM norm_anlage ORDER BY paragraph, kennung"), vorher);

    // The new list is the complete set for paragraph 1. "b" is not in it and goes, while "c"
    // belongs to paragraph 2 and stays.
    ersetzeAnlagen(importer, "", "G", "1", {anlage("1", "a", "neu a")});
    EXPECT_EQ(zeilen("SELECT paragraph, kennung, daten FROM norm_anlage ORDER BY paragraph, kennung"),
              (Zeilen{"1|a|neu a", "2|c|c"}));
}

TEST_F(Speichern, StoredValuesOfAnotherTypeFailTheCall) {
    speichere({.normen = {norm("1", "Eins.")}});
    // SQLite keeps what it is given; a paragraph stored as bytes is no paragraph text.
    ausfuehren(
        "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm) "
        "VALUES ('G', '', x'32', '', 'Zwei.', 'G')");
    const auto vorher = zeilen("SELECT * FROM normen");
    // Appending compares the new paragraphs with the stored ones, so it has to read the row stored
    // as bytes. It must fail there instead of passing over the row, and leave the table as it was.
    // The type of the exception is left open.
    EXPECT_ANY_THROW(speichere({.normen = {norm("3", "Drei.")}, .anhaengen = true}));
    EXPECT_EQ(zeilen("SELECT * FROM normen"), vorher);
    EXPECT_ANY_THROW(importPraefix(importer, "G", ""));

    // Paragraph 1 holds a single sentence and so has no proof yet, which leaves room for this row.
    // Its fourth value is given as bytes, and taking the numbers back has to fail on it.
    ausfuehren("INSERT INTO satzzaehlung_berechnet VALUES ('G', '', '1', x'30', NULL)");
    EXPECT_ANY_THROW(satznummernZuruecknehmen(importer, "G", "", "1"));
}
