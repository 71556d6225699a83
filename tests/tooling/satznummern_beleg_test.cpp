/*
 * Tests the proof that lets inserted sentence numbers be taken out of a norm text again.
 * nummeriert() numbers a text and builds the proof from the original and the result; the tests
 * then strip the numbers with entferne(), or damage a detail and expect a refusal. A proof holds
 * checksums of both wordings, the numbered paragraphs and the byte offset of each mark, and these
 * have to fit each other and the text. The database tests store proofs beside norm rows and run
 * belegePruefen() over them.
 */
#include "tooling/satznummern/satznummern_beleg.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "satznummern_texte.h"
#include "tooling/satznummern/satznummern.h"

namespace tooling {
namespace {

using Marke = SatznummernBeleg::Marke;

// Passes only for a Fehler of the case ungueltig with the shared message. Other exception types
// leave the helper and fail the running test. Failures point at lines in here, so loops need a
// SCOPED_TRACE to show the input.
void erwarteUngueltig(const std::function<void()>& aufruf) {
    try {
        aufruf();
        ADD_FAILURE() << "kein Fehler";
    } catch (const SatznummernBeleg::Fehler& fehler) {
        EXPECT_EQ(fehler.fall(), SatznummernBeleg::Fehler::ungueltig);
        EXPECT_STREQ(fehler.what(), ungueltigText.c_str());
    }
}

struct Nummeriert {
    std::string vorher;
    Satznummern::Ergebnis ergebnis;
    SatznummernBeleg beleg;
};

Nummeriert nummeriert(const std::string& text) {
    auto ergebnis = Satznummern::gesetzt(text, "BGB", "", "§ 1");
    // Has to happen before the return statement moves ergebnis away, since the proof is made from
    // its marks.
    SatznummernBeleg beleg(text, ergebnis);
    return {text, std::move(ergebnis), std::move(beleg)};
}

TEST(SatznummernBeleg, ColumnFormIsCompactSortedAndByteExact) {
    const auto n = nummeriert("(1) Das gilt. Das auch.");
    // The literal pins the stored form: sorted keys, no spaces, superscripts as plain UTF-8. The
    // first mark is at byte 4, behind the paragraph marker and its space. It takes two bytes and
    // the first sentence with its space ten, so the second is at 4 + 2 + 10 = 16.
    EXPECT_EQ(n.beleg.tabellenform(),
              "{\"absaetze\":[0],\"marken\":[{\"utf8\":4,\"ziffern\":\"¹\"},{\"utf8\":16,\"ziffern\":\"²\"}],"
              "\"nachher\":\"7353a262fe2fe87ac60fab7428901846f29654e47c887bfe31d8a94e43c59878\",\"version\":1,"
              "\"vorher\":\"595ffe7b31911d84d3dfaddce0d7cc9b84fffec18dfe286ca9d69cb2b40265be\"}");
    EXPECT_EQ(Satznummern::tabellenform(n.ergebnis.absaetze), "0");
    EXPECT_EQ(SatznummernBeleg::lese(n.beleg.tabellenform(), "0"), n.beleg);
}

TEST(SatznummernBeleg, UndoesItsNumberingByteForByte) {
    // Umlauts make byte and character offsets differ, and eleven sentences bring in the two-digit
    // ¹⁰ and ¹¹. In UTF-8 the superscripts 1 to 3 take two bytes and the other digits three, so a
    // mark's length does not follow from its digit count.
    for (const std::string text : {"(1) Das gilt. Das auch.", "(1) Das gilt.\n(2) Ä gilt. Ö auch. Ü nicht.\n(3) Eins.",
                                   "Satz eins. Satz zwei. Drei. Vier. Fünf. Sechs. Sieben. Acht. Neun. Zehn. Elf."}) {
        SCOPED_TRACE(text);
        const auto n = nummeriert(text);
        ASSERT_GT(n.ergebnis.nummern, 0);
        EXPECT_EQ(n.beleg.entferne(n.ergebnis.text), text);
    }
}

// Construction refuses a result without marks, a count that disagrees with them (3 against 2) and
// a foreign original. In the last case "galt" is as long as "gilt", so the offsets still fit and
// only comparing the wording can tell.
TEST(SatznummernBeleg, RefusesResultsWithoutMarksOrWithAWrongCount) {
    const auto n = nummeriert("(1) Das gilt. Das auch.");
    auto ohneMarken = Satznummern::gesetzt("Nur ein Satz.", "BGB", "", "§ 1");
    erwarteUngueltig([&] { SatznummernBeleg(ohneMarken.text, ohneMarken); });
    auto falscheZahl = n.ergebnis;
    falscheZahl.nummern = 3;
    erwarteUngueltig([&] { SatznummernBeleg(n.vorher, falscheZahl); });
    // A result that is not the numbering of that text.
    erwarteUngueltig([&] { SatznummernBeleg("(1) Das galt. Das auch.", n.ergebnis); });
}

TEST(SatznummernBeleg, RemovalRefusesEveryMismatch) {
    const auto einfach = nummeriert("(1) Das gilt. Das auch.");
    const auto zwei = nummeriert("(1) Das gilt. Das auch.\n(2) Es gilt. Es auch.");
    // Paragraphs count from 0. The assertion ends the test early because the last two cases need
    // both paragraphs numbered.
    ASSERT_EQ(zwei.ergebnis.absaetze, (std::vector<std::int64_t>{0, 1}));
    const std::string& text = einfach.ergebnis.text;
    const auto n = static_cast<std::int64_t>(text.size());

    struct Fall {
        const char* name;
        std::function<void(SatznummernBeleg&, std::string&)> aendern;
        const Nummeriert* basis;
    };
    // The offset cases surround the 27 bytes of the numbered text: 27 is just behind it, 34
    // further out, -1 before it, and the int64 maximum would overflow if a mark's length were
    // added. The paragraph cases name one without a mark, one too many, one too few and one twice.
    // The ³ put in at byte 16 is as long as the ² it replaces, so no other byte moves.
    const std::vector<Fall> faelle{
        {"buchstabeGeaendert", [](SatznummernBeleg&, std::string& t) { t[5] = 'd'; }, &einfach},
        {"nummerGeaendert", [](SatznummernBeleg&, std::string& t) { t.replace(16, 2, "³"); }, &einfach},
        {"version2", [](SatznummernBeleg& b, std::string&) { b.version = 2; }, &einfach},
        {"vorherFalsch", [](SatznummernBeleg& b, std::string&) { b.vorher = SatznummernBeleg::pruefsumme("x"); },
         &einfach},
        {"falscheReihenfolge", [](SatznummernBeleg& b, std::string&) { std::swap(b.marken[0], b.marken[1]); },
         &einfach},
        {"ueberlappend",
         [](SatznummernBeleg& b, std::string&) {
             // The first mark fills bytes 4 and 5, so this one begins inside it although the
             // offsets still ascend.
             b.marken[1] = {5, "¹"};
         },
         &einfach},
        {"zifferLeer", [](SatznummernBeleg& b, std::string&) { b.marken[0].ziffern = ""; }, &einfach},
        {"normaleZiffer", [](SatznummernBeleg& b, std::string&) { b.marken[0].ziffern = "1"; }, &einfach},
        {"andereZiffer", [](SatznummernBeleg& b, std::string&) { b.marken[0].ziffern = "²"; }, &einfach},
        {"markeAmEnde", [n](SatznummernBeleg& b, std::string&) { b.marken[1].utf8 = n; }, &einfach},
        {"markeHinterDemEnde", [n](SatznummernBeleg& b, std::string&) { b.marken[1].utf8 = n + 7; }, &einfach},
        {"markeRiesig",
         [](SatznummernBeleg& b, std::string&) { b.marken[1].utf8 = std::numeric_limits<std::int64_t>::max(); },
         &einfach},
        {"markeNegativ", [](SatznummernBeleg& b, std::string&) { b.marken[0].utf8 = -1; }, &einfach},
        {"ohneMarken", [](SatznummernBeleg& b, std::string&) { b.marken.clear(); }, &einfach},
        {"ohneAbsaetze", [](SatznummernBeleg& b, std::string&) { b.absaetze.clear(); }, &einfach},
        {"absatzOhneMarke", [](SatznummernBeleg& b, std::string&) { b.absaetze = {1}; }, &einfach},
        {"absatzZuviel",
         [](SatznummernBeleg& b, std::string&) {
             b.absaetze = {0, 1};
         },
         &einfach},
        {"absatzFehlt", [](SatznummernBeleg& b, std::string&) { b.absaetze = {0}; }, &zwei},
        {"absaetzeDoppelt",
         [](SatznummernBeleg& b, std::string&) {
             b.absaetze = {0, 0, 1};
         },
         &zwei},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Proof and text are copied for each case, so damage does not carry over to the next.
        SatznummernBeleg beleg = fall.basis->beleg;
        std::string t = fall.basis->ergebnis.text;
        fall.aendern(beleg, t);
        erwarteUngueltig([&] { beleg.entferne(t); });
    }
}

TEST(SatznummernBeleg, RemovalRefusesOutputThatIsNoValidUtf8) {
    // The stored text is broken itself; taking the number out would leave a lone lead byte.
    SatznummernBeleg beleg;
    // The bytes are C3 C2 B9, with the mark at offset 1. Both checksums below match their texts,
    // so the refusal is not owed to them but to the single C3 that would remain.
    const std::string text = "\xC3¹";
    beleg.vorher = SatznummernBeleg::pruefsumme("\xC3");
    beleg.nachher = SatznummernBeleg::pruefsumme(text);
    beleg.absaetze = {0};
    beleg.marken = {{1, "¹"}};
    erwarteUngueltig([&] { beleg.entferne(text); });
}

// The list must be strictly ascending, non-negative and free of spaces and empty entries; a
// leading plus is accepted. The last input exceeds 64 bits. The empty string is refused although
// tabellenform() gives it for an empty list.
TEST(SatznummernBeleg, ParagraphColumnIsReadStrictly) {
    EXPECT_EQ(Satznummern::absaetze("0,2,5"), (std::vector<std::int64_t>{0, 2, 5}));
    EXPECT_EQ(Satznummern::absaetze("+3"), (std::vector<std::int64_t>{3}));
    for (const std::string falsch : {"", "0,,2", "2,1", "1,1", "-1", " 1", "1a", "0,", ",0", "99999999999999999999"}) {
        SCOPED_TRACE(falsch);
        erwarteUngueltig([&] { Satznummern::absaetze(falsch); });
    }
}

TEST(SatznummernBeleg, ReadingAcceptsAnyFormButOnlyIntegerNumbers) {
    const auto n = nummeriert("(1) Das gilt. Das auch.");
    const std::string locker =
        "{ \"version\" : 1,\n \"marken\" : [ {\"ziffern\":\"¹\", \"utf8\":4, \"x\":0},"
        " {\"utf8\":16,\"ziffern\":\"\\u00b2\"} ], \"unbekannt\": [true],"
        " \"vorher\":\"" +
        n.beleg.vorher + "\", \"nachher\":\"" + n.beleg.nachher + "\", \"absaetze\":[ 0 ] }";
    EXPECT_EQ(SatznummernBeleg::lese(locker, "0"), n.beleg);

    const std::string richtig = n.beleg.tabellenform();
    // Changes the first occurrence of alt. If alt were absent, replace() would throw
    // std::out_of_range, which none of the checks below accepts, so an outdated pattern shows up
    // as a failure.
    auto ersetzt = [&](const std::string& alt, const std::string& neu) {
        std::string text = richtig;
        text.replace(text.find(alt), alt.size(), neu);
        return text;
    };
    erwarteUngueltig([&] { SatznummernBeleg::lese(std::nullopt, "0"); });
    // The paragraph list is stored in the proof and in its own column, and both must agree, here
    // in length and in the next check in value.
    erwarteUngueltig([&] { SatznummernBeleg::lese(richtig, "0,3"); });
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("[0]", "[0,2]"), "0,3"); });
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("\"version\":1", "\"version\":2"), "0"); });
    // nlohmann::json converts 4.0 to an integer without complaint, so refusing it takes a look at
    // the JSON type.
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("\"utf8\":4", "\"utf8\":4.0"), "0"); });
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("\"utf8\":4", "\"utf8\":\"4\""), "0"); });
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("\"version\":1", "\"version\":1.0"), "0"); });
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("[0]", "[0.0]"), "0"); });
    // This is 2^64 - 1, which the library holds as unsigned and which would become -1 as int64.
    erwarteUngueltig([&] { SatznummernBeleg::lese(ersetzt("\"utf8\":4", "\"utf8\":18446744073709551615"), "0"); });

    // A negative offset is read, and refused when it is used.
    const auto negativ = SatznummernBeleg::lese(ersetzt("\"utf8\":4", "\"utf8\":-4"), "0");
    erwarteUngueltig([&] { negativ.entferne(n.ergebnis.text); });

    // Broken JSON, a missing key and some wrong types surface as the library's own exceptions, so
    // a caller of lese() meets these as well as Fehler.
    EXPECT_THROW(SatznummernBeleg::lese("kein JSON", "0"), nlohmann::json::parse_error);
    EXPECT_THROW(SatznummernBeleg::lese(ersetzt("\"version\":1,", ""), "0"), nlohmann::json::out_of_range);
    EXPECT_THROW(SatznummernBeleg::lese(ersetzt("\"ziffern\":\"¹\"", "\"ziffern\":1"), "0"),
                 nlohmann::json::type_error);
    EXPECT_THROW(SatznummernBeleg::lese("[1,2]", "0"), nlohmann::json::type_error);
}

// A library file with only the tables the check reads.
class BelegePruefen : public testing::Test {
protected:
    // Each test gets a new, empty database. The tables are created on demand because one test
    // starts without them.
    SQLite::Database db{":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};

    // normen is unique only by id, so a paragraph can be stored twice, while the second table
    // allows one proof for each source, law and paragraph. Its beleg may be NULL, and SQLite keeps
    // a blob as a blob even in a TEXT column. The tests below rely on this.
    void tabellenAnlegen() {
        db.exec(
            "CREATE TABLE normen (id INTEGER PRIMARY KEY, gesetz TEXT, gesetz_lang TEXT, paragraph TEXT, titel TEXT,"
            " inhalt TEXT, gesetz_norm TEXT, quelle TEXT)");
        db.exec(
            "CREATE TABLE satzzaehlung_berechnet (gesetz TEXT NOT NULL, quelle TEXT NOT NULL, paragraph TEXT NOT NULL,"
            " absaetze TEXT NOT NULL, beleg TEXT, PRIMARY KEY (quelle, gesetz, paragraph))");
    }
    void norm(const std::string& paragraph, const std::string& inhalt) {
        SQLite::Statement s(db,
                            "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
                            " VALUES ('BGB', '', ?, '', ?, 'BGB', '')");
        s.bind(1, paragraph);
        s.bind(2, inhalt);
        s.exec();
    }
    void beleg(const std::string& paragraph, const Nummeriert& n) {
        SQLite::Statement s(db, "INSERT INTO satzzaehlung_berechnet VALUES ('BGB', '', ?, ?, ?)");
        s.bind(1, paragraph);
        s.bind(2, Satznummern::tabellenform(n.ergebnis.absaetze));
        s.bind(3, n.beleg.tabellenform());
        s.exec();
    }
};

// A missing table and an empty one both give 0. Paragraph 2 has no proof, which is no error and is
// not counted.
TEST_F(BelegePruefen, CountsVerifiedRowsAndIsZeroWithoutTheTable) {
    EXPECT_EQ(belegePruefen(db), 0);
    tabellenAnlegen();
    EXPECT_EQ(belegePruefen(db), 0);
    const auto n = nummeriert("(1) Das gilt. Das auch.");
    norm("1", n.ergebnis.text);
    norm("2", "Ohne Nummern.");
    beleg("1", n);
    EXPECT_EQ(belegePruefen(db), 1);
}

// A proof needs exactly one norm row. A second row with the same key makes the check fail even
// though both hold the right text.
TEST_F(BelegePruefen, FailsForAProofWithoutItsNormOrWithTwo) {
    tabellenAnlegen();
    const auto n = nummeriert("(1) Das gilt. Das auch.");
    beleg("1", n);
    erwarteUngueltig([&] { belegePruefen(db); });
    norm("1", n.ergebnis.text);
    EXPECT_EQ(belegePruefen(db), 1);
    norm("1", n.ergebnis.text);
    erwarteUngueltig([&] { belegePruefen(db); });
}

TEST_F(BelegePruefen, FailsForAnEditedTextANullProofOrANonTextColumn) {
    tabellenAnlegen();
    const auto n = nummeriert("(1) Das gilt. Das auch.");
    norm("1", n.ergebnis.text + " ");
    beleg("1", n);
    erwarteUngueltig([&] { belegePruefen(db); });
    db.exec("UPDATE normen SET inhalt = '" + n.ergebnis.text + "'");
    EXPECT_EQ(belegePruefen(db), 1);
    db.exec("UPDATE satzzaehlung_berechnet SET beleg = NULL");
    erwarteUngueltig([&] { belegePruefen(db); });
    // A blob is no text, even when its bytes would read as JSON.
    db.exec("UPDATE satzzaehlung_berechnet SET beleg = X'7B7D'");
    erwarteUngueltig([&] { belegePruefen(db); });
    db.exec("UPDATE satzzaehlung_berechnet SET beleg = 'kein JSON'");
    EXPECT_THROW(belegePruefen(db), nlohmann::json::parse_error);
    // The stored proof was overwritten above, so the row is written again to leave absaetze as the
    // only damaged column.
    db.exec("DELETE FROM satzzaehlung_berechnet");
    beleg("1", n);
    // The blob holds the character 0, the same value the column had as text, so only its storage
    // class differs.
    db.exec("UPDATE satzzaehlung_berechnet SET absaetze = X'30'");
    erwarteUngueltig([&] { belegePruefen(db); });
}

}  // namespace
}  // namespace tooling
