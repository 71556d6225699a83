// The import driver on the real federal documents of the test data.
#include "library/digest_hex.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/temporaerer_ordner.h"
#include "tooling/import/dokument_import.h"
#include "tooling/portal/gii_xml_parser.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using testhilfe::giiDateien;
using testhilfe::giiOrdner;
using tooling::ImportErgebnis;

namespace {

// Ends in a slash because herkunft appends the folder name straight to it. The quell_url values
// expected in RealAttachments start with this text.
const std::string portalBasis = "https://www.gesetze-im-internet.de/";

// A document in a folder of its own comes with that folder's portal address; the loose files
// have no origin.
std::optional<std::string> herkunft(const std::filesystem::path& datei) {
    const auto ordner = datei.parent_path();
    if (ordner == giiOrdner()) return std::nullopt;
    // For a document in the folder gmbhg this gives the base followed by "gmbhg/xml.zip", the
    // origin the GmbHG attachment must show.
    return portalBasis + ordner.filename().string() + "/xml.zip";
}

// Paragraphs stored for a law under the empty source. A set is enough here, since the caller only
// asks whether a paragraph occurs; repeated rows collapse into one entry.
std::set<std::string> paragraphen(SQLite::Database& db, const std::string& gesetz) {
    SQLite::Statement abfrage(db, "SELECT paragraph FROM normen WHERE quelle = '' AND gesetz = ?");
    abfrage.bind(1, gesetz);
    std::set<std::string> out;
    while (abfrage.executeStep()) out.insert(abfrage.getColumn(0).getString());
    return out;
}

// Paragraphs as the parser reads them from the file, without going through a library. They have
// the form of the paragraph column, so they can be compared with paragraphen().
std::set<std::string> dokumentParagraphen(const std::string& datei) {
    std::ifstream in(giiOrdner() / datei, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    tooling::GIIXMLParser leser(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::set<std::string> out;
    for (const auto& norm : leser.auswerten().normen) out.insert(norm.paragraph);
    return out;
}

// The nine documents imported in path order into one fresh library, once for all tests here.
class NeunDokumente : public ::testing::Test {
protected:
    // The order of giiDateien() matters: the results depend on which documents the library already
    // holds. laufBeenden is not called between the imports, so all nine belong to one run.
    static void SetUpTestSuite() {
        ordner_ = new testhilfe::TemporaererOrdner();
        importer_ = new library::GesetzImporter(ordner_->datei("normen.sqlite3"));
        for (const auto& datei : giiDateien()) {
            // The key is the path below giiOrdner(), so a loose file is found by its bare name and
            // one in a folder by "folder/name".
            ergebnisse_->emplace(datei.lexically_relative(giiOrdner()).string(),
                                 tooling::importFromXML(*importer_, datei, herkunft(datei)));
        }
    }
    // The importer goes first because its database file lies in the temporary folder. The result
    // map is only emptied, as its owning pointer is const.
    static void TearDownTestSuite() {
        delete importer_;
        delete ordner_;
        ergebnisse_->clear();
    }

    static SQLite::Database& db() { return importer_->db(); }

    using Anlage = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
                              std::string>;
    // Returns the attachment columns without the bytes. The bytes are hashed again on the way and
    // compared with the stored sha256, so a caller that compares the hash also vouches for the
    // content.
    static std::vector<Anlage> anlagen(const std::string& gesetz) {
        SQLite::Statement abfrage(db(),
                                  "SELECT quelle, gesetz, paragraph, kennung, titel, mime, quell_url, sha256, daten "
                                  "FROM norm_anlage WHERE gesetz = ? ORDER BY paragraph, kennung");
        abfrage.bind(1, gesetz);
        std::vector<Anlage> out;
        while (abfrage.executeStep()) {
            const auto daten = abfrage.getColumn(8);
            // Built from pointer and length, because PDF and JPEG data may contain zero bytes that
            // would end a C string early.
            const std::string bytes(static_cast<const char*>(daten.getBlob()),
                                    static_cast<std::size_t>(daten.getBytes()));
            EXPECT_EQ(library::sha256Hex(bytes), abfrage.getColumn(7).getString());
            out.emplace_back(abfrage.getColumn(0).getString(), abfrage.getColumn(1).getString(),
                             abfrage.getColumn(2).getString(), abfrage.getColumn(3).getString(),
                             abfrage.getColumn(4).getString(), abfrage.getColumn(5).getString(),
                             abfrage.getColumn(6).getString(), abfrage.getColumn(7).getString());
        }
        return out;
    }

    static inline testhilfe::TemporaererOrdner* ordner_ = nullptr;
    static inline library::GesetzImporter* importer_ = nullptr;
    static inline const std::unique_ptr<std::map<std::string, ImportErgebnis>> ergebnisse_ =
        std::make_unique<std::map<std::string, ImportErgebnis>>();
};

}  // namespace

// Within one run the later BGB file only adds what the earlier one lacks: 110 norms here, against
// 2502 when it replaces the law in BgbNeuerLauf.
TEST_F(NeunDokumente, BgbComesFromBothFilesTheLaterOneAsAnAddition) {
    ASSERT_EQ(ergebnisse_->size(), 9u);
    const auto& bgb2019 = ergebnisse_->at("bgb_BJNR001950896_2019-05-27.xml");
    const auto& bgb2023 = ergebnisse_->at("bgb_BJNR001950896_2023-12-31.xml");
    EXPECT_EQ(bgb2019.gesetz, "BGB");
    EXPECT_EQ(std::tie(bgb2023.gesetz, bgb2023.normen, bgb2023.gliederung),
              std::make_tuple(std::string("BGB"), std::int64_t{110}, std::int64_t{399}));
    EXPECT_EQ(db().execAndGet("SELECT count(*) FROM normen WHERE gesetz = 'BGB'").getInt64(), bgb2019.normen + 110);
    std::set<std::string> gesetze;
    // Nine documents yield eight names, since both BGB files report the same law.
    for (const auto& [datei, ergebnis] : *ergebnisse_) gesetze.insert(ergebnis.gesetz);
    EXPECT_EQ(gesetze,
              (std::set<std::string>{"BDSG", "BGB", "GG", "StGB", "UWG", "18. BImSchV", "GmbHG", "Münz2EuroBek 2010"}));
}

TEST_F(NeunDokumente, RealAttachments) {
    EXPECT_EQ(anlagen("GmbHG"),
              (std::vector<Anlage>{{"", "GmbHG", "Anlage 1", "bgbl1_2021_j3364_0010.pdf", "Anlage 1 (zu § 2 Abs. 1a)",
                                    "application/pdf", "https://www.gesetze-im-internet.de/gmbhg/xml.zip",
                                    "37334a664f4e5262d91486a15625a735a11be7d068d6904b56648d65038cac8a"}}));
    const auto muenz = anlagen("Münz2EuroBek 2010");
    ASSERT_EQ(muenz.size(), 2u);
    // The rows come ordered by paragraph and kennung, so index 0 must be "Datei 1 von 2" and index
    // 1 "Datei 2 von 2".
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(std::get<4>(muenz[i]), "(XXXX) (Datei " + std::to_string(i + 1) + " von 2)");
        EXPECT_EQ(std::get<5>(muenz[i]), "image/jpeg");
        EXPECT_EQ(std::get<6>(muenz[i]), "https://www.gesetze-im-internet.de/m_nz2eurobek_2010/xml.zip");
    }
    EXPECT_TRUE(anlagen("18. BImSchV").empty());
}

// laufBeenden between the two imports is what turns the addition into a replacement: the law then
// counts as one from an earlier run.
TEST(BgbNeuerLauf, TheLaterVersionReplacesTheLaw) {
    testhilfe::TemporaererOrdner ordner;
    library::GesetzImporter importer(ordner.datei("normen.sqlite3"));
    tooling::importFromXML(importer, giiOrdner() / "bgb_BJNR001950896_2019-05-27.xml", std::nullopt);
    importer.laufBeenden();
    const auto ergebnis =
        tooling::importFromXML(importer, giiOrdner() / "bgb_BJNR001950896_2023-12-31.xml", std::nullopt);
    EXPECT_EQ(ergebnis.gesetz, "BGB");
    EXPECT_EQ(ergebnis.normen, 2502);
    EXPECT_EQ(importer.db().execAndGet("SELECT count(*) FROM normen WHERE gesetz = 'BGB'").getInt64(), 2502);

    // Paragraphs the 2019 file has and the 2023 file lacks. One of them left in the library would
    // show that old rows survived the replacement.
    const auto nur2019 = [] {
        const auto neu = dokumentParagraphen("bgb_BJNR001950896_2023-12-31.xml");
        std::set<std::string> out;
        for (const auto& p : dokumentParagraphen("bgb_BJNR001950896_2019-05-27.xml")) {
            if (!neu.contains(p)) out.insert(p);
        }
        return out;
    }();
    // Keeps the loop below meaningful; with an empty set it would pass whatever the library holds.
    EXPECT_EQ(nur2019.size(), 64u);
    for (const auto& p : paragraphen(importer.db(), "BGB")) EXPECT_FALSE(nur2019.contains(p)) << p;
    importer.laufBeenden();
}
