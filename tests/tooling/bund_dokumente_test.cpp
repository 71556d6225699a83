/*
 * Checks how the XML documents of a folder tree are chosen for import. dokumentkopfLesen takes the
 * document number and build date from the root element, and bundDokumenteWaehlen uses them to keep
 * one file per number, listing the others as skipped with a reason. The chosen files come in path
 * order, and those in subfolders get an origin address when a base address is given. The first
 * test uses the stored sample files, the second one writes its own edge cases.
 */
#include "tooling/portal/bund_dokumente.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datei_schreiben.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testdaten.h"

namespace fs = std::filesystem;
using testhilfe::TemporaererOrdner;

namespace {

fs::path gii() {
    return testhilfe::testdaten("gii");
}

// The smallest document with both root attributes that the choice compares.
std::string dokument(const std::string& doknr, const std::string& builddate) {
    return "<?xml version=\"1.0\"?><dokumente builddate=\"" + builddate + "\" doknr=\"" + doknr +
           "\"><norm/></dokumente>";
}

}  // namespace

TEST(BundDokumente, TheLatestVersionOfADocumentIsReadAndSubFoldersGiveTheOrigin) {
    const auto auswahl = tooling::bundDokumenteWaehlen(gii(), "https://www.gesetze-im-internet.de/");
    std::vector<std::string> gelesen;
    // Path and origin go into one string, with "-" for no origin, so a single comparison covers
    // choice, order and address.
    for (const auto& dokument : auswahl.lesen)
        gelesen.push_back(dokument.pfad.lexically_relative(gii()).string() + " " + dokument.herkunft.value_or("-"));
    EXPECT_EQ(gelesen, (std::vector<std::string>{
                           "bdsg_2018_BJNR209710017_2022-07-19.xml -",
                           "bgb_BJNR001950896_2023-12-31.xml -",
                           "bimschv_18/BJNR015880991.xml https://www.gesetze-im-internet.de/bimschv_18/xml.zip",
                           "gg_BJNR000010949_2022-12-27.xml -",
                           "gmbhg/BJNR004770892.xml https://www.gesetze-im-internet.de/gmbhg/xml.zip",
                           "m_nz2eurobek_2010/BJNR197600010.xml "
                           "https://www.gesetze-im-internet.de/m_nz2eurobek_2010/xml.zip",
                           "stgb_BJNR001270871_2022-12-08.xml -",
                           "uwg_2004_BJNR141400004_2023-03-14.xml -",
                       }));
    // BJNR001950896 is there twice, with the dates 2019-05-27 and 2023-12-31. The older file is
    // skipped, and the reason names the shared number.
    ASSERT_EQ(auswahl.uebersprungen.size(), 1u);
    EXPECT_EQ(auswahl.uebersprungen[0].first, gii() / "bgb_BJNR001950896_2019-05-27.xml");
    EXPECT_NE(auswahl.uebersprungen[0].second.find("BJNR001950896"), std::string::npos);

    // Without a base address not even the files in subfolders get an origin.
    for (const auto& dokument : tooling::bundDokumenteWaehlen(gii(), std::nullopt).lesen)
        EXPECT_FALSE(dokument.herkunft) << dokument.pfad;
}

TEST(BundDokumente, DocumentsWithoutAReadableRootAreReadAsTheyAreAndTiesKeepTheFirst) {
    TemporaererOrdner ordner;
    const fs::path& o = ordner.pfad();
    schreiben(o / "b.xml", dokument("X1", "20200101000000"));
    // Same number and same date as b.xml. This file is written second but still wins, because the
    // tie goes to the first in path order.
    schreiben(o / "a.xml", dokument("X1", "20200101000000"));
    // This file and the next two offer no document number to compare, so none of them can push out
    // another and all three stay in the list.
    schreiben(o / "kaputt.xml", "<?xml version=\"1.0\"?><dokum");
    schreiben(o / "ohne.xml", "<dokumente><norm/></dokumente>");
    schreiben(o / "leer.xml", "");
    // A proper document with the wrong ending, which must appear in neither list.
    schreiben(o / "text.txt", dokument("X2", "1"));
    schreiben(o / "Ä ö/z.xml", dokument("X3", "1"));

    EXPECT_FALSE(tooling::dokumentkopfLesen(o / "kaputt.xml"));
    EXPECT_FALSE(tooling::dokumentkopfLesen(o / "fehlt.xml"));
    const auto kopf = tooling::dokumentkopfLesen(o / "b.xml");
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->doknr, "X1");
    EXPECT_EQ(kopf->builddate, "20200101000000");

    const auto auswahl = tooling::bundDokumenteWaehlen(o, "https://example.org/");
    std::vector<std::string> gelesen;
    for (const auto& d : auswahl.lesen) gelesen.push_back(d.pfad.lexically_relative(o).string());
    EXPECT_EQ(gelesen, (std::vector<std::string>{"a.xml", "kaputt.xml", "leer.xml", "ohne.xml", "Ä ö/z.xml"}));
    // The folder name is percent-encoded byte by byte from UTF-8: Ä becomes %C3%84, the space %20
    // and ö %C3%B6. The entry is last because its first byte sorts after the ASCII letters.
    EXPECT_EQ(auswahl.lesen.back().herkunft, "https://example.org/%C3%84%20%C3%B6/xml.zip");
    ASSERT_EQ(auswahl.uebersprungen.size(), 1u);
    EXPECT_EQ(auswahl.uebersprungen[0].first, o / "b.xml");
}
