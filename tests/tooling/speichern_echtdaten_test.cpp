// The store step over the real federal documents of the shared test data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "basis/dateien.h"
#include "bestand.h"
#include "normtext/fussnoten.h"
#include "normtext/textregeln.h"
#include "testhilfe/testdaten.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/import/gliederungsreste.h"
#include "tooling/import/speichern.h"
#include "tooling/portal/gii_xml_parser.h"

using namespace tooling;

namespace {

// What the parser yields for one document, in the form the store step takes. The test builds both
// the store call and the expected read-back from the same `Dokument`, so the two cannot start from
// different input.
struct Dokument {
    std::string gesetzKurz;
    GIIXMLParser::Auswertung auswertung;
    std::vector<Standangabe> stand;
    std::vector<library::FussnotenEintrag> fussnoten;
};

// A document that cannot be read records a failure and goes on with an empty text. `value_or`
// keeps the empty optional from being dereferenced, and the caller's counts then fail as well.
Dokument lesen(const std::string& datei) {
    const auto inhalt = basis::dateiLesen(testhilfe::testdaten("gii") / datei);
    EXPECT_TRUE(inhalt.has_value()) << datei;
    GIIXMLParser leser(inhalt.value_or(""));
    Dokument dokument;
    dokument.auswertung = leser.auswerten();
    dokument.gesetzKurz = leser.gesetzKurz();
    dokument.stand = leser.standangaben();
    dokument.fussnoten = normtext::Fussnoten::zuordnen(leser.fussnoten());
    return dokument;
}

// Stores with an empty source and `anhaengen` false, so the document counts as the whole law and
// replaces what is stored under its name. Returns the number of norms that `store` reports.
std::int64_t speichern(library::GesetzImporter& importer, const Dokument& d) {
    return store(importer, d.auswertung.normen, d.gesetzKurz, "", d.auswertung.gliederung, false, d.stand, d.fussnoten);
}

// Every table the store step writes, without the ids the database assigns.
std::vector<std::string> inhalt(SQLite::Database& db) {
    std::vector<std::string> alles;
    for (const char* sql : {
             "SELECT gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle FROM normen ORDER BY id",
             "SELECT * FROM satzzaehlung_berechnet ORDER BY quelle, gesetz, paragraph",
             "SELECT gesetz, quelle, reihenfolge, stufe, art, kennzahl, bez, titel, bezeichnung, paragraph "
             "FROM gliederung ORDER BY id",
             "SELECT * FROM norm_fussnote ORDER BY rowid",
             "SELECT * FROM gesetz_stand ORDER BY rowid",
         }) {
        // The ids set the order but are not selected. A second store may therefore assign new ids,
        // while a changed order of the rows still shows as a difference.
        const auto zeilen = zeilenLesen(db, sql);
        alles.insert(alles.end(), zeilen.begin(), zeilen.end());
    }
    return alles;
}

}  // namespace

TEST(SpeichernEchtdaten, EveryDocumentWritesItsNormsAndReadsBackAsTheStoreStepSawIt) {
    struct Fall {
        std::string datei;
        std::int64_t normen;
    };
    // The 2019 BGB first: the 2023 one is then stored over it.
    const std::vector<Fall> faelle = {
        {"bgb_BJNR001950896_2019-05-27.xml", 2456},     {"bgb_BJNR001950896_2023-12-31.xml", 2502},
        {"gg_BJNR000010949_2022-12-27.xml", 200},       {"stgb_BJNR001270871_2022-12-08.xml", 543},
        {"bdsg_2018_BJNR209710017_2022-07-19.xml", 86}, {"uwg_2004_BJNR141400004_2023-03-14.xml", 30},
        {"bimschv_18/BJNR015880991.xml", 12},           {"gmbhg/BJNR004770892.xml", 116},
        {"m_nz2eurobek_2010/BJNR197600010.xml", 2},
    };
    // One library takes all the documents in turn, so each law is stored beside the ones before
    // it.
    library::GesetzImporter importer(":memory:");
    std::set<std::string> paragraphen2019;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const auto dokument = lesen(fall.datei);
        // Only the first file name contains "2019". The set drops repeated paragraph names, so it
        // later yields distinct paragraphs, not rows.
        if (fall.datei.find("2019") != std::string::npos) {
            for (const auto& norm : dokument.auswertung.normen) paragraphen2019.insert(norm.paragraph);
        }
        EXPECT_EQ(speichern(importer, dokument), fall.normen);

        // Read back: every text as the store step worked on it, byte for byte.
        ImportPraefix erwartet;
        for (const auto& norm : dokument.auswertung.normen) {
            // The heading is cut from the parsed text first, and the text rules then work on the
            // result. Sentence numbers are left out here on purpose: `importPraefix` has to return
            // the texts without those the store step added.
            ParsedNorm bearbeitet = norm;
            bearbeitet.inhalt = normtext::Textregeln::angewandt(
                Gliederungsreste::ohneNachgestellteUeberschrift(norm.inhalt, norm.paragraph, norm.titel));
            erwartet.normen.push_back(std::move(bearbeitet));
        }
        // The store step does not write status lines without a kind, so they cannot come back
        // either.
        for (const auto& angabe : dokument.stand) {
            if (!angabe.typ.empty()) erwartet.stand.push_back(angabe);
        }
        erwartet.fussnoten = dokument.fussnoten;
        const auto gelesen = importPraefix(importer, dokument.gesetzKurz, "");
        // The loop below indexes both vectors with the same `i`, so different lengths have to end
        // the test here.
        ASSERT_EQ(gelesen.normen.size(), erwartet.normen.size());
        for (std::size_t i = 0; i < erwartet.normen.size(); ++i) {
            EXPECT_EQ(gelesen.normen[i], erwartet.normen[i]) << erwartet.normen[i].paragraph;
        }
        EXPECT_EQ(gelesen.stand, erwartet.stand);
        EXPECT_EQ(gelesen.fussnoten, erwartet.fussnoten);
    }

    // The 2023 BGB replaced the 2019 one: nothing of the paragraphs it no longer has, and no proof
    // without its norm.
    SQLite::Database& db = importer.db();
    // The count is that of the 2023 document alone; had the 2019 rows stayed, it would be 2456 +
    // 2502 = 4958.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM normen WHERE gesetz = 'BGB'").getInt64(), 2502);
    std::set<std::string> paragraphen2023;
    for (const auto& zeile : zeilenLesen(db, "SELECT paragraph FROM normen WHERE gesetz = 'BGB'")) {
        paragraphen2023.insert(zeile);
    }
    std::vector<std::string> nur2019;
    for (const auto& paragraph : paragraphen2019) {
        if (!paragraphen2023.contains(paragraph)) nur2019.push_back(paragraph);
    }
    // Paragraph names found only in the 2019 document. The exact number shows that the two
    // versions really differ, so the replacement had something to remove.
    EXPECT_EQ(nur2019.size(), 64u);
    EXPECT_NE(std::find(nur2019.begin(), nur2019.end(), "1558"), nur2019.end());
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM satzzaehlung_berechnet s WHERE NOT EXISTS (SELECT 1 FROM normen n "
                            "WHERE n.quelle = s.quelle AND n.gesetz = s.gesetz AND n.paragraph = s.paragraph)")
                  .getInt64(),
              0);
    // Without this check the zero above would also hold for an empty table of proofs.
    EXPECT_GT(db.execAndGet("SELECT count(*) FROM satzzaehlung_berechnet WHERE gesetz = 'BGB'").getInt64(), 0);
}

TEST(SpeichernEchtdaten, StoringTheSameLawTwiceLeavesTheSameContent) {
    library::GesetzImporter importer(":memory:");
    const auto bgb = lesen("bgb_BJNR001950896_2023-12-31.xml");
    speichern(importer, bgb);
    // Taken between the two calls, so the second store has to replace a law that is already
    // numbered and end with the same rows.
    const auto einmal = inhalt(importer.db());
    speichern(importer, bgb);
    EXPECT_EQ(inhalt(importer.db()), einmal);
}
