// The reader over the real federal documents of the shared test data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "basis/dateien.h"
#include "parsed_norm_ausgabe.h"
#include "testhilfe/testdaten.h"
#include "tooling/portal/gii_xml_parser.h"

namespace tooling {
namespace {

std::filesystem::path giiOrdner() {
    return testhilfe::testdaten("gii");
}

// Keeps the reader beside its result, because the tests ask it for names and Standangaben after
// the reading is done. Holding it by pointer lets the pair be returned without moving the reader
// itself.
struct GelesenesDokument {
    std::unique_ptr<GIIXMLParser> leser;
    GIIXMLParser::Auswertung ergebnis;
};

// A missing file is recorded as a failure and then read as empty text, so the caller goes on and
// its own checks fail as well. ASSERT_TRUE is no choice here, since it needs a function that
// returns void.
GelesenesDokument dokumentLesen(const std::string& datei) {
    auto inhalt = basis::dateiLesen(giiOrdner() / datei);
    EXPECT_TRUE(inhalt.has_value()) << datei;
    GelesenesDokument g{std::make_unique<GIIXMLParser>(inhalt.value_or("")), {}};
    g.ergebnis = g.leser->auswerten();
    return g;
}

std::size_t gruppen(const GIIXMLParser::Auswertung& a) {
    return static_cast<std::size_t>(std::count_if(a.gliederung.begin(), a.gliederung.end(),
                                                  [](const ParsedGliederung& e) { return e.art == "gruppe"; }));
}

// Gives the first norm with this key, or nullptr if there is none. The pointer leads into
// a.normen, so the Auswertung must outlive it and stay unchanged.
const ParsedNorm* norm(const GIIXMLParser::Auswertung& a, const std::string& paragraph) {
    auto it =
        std::find_if(a.normen.begin(), a.normen.end(), [&](const ParsedNorm& n) { return n.paragraph == paragraph; });
    return it == a.normen.end() ? nullptr : &*it;
}

// In each row gliederung is the sum of normen and gruppen, because a norm has one entry in the
// outline and the headings make up the rest. For the first row that is 2502 + 289 = 2791. Keep the
// sum right when a document is added or replaced.
struct Zahlen {
    std::string datei;
    std::string gesetzKurz;
    std::size_t normen;
    std::size_t gliederung;
    std::size_t gruppen;
};

TEST(GiiEchtdaten, JedesDokumentIstWohlgeformtUndErgibtSeineZahlen) {
    const Zahlen faelle[] = {
        {"bgb_BJNR001950896_2023-12-31.xml", "BGB", 2502, 2791, 289},
        {"bgb_BJNR001950896_2019-05-27.xml", "BGB", 2456, 2711, 255},
        {"gg_BJNR000010949_2022-12-27.xml", "GG", 200, 214, 14},
        {"stgb_BJNR001270871_2022-12-08.xml", "StGB", 543, 609, 66},
        {"bdsg_2018_BJNR209710017_2022-07-19.xml", "BDSG", 86, 111, 25},
        {"uwg_2004_BJNR141400004_2023-03-14.xml", "UWG", 30, 34, 4},
        {"bimschv_18/BJNR015880991.xml", "18. BImSchV", 12, 12, 0},
        {"gmbhg/BJNR004770892.xml", "GmbHG", 116, 123, 7},
        {"m_nz2eurobek_2010/BJNR197600010.xml", "Münz2EuroBek 2010", 2, 2, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        auto g = dokumentLesen(fall.datei);
        EXPECT_TRUE(g.leser->xmlGueltig());
        EXPECT_FALSE(g.leser->fehler().has_value());
        EXPECT_EQ(g.leser->gesetzKurz(), fall.gesetzKurz);
        EXPECT_EQ(g.ergebnis.normen.size(), fall.normen);
        EXPECT_EQ(g.ergebnis.gliederung.size(), fall.gliederung);
        EXPECT_EQ(gruppen(g.ergebnis), fall.gruppen);
    }
}

TEST(GiiEchtdaten, BgbStandangabenUndParagraph823) {
    auto g = dokumentLesen("bgb_BJNR001950896_2023-12-31.xml");
    // The reference leads into the reader, which g keeps alive until the end of the test.
    const auto& stand = g.leser->standangaben();
    // Stops the test here if the count is off, so that the two index accesses below cannot run
    // past the end.
    ASSERT_EQ(stand.size(), 7u);
    EXPECT_EQ(stand[0], (Standangabe{"Ausfertigung", "18.08.1896"}));
    EXPECT_EQ(stand[1], (Standangabe{"Fundstelle", "RGBl 1896, 195"}));
    EXPECT_EQ(g.leser->gesetzLang(), "Bürgerliches Gesetzbuch");

    const ParsedNorm* p823 = norm(g.ergebnis, "823");
    ASSERT_NE(p823, nullptr);
    EXPECT_EQ(p823->titel, "Schadensersatzpflicht");
    // The paragraph must hold exactly one line break: the first search finds it, and the second,
    // starting one place later, must find none. The two parts are then cut around the break, so
    // neither contains it, and each can be checked at its start and end without the full wording.
    const auto umbruch = p823->inhalt.find('\n');
    ASSERT_NE(umbruch, std::string::npos);
    EXPECT_EQ(p823->inhalt.find('\n', umbruch + 1), std::string::npos);
    const std::string erste = p823->inhalt.substr(0, umbruch);
    const std::string zweite = p823->inhalt.substr(umbruch + 1);
    EXPECT_TRUE(erste.starts_with("(1) Wer vorsätzlich")) << erste;
    EXPECT_TRUE(erste.ends_with("verpflichtet.")) << erste;
    EXPECT_TRUE(zweite.starts_with("(2) Die gleiche Verpflichtung")) << zweite;
    EXPECT_TRUE(zweite.ends_with("ein.")) << zweite;
}

TEST(GiiEchtdaten, KuerzelJeDokument) {
    auto gg = dokumentLesen("gg_BJNR000010949_2022-12-27.xml");
    EXPECT_EQ(gg.leser->alleJurabk(), std::vector<std::string>{"GG"});
    // With no amtabk in the document, the short name "GG" expected in the table above can come
    // only from the jurabk.
    EXPECT_TRUE(gg.leser->alleAmtabk().empty());
    auto bdsg = dokumentLesen("bdsg_2018_BJNR209710017_2022-07-19.xml");
    EXPECT_EQ(bdsg.leser->alleJurabk(), (std::vector<std::string>{"BDSG 2018", "BDSG"}));
}

TEST(GiiEchtdaten, GgArtikelEins) {
    auto g = dokumentLesen("gg_BJNR000010949_2022-12-27.xml");
    ASSERT_NE(norm(g.ergebnis, "1"), nullptr);
    auto eintrag = std::find_if(g.ergebnis.gliederung.begin(), g.ergebnis.gliederung.end(),
                                [](const ParsedGliederung& e) { return e.paragraph == "1"; });
    ASSERT_NE(eintrag, g.ergebnis.gliederung.end());
    // The key is the bare number "1", while the outline shows the label "Art. 1". Look up by
    // paragraph and display bezeichnung.
    EXPECT_EQ(eintrag->bezeichnung, "Art. 1");
}

TEST(GiiEchtdaten, AnlagendateienJeDokument) {
    auto gmbhg = dokumentLesen("gmbhg/BJNR004770892.xml");
    const ParsedNorm* anlage = norm(gmbhg.ergebnis, "Anlage 1");
    ASSERT_NE(anlage, nullptr);
    // An annex that consists of a file gets this fixed text as its content. The file name itself
    // is reported in dateien under the key of the norm.
    EXPECT_EQ(anlage->inhalt, "Anlage als PDF");
    EXPECT_EQ(gmbhg.ergebnis.dateien, (GIIXMLParser::Dateien{{"Anlage 1", {"bgbl1_2021_j3364_0010.pdf"}}}));

    auto muenz = dokumentLesen("m_nz2eurobek_2010/BJNR197600010.xml");
    ASSERT_EQ(muenz.ergebnis.normen.size(), 2u);
    // The heading "(XXXX)" is taken as a key as it stands. It must occur once among the two norms,
    // and both images are then listed under it in one entry, in order.
    const auto schluessel = std::count_if(muenz.ergebnis.normen.begin(), muenz.ergebnis.normen.end(),
                                          [](const ParsedNorm& n) { return n.paragraph == "(XXXX)"; });
    EXPECT_EQ(schluessel, 1);
    EXPECT_EQ(muenz.ergebnis.dateien,
              (GIIXMLParser::Dateien{{"(XXXX)", {"bgbl1_2010_j1976-1_0010.jpg", "bgbl1_2010_j1976-1_0020.jpg"}}}));

    auto bimschv = dokumentLesen("bimschv_18/BJNR015880991.xml");
    EXPECT_TRUE(bimschv.ergebnis.dateien.empty());
}

}  // namespace
}  // namespace tooling
