// `ZeduviRerivodoro bauen` over the real federal documents, in-process.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "basis/datum.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testdaten.h"
#include "testhilfe/treiberlauf.h"

namespace fs = std::filesystem;
using testhilfe::TemporaererOrdner;

namespace {

// The source documents for the runs. Tests that need fewer or damaged files change a copy made
// with kopieOhne and leave this folder as it is.
fs::path gii() {
    return testhilfe::testdaten("gii");
}
constexpr const char* portal = "https://www.gesetze-im-internet.de/";

using Lauf = testhilfe::Treiberlauf;

// Runs the command for federal law only and hands back its exit code and both outputs. The store
// folder need not exist yet. Eight threads are the default here, and `weitere` goes after the
// fixed arguments.
Lauf bauen(const fs::path& xml, const fs::path& bestand, const std::string& threads = "8",
           const std::vector<std::string>& weitere = {}) {
    std::vector<std::string> argumente{"bauen",   "--quellen", "bund",   "--xml",     xml.string(), "--bestand",
                                       bestand.string(), "--herkunft-basis", portal, "--threads", threads};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    return testhilfe::treiberStarten(argumente);
}

// Read in binary mode so that line ends are compared as they were written. A file that cannot be
// opened gives an empty string, not an error.
std::string dateiinhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

fs::path datenbank(const fs::path& bestand) {
    return bestand / "normen-bund.sqlite3";
}

// Every table's rows in rowid order; with `mitId` false the column `id` is left out.
std::map<std::string, std::vector<std::string>> tabellen(const fs::path& bestand, bool mitId) {
    // Opened read-only, so a run that wrote no database makes this throw instead of creating an
    // empty one that would compare as equal to another empty one.
    SQLite::Database db(datenbank(bestand).string(), SQLite::OPEN_READONLY);
    std::vector<std::string> namen;
    // SQLite's own tables, such as sqlite_sequence, are left out.
    SQLite::Statement liste(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    while (liste.executeStep()) namen.push_back(liste.getColumn(0).getString());
    std::map<std::string, std::vector<std::string>> inhalt;
    for (const auto& name : namen) {
        // Rowid order makes the order of writing part of the comparison, not just the set of rows.
        SQLite::Statement zeilen(db, "SELECT * FROM \"" + name + "\" ORDER BY rowid");
        while (zeilen.executeStep()) {
            std::string zeile;
            for (int i = 0; i < zeilen.getColumnCount(); ++i) {
                if (!mitId && std::string(zeilen.getColumnName(i)) == "id") continue;
                // The separator keeps column borders visible: without it, the values "a", "bc" and
                // "ab", "c" would give the same row.
                zeile += zeilen.getColumn(i).getString() + '\x1f';
            }
            // The entry is made with the first row, so a table without rows does not appear in the
            // map at all.
            inhalt[name].push_back(std::move(zeile));
        }
    }
    return inhalt;
}

// Takes the first column of each result row as text, so a count comes back as one string such as
// "3491", and a query without rows as an empty vector.
std::vector<std::string> spalte(const fs::path& bestand, const std::string& sql) {
    SQLite::Database db(datenbank(bestand).string(), SQLite::OPEN_READONLY);
    SQLite::Statement abfrage(db, sql);
    std::vector<std::string> werte;
    while (abfrage.executeStep()) werte.push_back(abfrage.getColumn(0).getString());
    return werte;
}

// The test data copied without the named files.
void kopieOhne(const fs::path& ziel, const std::set<std::string>& ohne) {
    // Copying a folder recursively creates the target itself, but the folder above it must exist.
    fs::copy(gii(), ziel, fs::copy_options::recursive);
    // Removing a name that is not there is no error, so a misspelled name would quietly leave its
    // document in the copy.
    for (const auto& name : ohne) fs::remove(ziel / name);
}

// One eight-thread run over the test data, shared by the tests that only read it.
class BauenGii : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder comes first, because bestand() takes its path from it and the run on the next
        // line already needs that path.
        ordner_ = new TemporaererOrdner;
        lauf_ = new Lauf(bauen(gii(), bestand()));
    }
    static void TearDownTestSuite() {
        delete lauf_;
        delete ordner_;
    }
    // Valid only between the suite's set-up and tear-down, while the folder exists. Tests may read
    // this store but must not build into it, since the others compare against it.
    static fs::path bestand() { return ordner_->pfad() / "bestand"; }
    // A copy of the built store, for tests that run again into it.
    static fs::path bestandKopie(const fs::path& ziel) {
        fs::create_directories(ziel);
        // Copies the database alone, not the list of skipped documents beside it. The copy fails
        // if the target already has a database, so each test gives a folder of its own.
        fs::copy_file(datenbank(bestand()), datenbank(ziel));
        return ziel;
    }
    // Pointers, so that the folder and the run are made when the suite starts and not while the
    // program loads, and are gone when the suite ends.
    static TemporaererOrdner* ordner_;
    static Lauf* lauf_;
};
TemporaererOrdner* BauenGii::ordner_ = nullptr;
Lauf* BauenGii::lauf_ = nullptr;

}  // namespace

TEST_F(BauenGii, BuildsTheEightLawsWithTheLatestBgbAndTheirAttachments) {
    // Stops here on failure, as every check below reads the store this run has written.
    ASSERT_EQ(lauf_->rueckgabe, 0) << lauf_->fehler;
    EXPECT_EQ(
        spalte(bestand(), "SELECT DISTINCT gesetz FROM normen WHERE quelle = '' ORDER BY gesetz"),
        (std::vector<std::string>{"18. BImSchV", "BDSG", "BGB", "GG", "GmbHG", "Münz2EuroBek 2010", "StGB", "UWG"}));
    EXPECT_EQ(spalte(bestand(), "SELECT COUNT(*) FROM normen"), std::vector<std::string>{"3491"});
    EXPECT_EQ(spalte(bestand(), "SELECT COUNT(*) FROM normen WHERE gesetz = 'BGB'"), std::vector<std::string>{"2502"});
    // § 1558 exists only in the 2019 version.
    EXPECT_EQ(spalte(bestand(), "SELECT COUNT(*) FROM normen WHERE gesetz = 'BGB' AND paragraph = '1558'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(
        spalte(bestand(), "SELECT gesetz || ' ' || kennung FROM norm_anlage ORDER BY gesetz, kennung"),
        (std::vector<std::string>{"GmbHG bgbl1_2021_j3364_0010.pdf", "Münz2EuroBek 2010 bgbl1_2010_j1976-1_0010.jpg",
                                  "Münz2EuroBek 2010 bgbl1_2010_j1976-1_0020.jpg"}));
    const fs::path liste = bestand() / "uebersprungen-bund.txt";
    EXPECT_NE(lauf_->fehler.find("Übersprungen: 1 Dokument — ältere Fassung eines Dokuments (Liste: " +
                                 liste.string() + ")\n"),
              std::string::npos)
        << lauf_->fehler;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the list begins with the older BGB file. What follows the opening bracket is left open.
    EXPECT_EQ(dateiinhalt(liste).rfind((gii() / "bgb_BJNR001950896_2019-05-27.xml").string() +
                                           " — ältere Fassung von BJNR001950896 (",
                                       0),
              0u)
        << dateiinhalt(liste);
    const auto zeilen = lauf_->zeilen();
    // The index size() - 2 below would wrap round to a huge number if there were fewer than two
    // lines.
    ASSERT_GE(zeilen.size(), 2u);
    // The same totals as in the database above: nothing was there before, so the norms written and
    // the norms in the store are both 3491.
    EXPECT_EQ(zeilen[zeilen.size() - 2],
              "Bundesrecht: 8 Dokumente gelesen, 1 übersprungen, 0 fehlgeschlagen, 3491 Normen geschrieben; im "
              "Bestand 8 Gesetze, 3491 Normen, 3 Anlagen");
    EXPECT_EQ(zeilen.back(), "Nächster Schritt:  ZeduviRerivodoro paket");
    // A first run has no earlier laws that could be missing, so nothing may be marked.
    EXPECT_TRUE(spalte(bestand(), "SELECT gesetz FROM gesetz_vorgemerkt").empty());
}

TEST_F(BauenGii, OneThreadGivesTheSameTablesAsEight) {
    TemporaererOrdner ordner;
    const Lauf einer = bauen(gii(), ordner.pfad() / "bestand", "1");
    ASSERT_EQ(einer.rueckgabe, 0) << einer.fehler;
    // The ids are compared too, so neither the numbering nor the order of the rows may depend on
    // which thread finishes first.
    EXPECT_EQ(tabellen(ordner.pfad() / "bestand", true), tabellen(bestand(), true));
}

TEST_F(BauenGii, RunningAgainChangesNoContentAndMarksNothing) {
    TemporaererOrdner ordner;
    const fs::path kopie = bestandKopie(ordner.pfad() / "bestand");
    const Lauf wieder = bauen(gii(), kopie);
    ASSERT_EQ(wieder.rueckgabe, 0) << wieder.fehler;
    // The ids are left out, so the second run may number its rows anew. Since the first store has
    // no marked laws, a mark set by the second run would show up here as an additional table.
    EXPECT_EQ(tabellen(kopie, false), tabellen(bestand(), false));
}

TEST_F(BauenGii, LawsMissingFromTheNextRunAreMarkedWithToday) {
    TemporaererOrdner ordner;
    const fs::path kopie = bestandKopie(ordner.pfad() / "bestand");
    // Three laws leave the input while the copied store still holds them, which is what the
    // reconciliation has to notice.
    kopieOhne(ordner.pfad() / "xml", {"gg_BJNR000010949_2022-12-27.xml", "stgb_BJNR001270871_2022-12-08.xml",
                                      "uwg_2004_BJNR141400004_2023-03-14.xml"});
    const Lauf lauf = bauen(ordner.pfad() / "xml", kopie);
    ASSERT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    const std::string heute = basis::heuteIso();
    EXPECT_EQ(spalte(kopie, "SELECT gesetz || ' ' || seit FROM gesetz_vorgemerkt ORDER BY gesetz"),
              (std::vector<std::string>{"GG " + heute, "StGB " + heute, "UWG " + heute}));
    // Marking is not deleting: all eight laws keep their norms, the three marked ones included.
    EXPECT_EQ(spalte(kopie, "SELECT COUNT(DISTINCT gesetz) FROM normen"), std::vector<std::string>{"8"});
}

TEST(Bauen, ADocumentCutInHalfIsNamedWithItsPositionAndStopsTheReconciliation) {
    TemporaererOrdner ordner;
    const fs::path xml = ordner.pfad() / "xml";
    // Both BGB versions are dropped, as this test needs only the other laws.
    kopieOhne(xml, {"bgb_BJNR001950896_2019-05-27.xml", "bgb_BJNR001950896_2023-12-31.xml"});
    const fs::path uwg = xml / "uwg_2004_BJNR141400004_2023-03-14.xml";
    // Half a file ends before its root element is closed, so the parser must fail and can say
    // where.
    fs::resize_file(uwg, fs::file_size(uwg) / 2);
    const Lauf lauf = bauen(xml, ordner.pfad() / "bestand");
    EXPECT_EQ(lauf.rueckgabe, 1);
    // The line and column numbers are not checked, only that both are given after the path of the
    // damaged file.
    EXPECT_NE(lauf.fehler.find("Fehlgeschlagen: " + uwg.string() + " — kein wohlgeformtes XML, Zeile "),
              std::string::npos)
        << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(", Spalte "), std::string::npos);
    EXPECT_NE(lauf.fehler.find("Kein Abgleich verschwundener Gesetze"), std::string::npos);
    // The failure costs only its own document: of the eight laws, BGB was not in the input and UWG
    // could not be read, and the other six are stored.
    EXPECT_EQ(spalte(ordner.pfad() / "bestand", "SELECT DISTINCT gesetz FROM normen ORDER BY gesetz"),
              (std::vector<std::string>{"18. BImSchV", "BDSG", "GG", "GmbHG", "Münz2EuroBek 2010", "StGB"}));
}

TEST(Bauen, ADocumentWhoseNormsAreAllEmptyIsNamedAsSkipped) {
    TemporaererOrdner ordner;
    const fs::path xml = ordner.pfad() / "xml";
    fs::create_directories(xml);
    // Builds a document of two norms: the first is the law's head with its long name and no text,
    // the second is § 1 with the given text.
    const auto dokument = [](const std::string& kuerzel, const std::string& text) {
        const std::string kopf = "<metadaten><jurabk>" + kuerzel + "</jurabk>";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dokumente><norm>" + kopf +
               "<langue>Gesetz " + kuerzel + "</langue></metadaten></norm><norm>" + kopf +
               "<enbez>§ 1</enbez></metadaten><textdaten><text format=\"XML\"><Content><P>" + text +
               "</P></Content></text></textdaten></norm></dokumente>\n";
    };
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the run reads it.
    std::ofstream(xml / "abc.xml", std::ios::binary) << dokument("ABC", "Eins.");
    // One paragraph holds just a blank and the next document's holds nothing at all; both must
    // count as having no text.
    std::ofstream(xml / "leer.xml", std::ios::binary) << dokument("XYZ", " ");
    std::ofstream(xml / "leer2.xml", std::ios::binary) << dokument("XY", "");
    const fs::path bestand = ordner.pfad() / "bestand";
    const fs::path liste = bestand / "uebersprungen-bund.txt";
    // The message for a single document. It must be missing from the default run and present in
    // the one with --ausfuehrlich.
    const std::string einzeln = "Übersprungen: " + (xml / "leer.xml").string() + " — keine Norm mit Text\n";

    // By default one line per reason, and the documents in the list.
    const Lauf lauf = bauen(xml, bestand);
    EXPECT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Übersprungen: 2 Dokumente — keine Norm mit Text (Liste: " + liste.string() + ")\n"),
              std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(lauf.fehler.find(einzeln), std::string::npos) << lauf.fehler;
    // The whole list is compared, so the order is fixed as well: leer.xml before leer2.xml.
    EXPECT_EQ(dateiinhalt(liste), (xml / "leer.xml").string() + " — keine Norm mit Text\n" +
                                      (xml / "leer2.xml").string() + " — keine Norm mit Text\n");
    // The two skipped documents also count as read, hence 3 and 2. Only § 1 of ABC is written; the
    // head without text is not a norm of its own.
    EXPECT_NE(lauf.aus.find("Bundesrecht: 3 Dokumente gelesen, 2 übersprungen, 0 fehlgeschlagen, 1 Normen geschrieben"),
              std::string::npos)
        << lauf.aus;
    EXPECT_EQ(spalte(bestand, "SELECT DISTINCT gesetz FROM normen"), std::vector<std::string>{"ABC"});

    // Asked for, each one as it comes.
    const Lauf ausfuehrlich = bauen(xml, bestand, "8", {"--ausfuehrlich"});
    EXPECT_EQ(ausfuehrlich.rueckgabe, 0) << ausfuehrlich.fehler;
    EXPECT_NE(ausfuehrlich.fehler.find(einzeln), std::string::npos) << ausfuehrlich.fehler;

    // A run that skips nothing leaves no list of an earlier one.
    fs::remove(xml / "leer.xml");
    // Only abc.xml is left now, so the run has nothing to skip, and the list that the earlier runs
    // wrote into the same store must go.
    fs::remove(xml / "leer2.xml");
    EXPECT_EQ(bauen(xml, bestand).rueckgabe, 0);
    EXPECT_FALSE(fs::exists(liste));
}

TEST(Bauen, AnEmptyFolderGivesNoResult) {
    TemporaererOrdner ordner;
    fs::create_directories(ordner.pfad() / "xml");
    const Lauf lauf = bauen(ordner.pfad() / "xml", ordner.pfad() / "bestand");
    // No failed document is reported, yet the exit code is 1, so a script that calls the command
    // does not go on to pack.
    EXPECT_EQ(lauf.rueckgabe, 1);
    const auto zeilen = lauf.zeilen();
    // The complete output is compared, so the usual hint to pack next must not appear; the advice
    // to fetch the source again takes its place.
    EXPECT_EQ(zeilen,
              (std::vector<std::string>{
                  "Bundesrecht: 0 Dokumente gelesen, 0 übersprungen, 0 fehlgeschlagen, 0 Normen geschrieben; im "
                  "Bestand 0 Gesetze, 0 Normen, 0 Anlagen",
                  "Ohne Ergebnis: Bundesrecht",
                  "Ihr Bestand ist der alte — nicht packen. Erst nachholen:",
                  "  ZeduviRerivodoro bauen --quellen bund",
              }));
}
