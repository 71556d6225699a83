// The reader over the real federal documents of the shared test data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "basis/dateien.h"
#include "tooling/gii_xml_parser.h"

namespace tooling {
namespace {

const std::filesystem::path giiOrdner = std::filesystem::path(TESSALUMA_TESTDATEN) / "gii";

struct Gelesen {
    std::unique_ptr<GIIXMLParser> leser;
    GIIXMLParser::Auswertung ergebnis;
};

Gelesen lesen(const std::string& datei) {
    auto inhalt = basis::dateiLesen(giiOrdner / datei);
    EXPECT_TRUE(inhalt.has_value()) << datei;
    Gelesen g{std::make_unique<GIIXMLParser>(inhalt.value_or("")), {}};
    g.ergebnis = g.leser->auswerten();
    return g;
}

std::size_t gruppen(const GIIXMLParser::Auswertung& a) {
    return static_cast<std::size_t>(std::count_if(a.gliederung.begin(), a.gliederung.end(),
                                                  [](const ParsedGliederung& e) { return e.art == "gruppe"; }));
}

[[maybe_unused]] const ParsedNorm* norm(const GIIXMLParser::Auswertung& a, const std::string& paragraph) {
    auto it =
        std::find_if(a.normen.begin(), a.normen.end(), [&](const ParsedNorm& n) { return n.paragraph == paragraph; });
    return it == a.normen.end() ? nullptr : &*it;
}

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
        auto g = lesen(fall.datei);
        EXPECT_TRUE(g.leser->xmlGueltig());
        EXPECT_FALSE(g.leser->fehler().has_value());
        EXPECT_EQ(g.leser->gesetzKurz(), fall.gesetzKurz);
        EXPECT_EQ(g.ergebnis.normen.size(), fall.normen);
        EXPECT_EQ(g.ergebnis.gliederung.size(), fall.gliederung);
        EXPECT_EQ(gruppen(g.ergebnis), fall.gruppen);
    }
}

}  // namespace
}  // namespace tooling
