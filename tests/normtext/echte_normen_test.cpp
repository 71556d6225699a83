// The text analysis over the real wording of the federal portal's export: every norm is split
// without a fault, and a sample of norms, counted by hand, comes out as counted.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "basis/text.h"
#include "normtext/absatz_extractor.h"
#include "normtext/absatz_hervorhebung.h"
#include "normtext/absatzgliederung.h"
#include "normtext/satzzaehlung.h"
#include "normtext/unterabsaetze.h"
#include "testhilfe/gii_normen.h"

using namespace normtext;

namespace {

// Ranges that follow one another in order inside a text of `laenge` characters.
void pruefeGeordnet(const std::vector<Zeichenbereich>& bereiche, std::size_t laenge, const std::string& wo) {
    std::size_t vorher = 0;
    for (auto b : bereiche) {
        ASSERT_LE(vorher, b.von) << wo;
        ASSERT_LE(b.von, b.bis) << wo;
        vorher = b.bis;
    }
    ASSERT_LE(vorher, laenge) << wo;
}

void pruefeNorm(const testhilfe::GiiNorm& norm) {
    const std::string wo = norm.datei + " " + norm.doknr + " " + norm.enbez;
    auto zeichen = basis::zeichenListe(norm.text);

    auto auszug = AbsatzExtractor::extract(norm.text, std::vector<std::string>{"2"});
    auto alle = AbsatzExtractor::absaetze(norm.text);
    ASSERT_EQ(auszug.hervorgehoben.size() + auszug.others.size(), alle.size()) << wo;
    ASSERT_EQ(auszug.hasAbsaetze, !alle.empty()) << wo;

    auto zeilen = Absatzgliederung::gliedern(zeichen);
    ASSERT_EQ(Unterabsaetze::fortsetzungszeilen(zeichen, zeilen).size(), zeilen.size()) << wo;
    for (const auto& z : zeilen) {
        if (z.marke) {
            ASSERT_LE(z.marke->bis, z.rumpf.von) << wo;
        }
        ASSERT_LE(z.rumpf.bis, zeichen.size()) << wo;
    }

    auto saetze = Satzzaehlung::saetze(zeichen);
    pruefeGeordnet(saetze, zeichen.size(), wo);
    if (!saetze.empty()) {
        ASSERT_EQ(saetze.front().von, 0u) << wo;
        ASSERT_EQ(saetze.back().bis, zeichen.size()) << wo;
    }

    auto teile = Unterabsaetze::bereiche(zeichen);
    ASSERT_FALSE(teile.empty()) << wo;
    ASSERT_EQ(teile.front().von, 0u) << wo;
    ASSERT_EQ(teile.back().bis, zeichen.size()) << wo;
    for (std::size_t k = 1; k < teile.size(); ++k) ASSERT_EQ(teile[k - 1].bis, teile[k].von) << wo;

    for (const auto& absatz : alle) {
        auto laenge = basis::zeichenAnzahl(absatz.text);
        // a sentence and a number (list lines or the term list), a sub-paragraph and a letter (labels)
        for (auto zitiert : {AbsatzHervorhebung::Zitatteile{.satz = 2, .nummer = 1},
                             AbsatzHervorhebung::Zitatteile{.buchstabe = "b", .unterabsatz = 1}}) {
            if (auto b = AbsatzHervorhebung::bereich(absatz.text, zitiert)) {
                ASSERT_LE(b->von, b->bis) << wo;
                ASSERT_LE(b->bis, laenge) << wo;
            }
        }
    }
}

}  // namespace

TEST(EchteNormen, EveryNormOfTheExportIsAnalysedWithoutFault) {
    auto dateien = testhilfe::giiDateien();
    ASSERT_FALSE(dateien.empty());
    std::size_t normen = 0;
    for (const auto& datei : dateien) {
        for (const auto& norm : testhilfe::giiNormenLesen(datei)) {
            ASSERT_NO_FATAL_FAILURE(pruefeNorm(norm));
            ++normen;
        }
    }
    EXPECT_EQ(normen, 6717u);  // the norms the test data's README lists
}

namespace {

struct Stichprobe {
    const char* datei;
    const char* enbez;
    std::vector<std::string> absaetze;  // designations of the numbered paragraphs
    std::vector<std::size_t> saetze;    // sentences per paragraph; of the whole text without paragraphs
    std::vector<int> ebenen;            // levels of the list items of the whole text
};

std::string name(const testing::TestParamInfo<Stichprobe>& info) {
    std::string n = std::string(info.param.datei).substr(0, 4) + "_" + info.param.enbez;
    for (auto& c : n) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return n;
}

class Stichproben : public testing::TestWithParam<Stichprobe> {};

}  // namespace

TEST_P(Stichproben, CountAsCountedByHand) {
    const auto& p = GetParam();
    auto norm = testhilfe::giiNorm(p.datei, p.enbez);

    std::vector<std::string> bezeichnungen;
    std::vector<std::size_t> saetze;
    for (const auto& absatz : AbsatzExtractor::absaetze(norm.text)) {
        bezeichnungen.push_back(absatz.bezeichnung);
        saetze.push_back(Satzzaehlung::saetze(absatz.text).size());
    }
    if (bezeichnungen.empty()) saetze.push_back(Satzzaehlung::saetze(norm.text).size());
    EXPECT_EQ(bezeichnungen, p.absaetze);
    EXPECT_EQ(saetze, p.saetze);

    std::vector<int> ebenen;
    for (const auto& z : Absatzgliederung::gliedern(norm.text)) {
        if (z.art.fall == Absatzgliederung::Art::Fall::punkt) ebenen.push_back(z.art.ebene);
    }
    EXPECT_EQ(ebenen, p.ebenen);
}

INSTANTIATE_TEST_SUITE_P(
    Normen, Stichproben,
    testing::Values(
        Stichprobe{"uwg_2004_BJNR141400004_2023-03-14.xml", "§ 1", {"1", "2"}, {2, 1}, {}},
        Stichprobe{
            "uwg_2004_BJNR141400004_2023-03-14.xml", "§ 2", {"1", "2"}, {1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // "des 18. Lebensjahres": an ordinal, no sentence end
        Stichprobe{"bgb_BJNR001950896_2023-12-31.xml", "§ 2", {}, {1}, {}},
        Stichprobe{"bgb_BJNR001950896_2023-12-31.xml", "§ 823", {"1", "2"}, {1, 2}, {}},
        Stichprobe{"bgb_BJNR001950896_2023-12-31.xml", "§ 187", {"1", "2"}, {1, 2}, {}},
        // numbers with letters ("1a."), letters and doubled letters below them
        Stichprobe{"bgb_BJNR001950896_2023-12-31.xml", "§ 308", {}, {1}, {1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1,
                                                                          2, 2, 1, 2, 2, 1, 2, 2, 3, 3}},
        // "(§ 68 Abs. 1)." and "§ 243 Abs. 2 sowie": no sentence ends
        Stichprobe{"stgb_BJNR001270871_2022-12-08.xml",
                   "§ 263",
                   {"1", "2", "3", "4", "5", "6", "7"},
                   {1, 1, 2, 1, 1, 1, 1},
                   {1, 1, 1, 1, 1}},
        Stichprobe{"stgb_BJNR001270871_2022-12-08.xml", "§ 211", {"1", "2"}, {1, 1}, {}},
        Stichprobe{"gg_BJNR000010949_2022-12-27.xml", "Art 16a", {"1", "2", "3", "4", "5"}, {1, 3, 2, 2, 1}, {}},
        Stichprobe{"gmbhg/BJNR004770892.xml", "§ 5a", {"1", "2", "3", "4", "5"}, {1, 2, 2, 1, 1}, {1, 1, 1}},
        // a full stop inside an item line ends no sentence, even before a capital
        Stichprobe{"bdsg_2018_BJNR209710017_2022-07-19.xml",
                   "§ 4",
                   {"1", "2", "3", "4", "5"},
                   {1, 1, 3, 2, 1},
                   {1, 1, 1, 1, 1}}),
    name);
