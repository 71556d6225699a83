/*
 * Searches small test libraries for laws of one source that have the same texts under different
 * names. Norms and proof rows are written through Testbibliothek, then the search opens the
 * library by its path and returns groups of source, law and number of norms. Proven sentence
 * numbers are taken back before the comparison, so a numbered and an unnumbered copy still match;
 * a proof that does not fit the stored text stops the search with an exception.
 */
#include "tooling/pruefung/doppelgaenger.h"

#include "testhilfe/testbibliothek.h"
#include "tooling/satznummern/satznummern.h"
#include "tooling/satznummern/satznummern_beleg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testhilfe::Testbibliothek;
using tooling::SatznummernBeleg;
using tooling::Bestandspruefung::doppelgaenger;
using tooling::Bestandspruefung::Doppelgaenger;
using tooling::Bestandspruefung::gruppeBeschreiben;

namespace {

using Gruppen = std::vector<std::vector<Doppelgaenger>>;

// Two sentences in one paragraph, so that numbering has something to insert.
const std::string unnummeriert = "(1) Das gilt. Das auch.";

// Stores the numbered text of one norm with its proof row, as the store step does.
void nummeriertSpeichern(Testbibliothek& bibliothek, const std::string& gesetz, const std::string& paragraph) {
    const auto ergebnis = tooling::Satznummern::gesetzt(unnummeriert, gesetz, "", paragraph);
    // If numbering left the text unchanged, the tests on proofs would compare equal texts anyway
    // and show nothing.
    ASSERT_NE(ergebnis.text, unnummeriert);
    bibliothek.norm({.gesetz = gesetz, .paragraph = paragraph, .inhalt = ergebnis.text})
        .beleg({.gesetz = gesetz,
                .paragraph = paragraph,
                .absaetze = tooling::Satznummern::tabellenform(ergebnis.absaetze),
                .beleg = SatznummernBeleg(unnummeriert, ergebnis).tabellenform()});
}

// Two norms per law, with the wording of the first given.
void gesetz(Testbibliothek& bibliothek, const std::string& quelle, const std::string& name,
            const std::string& titel = "Titel", const std::string& inhalt = "Satz.") {
    // Only the first norm varies; "Zwei." is the same for every law made here. Laws created with
    // the defaults are therefore duplicates of each other.
    bibliothek.norm({.gesetz = name, .paragraph = "1", .inhalt = inhalt, .quelle = quelle, .titel = titel});
    bibliothek.norm({.gesetz = name, .paragraph = "2", .inhalt = "Zwei.", .quelle = quelle});
}

}  // namespace

namespace tooling::Bestandspruefung {
// Has to be in the namespace of Doppelgaenger for GoogleTest to find it when it prints a failed
// comparison.
void PrintTo(const Doppelgaenger& d, std::ostream* os) {
    *os << "(" << d.quelle << ", " << d.gesetz << ", " << d.normen << ")";
}
}  // namespace tooling::Bestandspruefung

TEST(Doppelgaenger, AnEmptyLibraryHasNoGroups) {
    Testbibliothek bibliothek;
    EXPECT_TRUE(doppelgaenger(bibliothek.pfad()).empty());
}

TEST(Doppelgaenger, GroupsOnlyWithinOneSourceLargestFirst) {
    Testbibliothek bibliothek;
    // B is stored before A, yet the expected group reads "A = B": members are listed by name, not
    // in order of storage.
    gesetz(bibliothek, "", "B");
    gesetz(bibliothek, "", "A");
    gesetz(bibliothek, "lbe", "LUISENSTERHV BE");
    gesetz(bibliothek, "lbe", "GRAEFESTRERHV BE");
    gesetz(bibliothek, "lby", "A");  // the same texts in a third source, alone there
    // Moving text from the title into the wording changes the fingerprint.
    gesetz(bibliothek, "", "C", "Titel Satz.", "");
    // Title and wording joined give "Titel Satz." for both C and D. They must still not form a
    // group, so the border between the two fields has to be part of the fingerprint.
    gesetz(bibliothek, "", "D", "Titel", " Satz.");
    // Shares its wording with F and G but has one norm against their three, so it matches neither.
    bibliothek.norm({.gesetz = "E", .paragraph = "1", .inhalt = "Allein."});
    for (auto name : {"G", "F"}) {
        // Paragraph 1 is stored twice on purpose: the expected count of 3 is one of rows, not of
        // different paragraphs.
        for (auto paragraph : {"1", "1", "2"})
            bibliothek.norm({.gesetz = name, .paragraph = paragraph, .inhalt = "Allein."});
    }
    // Rows whose source or law is no text belong to no law.
    bibliothek.db().exec(
        "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, quelle) VALUES "
        "('A', '', '1', 'Titel', 'Satz.', X'00'), (X'41', '', '3', '', 'x', '')");

    const auto gruppen = doppelgaenger(bibliothek.pfad());
    ASSERT_EQ(gruppen.size(), 3u);
    // The group of three norms comes first; the two of two norms in no particular order.
    EXPECT_EQ(gruppen[0], (std::vector<Doppelgaenger>{{"", "F", 3}, {"", "G", 3}}));
    EXPECT_THAT((std::vector<std::string>{gruppeBeschreiben(gruppen[1]), gruppeBeschreiben(gruppen[2])}),
                ::testing::UnorderedElementsAre("Bund: A = B", "lbe: GRAEFESTRERHV BE = LUISENSTERHV BE"));
    // A still counts 2 norms, so the two rows with a blob as source or law were not added to it.
    EXPECT_EQ(gruppen[1][0].normen, 2);
}

// A and C are stored with numbers, B without. Once the numbers are taken back all three texts are
// equal.
TEST(Doppelgaenger, ProvenSentenceNumbersDoNotCount) {
    Testbibliothek bibliothek;
    nummeriertSpeichern(bibliothek, "A", "1");
    bibliothek.norm({.gesetz = "B", .paragraph = "1", .inhalt = unnummeriert});
    nummeriertSpeichern(bibliothek, "C", "1");
    EXPECT_EQ(doppelgaenger(bibliothek.pfad()), (Gruppen{{{"", "A", 1}, {"", "B", 1}, {"", "C", 1}}}));

    // Without the proof table the numbered texts are taken as they stand.
    bibliothek.db().exec("DROP TABLE satzzaehlung_berechnet");
    // B drops out now, because its plain text no longer equals the numbered texts of A and C.
    EXPECT_EQ(doppelgaenger(bibliothek.pfad()), (Gruppen{{{"", "A", 1}, {"", "C", 1}}}));
}

// A proof belongs to exactly one norm. "doubled" stores a second row with the same law and
// paragraph, "edited" changes the wording after the proof was made; both must end in the same
// error.
TEST(Doppelgaenger, AProofThatFitsNoSingleNormFailsTheWholeSearch) {
    for (const std::string fehler : {"doubled", "edited"}) {
        Testbibliothek bibliothek;
        nummeriertSpeichern(bibliothek, "A", "1");
        if (fehler == "doubled") {
            bibliothek.norm({.gesetz = "A", .paragraph = "1", .inhalt = "Zweite Fassung."});
        } else {
            bibliothek.db().exec("UPDATE normen SET inhalt = inhalt || ' Nachgetragen.'");
        }
        try {
            doppelgaenger(bibliothek.pfad());
            // Reached only if the search returned normally. An exception of another type leaves
            // the try block and fails the test by itself.
            ADD_FAILURE() << fehler;
        } catch (const SatznummernBeleg::Fehler& f) {
            EXPECT_STREQ(f.what(),
                         "Satznummern-Provenienz fehlt oder passt nicht zum Wortlaut. Keine Ruecknahme beweisbar; "
                         "Quelle neu importieren.")
                << fehler;
        }
    }
}

TEST(Doppelgaenger, AMissingLibraryIsAnErrorAndNotCreated) {
    testhilfe::TemporaererOrdner ordner;
    EXPECT_THROW(doppelgaenger(ordner.pfad() / "fehlt.sqlite3"), SQLite::Exception);
    // Opening an SQLite file with the create flag would leave an empty library behind, so the
    // absence of the file is checked as well.
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "fehlt.sqlite3"));
}
