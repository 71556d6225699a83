/*
 * Exercises the store that keeps attachments of legal norms in a table of an SQLite library file,
 * together with the https check and the hex digests. Most store tests write through a writable
 * store and read back through a read-only one on the same path, so they see what reached the file.
 * The writable store has to come first, because opening read-only creates nothing. Refused calls
 * are checked twice: for the error case, and for the rows being as before.
 */
#include "library/anlagen_speicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library/anlagen_pruefung.h"
#include "library/digest_hex.h"
#include "library/gesetz_importer.h"
#include "testhilfe/temporaerer_ordner.h"

using testhilfe::TemporaererOrdner;

using library::AnlagenFehler;
using library::AnlagenSpeicher;
using library::NormAnlage;

namespace {

// The digest is computed from the bytes passed in, so an entry is consistent until a test alters
// it; other bytes need a new call. The fields are filled by position, and as neighbouring ones are
// all strings, a swapped pair would still compile.
AnlagenSpeicher::Eintrag eintrag(const std::string& paragraph, const std::string& kennung,
                                 const std::string& bytes = "%PDF-1.7 Inhalt", const std::string& gesetz = "GmbHG",
                                 const std::string& quelle = "") {
    NormAnlage a{quelle,
                 gesetz,
                 paragraph,
                 kennung,
                 "Anlage " + kennung,
                 "application/pdf",
                 "https://www.gesetze-im-internet.de/anlage.pdf",
                 library::sha256Hex(bytes)};
    return {a, bytes};
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
std::vector<std::string> kennungen(const std::vector<NormAnlage>& anlagen) {
    std::vector<std::string> k;
    for (const auto& a : anlagen) k.push_back(a.paragraph + "/" + a.kennung);
    return k;
}

// Turns the expected exception into its case so that it can be compared. If nothing is thrown,
// ADD_FAILURE has already failed the test, and the value returned after it only satisfies the
// signature. Exceptions of other types pass through.
AnlagenFehler::Fall fallVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const AnlagenFehler& f) {
        return f.fall();
    }
    ADD_FAILURE() << "no AnlagenFehler";
    return AnlagenFehler::nichtGefunden;
}

// GoogleTest builds a new fixture for each test, so no rows carry over from one test to the next.
class AnlagenSpeicherTest : public ::testing::Test {
protected:
    std::string pfad() const { return ordner_.datei("normen.sqlite3"); }
    // The second argument is the read-only flag.
    AnlagenSpeicher schreibend() { return AnlagenSpeicher(pfad(), false); }
    AnlagenSpeicher lesend() { return AnlagenSpeicher(pfad(), true); }

    TemporaererOrdner ordner_;
};

}  // namespace

TEST_F(AnlagenSpeicherTest, ListsALawOrOneNormSortedByParagraphAndIdentifier) {
    schreibend().speichern(
        {eintrag("2", "b"), eintrag("2", "a"), eintrag("1", "z"), eintrag("1", "x", "p", "PAG", "lby")});
    auto speicher = lesend();
    EXPECT_EQ(kennungen(speicher.anlagen("", "GmbHG")), (std::vector<std::string>{"1/z", "2/a", "2/b"}));
    EXPECT_EQ(kennungen(speicher.anlagen("", "GmbHG", "2")), (std::vector<std::string>{"2/a", "2/b"}));
    EXPECT_EQ(kennungen(speicher.anlagen("lby", "PAG")), (std::vector<std::string>{"1/x"}));
    // Source and law must both match: each of the two occurs in the table, but not together.
    EXPECT_TRUE(speicher.anlagen("lby", "GmbHG").empty());
    EXPECT_EQ(speicher.anlagen("", "GmbHG", "1").front(), eintrag("1", "z").first);
}

// A read-only store cannot create its table, so a library without one has to read as having no
// attachments instead of failing.
TEST_F(AnlagenSpeicherTest, LibraryWithoutTheTableListsNothing) {
    { SQLite::Database(pfad(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE normen (id INTEGER)"); }
    EXPECT_TRUE(lesend().anlagen("", "GmbHG").empty());
}

TEST_F(AnlagenSpeicherTest, LoadsBytesOnlyWhenTheyMatchTheirDigest) {
    const auto e = eintrag("1", "seiten-1-2", "%PDF echt");
    schreibend().speichern({e});
    EXPECT_EQ(lesend().daten(e.first), "%PDF echt");

    auto speicher = schreibend();
    // Only the bytes change and the stored digest stays, which makes the two disagree. The CAST
    // keeps the value a blob; a bare string literal would be stored as text and end in the other
    // error, as the next step shows.
    speicher.db().exec("UPDATE norm_anlage SET daten = CAST('%PDF falsch' AS BLOB)");
    EXPECT_EQ(fallVon([&] { lesend().daten(e.first); }), AnlagenFehler::pruefsumme);
    // Text in the column is reported like a missing row, not as a wrong digest.
    speicher.db().exec("UPDATE norm_anlage SET daten = 'kein Blob'");
    EXPECT_EQ(fallVon([&] { lesend().daten(e.first); }), AnlagenFehler::nichtGefunden);
    speicher.db().exec("DELETE FROM norm_anlage");
    EXPECT_EQ(fallVon([&] { lesend().daten(e.first); }), AnlagenFehler::nichtGefunden);
}

TEST_F(AnlagenSpeicherTest, InvalidEntryWritesNothingOfItsList) {
    struct Fall {
        const char* name;
        std::function<void(AnlagenSpeicher::Eintrag&)> aendern;
        AnlagenFehler::Fall fehler;
    };
    // Each case spoils one thing. The case without bytes builds a whole new entry so that its
    // digest still fits and the emptiness alone is at fault. The capitals case shows that digests
    // are compared as text, in small letters only.
    const std::vector<Fall> faelle = {
        {"no law", [](auto& e) { e.first.gesetz.clear(); }, AnlagenFehler::ungueltigeAnlage},
        {"no identifier", [](auto& e) { e.first.kennung.clear(); }, AnlagenFehler::ungueltigeAnlage},
        {"no title", [](auto& e) { e.first.titel.clear(); }, AnlagenFehler::ungueltigeAnlage},
        {"SVG image", [](auto& e) { e.first.mime = "image/svg+xml"; }, AnlagenFehler::ungueltigeAnlage},
        {"plain http", [](auto& e) { e.first.quell_url = "http://www.gesetze-im-internet.de/a.pdf"; },
         AnlagenFehler::ungueltigeAnlage},
        {"no host", [](auto& e) { e.first.quell_url = "https:///a.pdf"; }, AnlagenFehler::ungueltigeAnlage},
        {"no bytes", [](auto& e) { e = eintrag("1", "b", ""); }, AnlagenFehler::ungueltigeAnlage},
        {"same key as an earlier entry", [](auto& e) { e.first.kennung = "a"; }, AnlagenFehler::ungueltigeAnlage},
        {"digest in capitals",
         [](auto& e) {
             // std::toupper is undefined for negative values, hence the cast to unsigned char
             // first.
             for (auto& c : e.first.sha256) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         },
         AnlagenFehler::pruefsumme},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto zweite = eintrag("1", "b");
        f.aendern(zweite);
        auto speicher = schreibend();
        // The valid entry stands first, so a store that wrote row by row without undoing would
        // leave 1/a behind.
        EXPECT_EQ(fallVon([&] { speicher.speichern({eintrag("1", "a"), zweite}); }), f.fehler);
        EXPECT_TRUE(speicher.anlagen("", "GmbHG").empty());
    }
}

// Within one list a repeated key is an error, but across calls the later entry wins. The digest
// has to be replaced along with the bytes, or loading "neu" would fail its check.
TEST_F(AnlagenSpeicherTest, SameKeyInALaterCallReplaces) {
    auto speicher = schreibend();
    speicher.speichern({eintrag("1", "a", "alt")});
    speicher.speichern({eintrag("1", "a", "neu")});
    const auto liste = speicher.anlagen("", "GmbHG");
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(speicher.daten(liste.front()), "neu");
}

TEST_F(AnlagenSpeicherTest, ReadOnlyStoreRefusesWrites) {
    schreibend().speichern({eintrag("1", "a")});
    auto speicher = lesend();
    EXPECT_TRUE(speicher.nurLesend());
    // Saving an empty list changes nothing and is allowed even here. Replacing with an empty list
    // would delete rows, so it is refused below.
    speicher.speichern({});
    EXPECT_EQ(fallVon([&] { speicher.speichern({eintrag("1", "b")}); }), AnlagenFehler::nurLesend);
    EXPECT_EQ(fallVon([&] { speicher.ersetzen("", "GmbHG", "1", {}); }), AnlagenFehler::nurLesend);
    // The database refuses as well.
    EXPECT_THROW(speicher.db().exec("DELETE FROM norm_anlage"), SQLite::Exception);
    EXPECT_EQ(speicher.anlagen("", "GmbHG").size(), 1u);
}

// SQLite can create a missing file on opening; the read-only mode must not, or a mistyped path
// would leave an empty library behind.
TEST_F(AnlagenSpeicherTest, OpeningAMissingLibraryReadOnlyFailsAndCreatesNothing) {
    EXPECT_THROW(lesend(), SQLite::Exception);
    EXPECT_FALSE(std::filesystem::exists(pfad()));
}

TEST_F(AnlagenSpeicherTest, ReplacesTheAttachmentsOfOneNorm) {
    auto speicher = schreibend();
    speicher.speichern({eintrag("1", "a"), eintrag("1", "b"), eintrag("2", "c")});

    // Both calls must fail before the old rows are lost: the first has a good entry followed by
    // one without bytes, the second an entry that belongs to norm 2 while norm 1 is being
    // replaced.
    EXPECT_EQ(fallVon([&] {
                  speicher.ersetzen("", "GmbHG", "1", {eintrag("1", "d"), eintrag("1", "e", "")});
              }),
              AnlagenFehler::ungueltigeAnlage);
    EXPECT_EQ(fallVon([&] { speicher.ersetzen("", "GmbHG", "1", {eintrag("2", "d")}); }),
              AnlagenFehler::ungueltigeAnlage);
    EXPECT_EQ(kennungen(speicher.anlagen("", "GmbHG")), (std::vector<std::string>{"1/a", "1/b", "2/c"}));

    speicher.ersetzen("", "GmbHG", "1", {eintrag("1", "d")});
    EXPECT_EQ(kennungen(speicher.anlagen("", "GmbHG")), (std::vector<std::string>{"1/d", "2/c"}));
    // An empty list clears the norm and leaves the others alone.
    speicher.ersetzen("", "GmbHG", "1", {});
    EXPECT_EQ(kennungen(speicher.anlagen("", "GmbHG")), (std::vector<std::string>{"2/c"}));
}

TEST_F(AnlagenSpeicherTest, WorksInsideTheTransactionOfTheConnectionsOwner) {
    library::GesetzImporter importer(pfad());
    importer.mitSicherungspunkt([&] {
        // This store borrows the importer's connection, on which a savepoint is already open.
        // SQLite refuses a BEGIN inside a transaction, so the store's own writes have to nest.
        AnlagenSpeicher speicher(importer.db(), false);
        speicher.speichern({eintrag("1", "a")});
        speicher.ersetzen("", "GmbHG", "1", {eintrag("1", "b")});
    });
    EXPECT_EQ(kennungen(lesend().anlagen("", "GmbHG")), (std::vector<std::string>{"1/b"}));
    // The save has already returned when the exception is thrown, yet its row must vanish with the
    // owner's savepoint; 1/b from the first round remains.
    EXPECT_THROW(importer.mitSicherungspunkt([&] {
        AnlagenSpeicher(importer.db(), false).speichern({eintrag("1", "c")});
        throw std::runtime_error("Abbruch");
    }),
                 std::runtime_error);
    EXPECT_EQ(kennungen(lesend().anlagen("", "GmbHG")), (std::vector<std::string>{"1/b"}));
}

TEST(NormAnlage, EncodesWithTheColumnNamesAsKeys) {
    const NormAnlage a = eintrag("1", "a").first;
    const nlohmann::json j = a;
    EXPECT_EQ(j.at("quell_url"), a.quell_url);
    // One key for each field of the record; the bytes are not part of the JSON.
    EXPECT_EQ(j.size(), 8u);
    EXPECT_EQ(j.get<NormAnlage>(), a);
    EXPECT_EQ(a.id(), (std::array<std::string, 4>{"", "GmbHG", "1", "a"}));
}

// The scheme must be in small letters, the host must not be empty, and a port must be numeric.
// Blanks and broken percent escapes are refused anywhere in the address.
TEST(AnlagenPruefung, HttpsAddresses) {
    const std::vector<std::pair<const char*, bool>> faelle = {
        {"https://www.gesetze-im-internet.de/gmbhg/anlage.pdf", true},
        {"https://nutzer@host.de:8443/a?b=c#d", true},
        {"https://[2001:db8::1]/a", true},
        {"https://host.de", true},
        {"HTTPS://host.de/a", false},
        {"http://host.de/a", false},
        {"ftp://host.de/a", false},
        {"https:///a", false},
        {"https://", false},
        {"https://:443/a", false},
        {"https://host.de:abc/", false},
        {"https://host de/a", false},
        {"https://host.de/a b", false},
        {"https:host.de/a", false},
        {"https://[]/a", false},
        {"https://host.de/%zz", false},
    };
    for (const auto& [url, gueltig] : faelle) EXPECT_EQ(library::istHttpsAdresse(url), gueltig) << url;
}

TEST(AnlagenPruefung, DigestHex) {
    // The first two bytes guard the leading zeros: each byte must give two digits, so four bytes
    // make eight characters.
    const std::vector<std::uint8_t> digest = {0x00, 0x0f, 0xab, 0xff};
    EXPECT_EQ(library::digestHex(digest), "000fabff");
    EXPECT_EQ(library::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
