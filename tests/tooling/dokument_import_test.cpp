/*
 * Runs the import on small generated documents and checks which law key each ends up under, what
 * happens to paragraphs two documents share, and which attachments remain. A test describes a
 * document as a struct, xml() renders it, ablegen() puts it on disk with its files, and
 * importieren() passes it to the driver; normen() and anlagen() then read the stored rows back.
 * Imports share the importer's run state until laufBeenden is called, so the order of imports
 * within a test decides between adding, replacing and taking over. Further tests cover skipped
 * documents, failed imports and the copies kept for a later reimport.
 */
#include "tooling/import/dokument_import.h"

#include "testhilfe/temporaerer_ordner.h"
#include "tooling/import/buchstaben_und_ziffern.h"
#include "tooling/import/dokument_aufbewahren.h"
#include "tooling/import/dokument_speichern.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using testhilfe::TemporaererOrdner;
using tooling::ImportErgebnis;

namespace {

// The imports get an origin below this address, which is how the deletion of portal attachments
// can tell them from the rows of other origins that some tests insert by hand.
const std::string portal = "https://www.gesetze-im-internet.de/";

struct Norm {
    std::string enbez;
    std::string text;
    // Paths relative to the document's folder. The default lets a test write a norm as {"§ 1",
    // "Eins."}.
    std::vector<std::string> dateien = {};
};

// Several jurabk and amtabk are possible. In these tests the two lists decide the key and the rank
// of a document, and langue decides whether it continues an earlier one.
struct Dokument {
    std::vector<std::string> jurabk;
    std::vector<std::string> amtabk;
    std::string langue;
    std::vector<Norm> normen;
};

// Renders the document as XML. Values go in unescaped, so test texts must not contain "&" or "<".
// The first norm element carries only the head data and langue, hence two norms in the struct give
// three elements.
std::string xml(const Dokument& d) {
    std::string kopf;
    for (const auto& j : d.jurabk) kopf += "<jurabk>" + j + "</jurabk>";
    for (const auto& a : d.amtabk) kopf += "<amtabk>" + a + "</amtabk>";
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dokumente>\n<norm><metadaten>" + kopf + "<langue>" +
                      d.langue + "</langue></metadaten></norm>\n";
    for (const auto& n : d.normen) {
        // Files are passed on only by a norm without wording of its own outside "noindex".
        std::string inhalt = n.dateien.empty() ? "<P>" + n.text + "</P>" : "<P><noindex>" + n.text + "</noindex></P>";
        for (const auto& f : n.dateien) inhalt += "<P><FILE SRC=\"" + f + "\"/></P>";
        out += "<norm><metadaten>" + kopf + "<enbez>" + n.enbez +
               "</enbez></metadaten><textdaten><text format=\"XML\">" + "<Content>" + inhalt +
               "</Content></text></textdaten></norm>\n";
    }
    return out + "</dokumente>\n";
}

class DokumentImportTest : public ::testing::Test {
protected:
    // The database path comes from ordner_, which therefore has to be declared before importer_.
    // That order also destroys the importer before its folder.
    DokumentImportTest() : importer_(ordner_.datei("normen.sqlite3")) {
        // Spares SQLite the wait for the disk; durability after a power loss does not matter for a
        // throwaway library.
        importer_.db().exec("PRAGMA synchronous = OFF");
    }
    // The destructor body executes before the members are destroyed, so the run ends while
    // importer and folder still exist.
    ~DokumentImportTest() override { importer_.laufBeenden(); }

    // Writes the document into a folder of its own, with the files it names.
    std::filesystem::path ablegen(const std::string& name, const Dokument& d) {
        const auto ordner = ordner_.pfad() / name;
        std::filesystem::create_directories(ordner);
        for (const auto& n : d.normen) {
            for (const auto& f : n.dateien) {
                // Such a name would be written outside the document's folder. The XML still
                // contains it, so the import meets the reference;
                // AFailedImportLeavesTheRunStateAsItWas depends on that.
                if (f.find("..") != std::string::npos) continue;
                std::filesystem::create_directories((ordner / f).parent_path());
                std::ofstream(ordner / f, std::ios::binary) << "%PDF " << f;
            }
        }
        // The temporary stream is destroyed at the end of the statement, so the document is
        // flushed and closed before an import opens it.
        std::ofstream(ordner / "dokument.xml", std::ios::binary) << xml(d);
        return ordner / "dokument.xml";
    }

    // The name serves as folder and as part of the origin, so two documents of one test need
    // different names. Without kuerzel the key follows from the document itself.
    ImportErgebnis importieren(const std::string& name, const Dokument& d,
                               const std::optional<std::string>& kuerzel = std::nullopt) {
        return tooling::dateiImportieren(importer_, ablegen(name, d), kuerzel, portal + name + "/xml.zip");
    }

    // "paragraph=text" of the law's rows in id order.
    std::vector<std::string> normen(const std::string& gesetz) {
        // Id order shows the order of insertion, so a comparison also notices rows that were added
        // in the wrong sequence.
        SQLite::Statement abfrage(importer_.db(),
                                  "SELECT paragraph, inhalt FROM normen WHERE quelle = '' AND gesetz = ? ORDER BY id");
        abfrage.bind(1, gesetz);
        std::vector<std::string> out;
        while (abfrage.executeStep())
            out.push_back(abfrage.getColumn(0).getString() + "=" + abfrage.getColumn(1).getString());
        return out;
    }

    // Gives "paragraph/kennung" for the empty source only; rows of another source have to be
    // counted through zahl().
    std::vector<std::string> anlagen(const std::string& gesetz) {
        SQLite::Statement abfrage(importer_.db(),
                                  "SELECT paragraph, kennung FROM norm_anlage WHERE quelle = '' AND gesetz = ? "
                                  "ORDER BY paragraph, kennung");
        abfrage.bind(1, gesetz);
        std::vector<std::string> out;
        while (abfrage.executeStep())
            out.push_back(abfrage.getColumn(0).getString() + "/" + abfrage.getColumn(1).getString());
        return out;
    }

    std::int64_t zahl(const std::string& sql) { return importer_.db().execAndGet(sql).getInt64(); }

    TemporaererOrdner ordner_;
    library::GesetzImporter importer_;
};

// Fills the result in the order of its fields. An empty last argument means that the document was
// imported, otherwise it is the expected reason for skipping it.
ImportErgebnis ergebnis(const std::string& gesetz, std::int64_t normen, std::int64_t gliederung,
                        std::vector<std::string> jurabk, std::vector<std::string> amtabk,
                        std::string uebersprungen = "") {
    return {gesetz, normen, gliederung, std::move(jurabk), std::move(amtabk), std::move(uebersprungen)};
}

}  // namespace

namespace tooling {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of ImportErgebnis. The names appear as counts only.
void PrintTo(const ImportErgebnis& e, std::ostream* os) {
    *os << "(" << e.gesetz << ", " << e.normen << ", " << e.gliederung << ", " << e.namen.size() << " jurabk, "
        << e.amtlich.size() << " amtabk)";
}
}  // namespace tooling

TEST(BuchstabenUndZiffern, KeepsLettersAndNumbersInLowerCase) {
    // Spaces and punctuation go, while "ü" and the digit 2 stay. The lower case covers non-ASCII
    // letters too, as the "Ü" in the next check shows.
    EXPECT_EQ(tooling::buchstabenUndZiffern("Gesetz über die Zahlung, 2. Teil (ZahlG)!"),
              "gesetzüberdiezahlung2teilzahlg");
    EXPECT_EQ(tooling::buchstabenUndZiffern("GESETZ ÜBER XYZ."), tooling::buchstabenUndZiffern("Gesetz über Xyz"));
    // "½" and "²" count as numbers although they are no decimal digits; the section sign, dash and
    // ellipsis are dropped.
    EXPECT_EQ(tooling::buchstabenUndZiffern("§ ½ ² – …"), "½²");
}

// The long names differ in case and a final full stop, which the comparison form removes. The
// second document therefore continues the first, and its one norm and its attachment join those
// already stored.
TEST_F(DokumentImportTest, AContinuationWithTheSameLongNameIsAdded) {
    importieren("a", {{"XYZ"}, {}, "Gesetz über Xyz", {{"§ 1", "Eins."}, {"§ 2", "Zwei.", {"zwei.pdf"}}}});
    const auto zweites = importieren("b", {{"XYZ"}, {}, "GESETZ ÜBER XYZ.", {{"§ 3", "Drei.", {"drei.pdf"}}}});
    EXPECT_EQ(zweites, ergebnis("XYZ", 1, 1, {"XYZ"}, {}));
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"1=Eins.", "2=Zwei.", "3=Drei."}));
    EXPECT_EQ(anlagen("XYZ"), (std::vector<std::string>{"2/zwei.pdf", "3/drei.pdf"}));
}

// Different long names and no amtabk on either side, so neither document outranks the other. The
// stored § 5 keeps its wording, and the result counts 1 norm, § 7, instead of 2.
TEST_F(DokumentImportTest, AnEqualRankAdditionDropsTheParagraphsTheLawHas) {
    importieren("a", {{"XYZ"}, {}, "Erstes", {{"§ 5", "Fünf."}, {"§ 6", "Sechs."}}});
    const auto zweites = importieren("b", {{"XYZ"}, {}, "Zweites", {{"§ 5", "Anders."}, {"§ 7", "Sieben."}}});
    EXPECT_EQ(zweites, ergebnis("XYZ", 1, 1, {"XYZ"}, {}));
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"5=Fünf.", "6=Sechs.", "7=Sieben."}));
}

// The first document is called ABC but has XYZ as amtabk, so it is stored as XYZ at first. The
// second has XYZ in both lists and a stronger claim: it receives the key, and the first moves to
// ABC with its attachment.
TEST_F(DokumentImportTest, AFullTakeoverReimportsTheEarlierDocumentUnderItsOwnKey) {
    importieren("a", {{"ABC"}, {"XYZ"}, "Erstes", {{"§ 1", "Eins.", {"eins.pdf"}}, {"§ 5", "Fünf."}}});
    // The reimport reads the earlier document from this copy, so without it the takeover could not
    // move the rows to ABC.
    ASSERT_TRUE(importer_.bundErstesDokument.at("XYZ").kopie);
    const auto zweites =
        importieren("b", {{"XYZ"}, {"XYZ"}, "Zweites", {{"§ 5", "Neu."}, {"§ 9", "Neun.", {"neun.pdf"}}}});
    EXPECT_EQ(zweites, ergebnis("XYZ", 2, 2, {"XYZ"}, {"XYZ"}));
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"5=Neu.", "9=Neun."}));
    EXPECT_EQ(anlagen("XYZ"), (std::vector<std::string>{"9/neun.pdf"}));
    EXPECT_EQ(normen("ABC"), (std::vector<std::string>{"1=Eins.", "5=Fünf."}));
    EXPECT_EQ(anlagen("ABC"), (std::vector<std::string>{"1/eins.pdf"}));
    // The entry now describes the second document, so a third one would be measured against that.
    EXPECT_EQ(importer_.bundErstesDokument.at("XYZ").jurabk, "XYZ");
    EXPECT_EQ(importer_.bundKuerzelDesLaufs, (std::set<std::string>{"ABC", "XYZ"}));
}

// Both documents are named XYZ, but only the second has it as amtabk as well. It wins just the
// shared § 5; § 1 stays, since the first document has no other key to move to.
TEST_F(DokumentImportTest, APartialReplacementDeletesTheSharedParagraphFirst) {
    importieren("a", {{"XYZ"}, {}, "Erstes", {{"§ 1", "Eins."}, {"§ 5", "(1) Satz eins. Satz zwei.", {"fuenf.pdf"}}}});
    // The two sentences of § 5 produced a count row. Checking it here gives the 0 further down its
    // meaning: the row was deleted along with the old wording.
    EXPECT_EQ(zahl("SELECT count(*) FROM satzzaehlung_berechnet WHERE gesetz = 'XYZ' AND paragraph = '5'"), 1);
    // An attachment of another origin is no portal attachment and stays.
    importer_.db().exec(
        "INSERT INTO norm_anlage (quelle, gesetz, paragraph, kennung, titel, mime, quell_url, sha256, daten) VALUES "
        "('', 'XYZ', '5', 'fremd.pdf', 'Fremd', 'application/pdf', 'https://example.org/x', '', X'25')");
    const auto zweites = importieren("b", {{"XYZ"}, {"XYZ"}, "Zweites", {{"§ 5", "Neu."}, {"§ 9", "Neun."}}});
    EXPECT_EQ(zweites, ergebnis("XYZ", 2, 2, {"XYZ"}, {"XYZ"}));
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"1=Eins.", "5=Neu.", "9=Neun."}));
    EXPECT_EQ(zahl("SELECT count(*) FROM satzzaehlung_berechnet WHERE gesetz = 'XYZ' AND paragraph = '5'"), 0);
    EXPECT_EQ(anlagen("XYZ"), (std::vector<std::string>{"5/fremd.pdf"}));
}

// The reverse order of the full takeover. The holder of XYZ has it in both lists, so a document
// that has it only as amtabk falls back to its jurabk ABC. Either way the document named XYZ ends
// up with that key.
TEST_F(DokumentImportTest, ADocumentThatDoesNotTakeOverGetsItsOwnKey) {
    importieren("a", {{"XYZ"}, {"XYZ"}, "Erstes", {{"§ 1", "Eins."}, {"§ 5", "Fünf."}}});
    const auto zweites = importieren("b", {{"ABC"}, {"XYZ"}, "Zweites", {{"§ 5", "Anders."}}});
    EXPECT_EQ(zweites, ergebnis("ABC", 1, 1, {"ABC"}, {"XYZ"}));
    EXPECT_EQ(normen("ABC"), (std::vector<std::string>{"5=Anders."}));
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"1=Eins.", "5=Fünf."}));
}

// A skipped document still reports its jurabk and a reason. Its law is filled in where a norm has
// a text section, even an empty one or mere footnotes, and stays empty where there is none.
TEST_F(DokumentImportTest, DocumentsWithoutNormsStoreNothing) {
    const auto datei = ordner_.pfad() / "leer.xml";
    struct Fall {
        std::string xml;
        std::string gesetz;
        std::string grund;
    };
    const std::vector<Fall> faelle{
        {"<dokumente><norm><metadaten><jurabk>XYZ</jurabk><langue>Gesetz</langue></metadaten>"
         "<textdaten><fussnoten><Content><P>Hinweis</P></Content></fussnoten></textdaten></norm></dokumente>",
         "XYZ", "keine Norm mit Text"},
        {xml({{"XYZ"}, {}, "Gesetz", {{"§ 1", ""}, {"§ 2", " "}}}), "XYZ", "keine Norm mit Text"},
        {"<dokumente><norm><metadaten><jurabk>XYZ</jurabk><langue>Gesetz</langue></metadaten></norm></dokumente>", "",
         "keine Norm mit Text"},
        // Not well-formed.
        {"<dokumente><norm><metadaten><jurabk>XYZ</jurabk><langue>Gesetz</langue></metadaten><textdaten>", "",
         "kein wohlgeformtes XML"},
    };
    for (const auto& fall : faelle) {
        // Each case overwrites the same file; the stream closes at the end of the statement,
        // before the import reads it.
        std::ofstream(datei, std::ios::binary) << fall.xml;
        EXPECT_EQ(tooling::importFromXML(importer_, datei, std::nullopt),
                  ergebnis(fall.gesetz, 0, 0, {"XYZ"}, {}, fall.grund))
            << fall.xml;
    }
    EXPECT_EQ(zahl("SELECT count(*) FROM normen"), 0);
    // A skipped document must not mark its key as imported in this run, or the next document of
    // that key would add to the old law instead of replacing it.
    EXPECT_TRUE(importer_.bundKuerzelDesLaufs.empty());
    // A file that cannot be found is an exception, unlike a document that can be read but holds
    // nothing to store.
    EXPECT_THROW(tooling::importFromXML(importer_, ordner_.pfad() / "fehlt.xml", std::nullopt),
                 std::filesystem::filesystem_error);
}

// "NEU" is left over from an ended run, so the first import under it removes § 1. The second
// belongs to the same run and only adds: § 2 is already there, so just § 3 counts. The jurabk in
// the results remain those of the documents.
TEST_F(DokumentImportTest, AnExplicitKeyReplacesTheLawFirstAndAddsToItThen) {
    importieren("alt", {{"NEU"}, {}, "Alt", {{"§ 1", "Von früher."}}});
    importer_.laufBeenden();
    EXPECT_EQ(importieren("a", {{"XYZ"}, {}, "Erstes", {{"§ 2", "Zwei."}}}, "NEU"), ergebnis("NEU", 1, 1, {"XYZ"}, {}));
    EXPECT_EQ(importieren("b", {{"ABC"}, {}, "Zweites", {{"§ 2", "Doppelt."}, {"§ 3", "Drei."}}}, "NEU"),
              ergebnis("NEU", 1, 1, {"ABC"}, {}));
    EXPECT_EQ(normen("NEU"), (std::vector<std::string>{"2=Zwei.", "3=Drei."}));
    // A document imported under a given key owns nothing.
    EXPECT_TRUE(importer_.bundErstesDokument.empty());
}

TEST_F(DokumentImportTest, AFailedImportLeavesTheRunStateAsItWas) {
    importieren("alt", {{"XYZ"}, {}, "Alt", {{"§ 1", "Von früher."}}});
    importer_.laufBeenden();
    // The file reference leads out of the document's folder, which makes the import throw.
    EXPECT_THROW(importieren("a", {{"XYZ"}, {}, "Erstes", {{"§ 2", "Zwei.", {"../x.pdf"}}}}),
                 tooling::DateiAnlagenFehler);
    EXPECT_TRUE(importer_.bundKuerzelDesLaufs.empty());
    EXPECT_TRUE(importer_.bundErstesDokument.empty());
    // So the next document of the key replaces the law instead of adding to it.
    EXPECT_EQ(importieren("b", {{"XYZ"}, {}, "Zweites", {{"§ 3", "Drei."}}}), ergebnis("XYZ", 1, 1, {"XYZ"}, {}));
    // Had the failed import left its key behind, "1=Von früher." would still be in this list.
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"3=Drei."}));
}

// The takeover has to write under two keys, and the trigger lets the ABC half fail. The checks
// then show that the XYZ half was undone too and that the run state still names the first document
// as owner.
TEST_F(DokumentImportTest, AFullTakeoverWhoseReimportFailsWritesNothing) {
    importieren("a", {{"ABC"}, {"XYZ"}, "Erstes", {{"§ 1", "Eins."}, {"§ 5", "Fünf."}}});
    // Taken by value before the failing import, so that the kept copy's path can be compared
    // afterwards.
    const auto vorher = importer_.bundErstesDokument;
    importer_.db().exec(
        "CREATE TRIGGER gesperrt BEFORE INSERT ON normen WHEN NEW.gesetz = 'ABC' BEGIN SELECT RAISE(ABORT, "
        "'gesperrt'); "
        "END");
    EXPECT_THROW(importieren("b", {{"XYZ"}, {"XYZ"}, "Zweites", {{"§ 5", "Neu."}}}), SQLite::Exception);
    EXPECT_EQ(normen("XYZ"), (std::vector<std::string>{"1=Eins.", "5=Fünf."}));
    EXPECT_TRUE(normen("ABC").empty());
    EXPECT_EQ(importer_.bundKuerzelDesLaufs, (std::set<std::string>{"XYZ"}));
    ASSERT_EQ(importer_.bundErstesDokument.size(), 1u);
    EXPECT_EQ(importer_.bundErstesDokument.at("XYZ").jurabk, "ABC");
    EXPECT_EQ(importer_.bundErstesDokument.at("XYZ").kopie, vorher.at("XYZ").kopie);
}

// Besides two proper files the list names one outside the folder, a link to it, a missing file and
// a directory. Those four are passed over without an exception, and a.pdf may be named by two
// paragraphs.
TEST_F(DokumentImportTest, ACopyTakesOnlyRegularFilesFromInsideTheFolder) {
    const auto datei = ablegen("a", {{"XYZ"}, {}, "Erstes", {{"§ 1", "Eins.", {"a.pdf", "sub/b.pdf"}}}});
    std::ofstream(ordner_.pfad() / "x.pdf") << "draussen";
    std::filesystem::create_symlink(ordner_.pfad() / "x.pdf", datei.parent_path() / "link.pdf");
    std::filesystem::create_directories(datei.parent_path() / "ordner.pdf");
    const tooling::DateiListe dateien{{"1", {"a.pdf", "sub/b.pdf", "../x.pdf", "link.pdf", "fehlt.pdf", "ordner.pdf"}},
                                      {"2", {"a.pdf"}}};
    const auto kopie = tooling::dokumentAufbewahren(importer_, datei, dateien);
    EXPECT_EQ(kopie.filename(), "dokument.xml");
    // Each copy lies in a folder of its own directly below aufbewahrung(), so the relative file
    // references in the XML still resolve there.
    EXPECT_EQ(kopie.parent_path().parent_path(), importer_.aufbewahrung());
    std::vector<std::string> kopiert;
    for (const auto& e : std::filesystem::recursive_directory_iterator(kopie.parent_path())) {
        if (!e.is_directory()) kopiert.push_back(e.path().lexically_relative(kopie.parent_path()).string());
    }
    // The directory iterator promises no order, so the names are sorted before the comparison.
    std::sort(kopiert.begin(), kopiert.end());
    EXPECT_EQ(kopiert, (std::vector<std::string>{"a.pdf", "dokument.xml", "sub/b.pdf"}));
}

// Four rows differ in one respect each: paragraph, host or source. The third host merely begins
// like the portal's name, so a prefix test without the closing slash would wrongly take it for the
// portal.
TEST_F(DokumentImportTest, PortalAttachmentsAndStoredParagraphs) {
    importer_.db().exec(
        "INSERT INTO norm_anlage (quelle, gesetz, paragraph, kennung, titel, mime, quell_url, sha256, daten) VALUES "
        "('', 'XYZ', '1', 'a', 't', 'application/pdf', 'https://www.gesetze-im-internet.de/xyz/xml.zip', '', X'25'),"
        "('', 'XYZ', '2', 'a', 't', 'application/pdf', 'https://www.gesetze-im-internet.de/xyz/xml.zip', '', X'25'),"
        "('', 'XYZ', '2', 'b', 't', 'application/pdf', 'https://www.gesetze-im-internet.de.example.org/', '', X'25'),"
        "('lby', 'XYZ', '2', 'a', 't', 'application/pdf', 'https://www.gesetze-im-internet.de/xyz/xml.zip', '', "
        "X'25')");
    tooling::portalAnlagenLoeschen(importer_, "XYZ", "2");
    EXPECT_EQ(anlagen("XYZ"), (std::vector<std::string>{"1/a", "2/b"}));
    // Without a paragraph the deletion covers the whole law, so "1/a" goes as well. The row of the
    // other host and the one of source lby remain.
    tooling::portalAnlagenLoeschen(importer_, "XYZ", std::nullopt);
    EXPECT_EQ(anlagen("XYZ"), (std::vector<std::string>{"2/b"}));
    EXPECT_EQ(zahl("SELECT count(*) FROM norm_anlage WHERE quelle = 'lby'"), 1);

    importieren("a", {{"XYZ"}, {}, "Erstes", {{"§ 1", "Eins."}, {"§ 2a", "Zwei a."}}});
    // The paragraphs come back without the section sign, "§ 2a" as "2a", and only for the source
    // asked for.
    EXPECT_EQ(tooling::gespeicherteParagraphen(importer_, "XYZ", ""), (std::set<std::string>{"1", "2a"}));
    EXPECT_TRUE(tooling::gespeicherteParagraphen(importer_, "XYZ", "lby").empty());
}
