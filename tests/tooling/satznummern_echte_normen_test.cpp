/*
 * Runs the sentence numbering over statute documents from the test data instead of invented
 * sentences. normenLesen() parses an XML file and applies the text rules to each norm, so the
 * numbering sees the wording it would get when norms are stored. One test walks through all
 * documents and checks that each numbering can be undone from its stored proof and is not repeated
 * on a second run; the other pins the outcome for three known norms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "normtext/textregeln.h"
#include "testhilfe/testdaten.h"
#include "tooling/portal/gii_xml_parser.h"
#include "tooling/satznummern/satznummern.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling {
namespace {

std::filesystem::path gii() {
    return testhilfe::testdaten("gii");
}

struct Norm {
    std::string gesetz;
    std::string paragraph;
    std::string text;  // as the store step hands it to the numbering
};

// Reads in binary mode so that the bytes reach the parser unchanged. Invalid XML is only recorded
// as a failure, because a fatal assertion cannot be used in a function that returns a value; the
// norms found so far are still returned.
std::vector<Norm> normenLesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    GIIXMLParser parser(std::string(std::istreambuf_iterator<char>(ein), {}));
    const auto auswertung = parser.auswerten();
    EXPECT_TRUE(parser.xmlGueltig()) << datei;
    std::vector<Norm> normen;
    for (const auto& norm : auswertung.normen) {
        normen.push_back({parser.gesetzKurz(), norm.paragraph, normtext::Textregeln::angewandt(norm.inhalt)});
    }
    return normen;
}

std::vector<std::filesystem::path> dokumente() {
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(gii())) {
        if (eintrag.path().extension() == ".xml") dateien.push_back(eintrag.path());
    }
    // Directory iteration has no fixed order; sorting keeps the order of the test output the same
    // between runs.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

Norm gesuchteNorm(const std::string& datei, const std::string& paragraph) {
    for (auto& n : normenLesen(gii() / datei)) {
        if (n.paragraph == paragraph) return n;
    }
    // The empty norm returned after this lets the calling test run on, so its own expectations
    // fail as well.
    ADD_FAILURE() << paragraph << " fehlt in " << datei;
    return {};
}

Satznummern::Ergebnis nummeriert(const Norm& n) {
    return Satznummern::gesetzt(n.text, n.gesetz, "", n.paragraph);
}

TEST(SatznummernEchteNormen, ProofsGiveEveryTextBackAndNumberingAgainInsertsNothing) {
    const auto dateien = dokumente();
    ASSERT_EQ(dateien.size(), 9u);
    // Inside this test the name means the counter and hides the function above, so the loop calls
    // gesetzt() itself.
    std::size_t nummeriert = 0;
    for (const auto& datei : dateien) {
        for (const auto& norm : normenLesen(datei)) {
            SCOPED_TRACE(datei.filename().string() + " " + norm.paragraph);
            const auto ergebnis = Satznummern::gesetzt(norm.text, norm.gesetz, "", norm.paragraph);
            // The proof's constructor refuses a result without marks, so such norms are only
            // compared and then skipped.
            if (ergebnis.nummern == 0) {
                EXPECT_EQ(ergebnis.text, norm.text);
                continue;
            }
            ++nummeriert;
            const SatznummernBeleg beleg(norm.text, ergebnis);
            // Goes through both stored strings, so the removal below works from what a database
            // row would hold.
            const auto gelesen =
                SatznummernBeleg::lese(beleg.tabellenform(), Satznummern::tabellenform(ergebnis.absaetze));
            EXPECT_EQ(gelesen.entferne(ergebnis.text), norm.text);
            EXPECT_TRUE(Satznummern::belegt(norm.text, ergebnis.text));
            const auto nochmal = Satznummern::gesetzt(ergebnis.text, norm.gesetz, "", norm.paragraph);
            EXPECT_EQ(nochmal.nummern, 0);
            EXPECT_EQ(nochmal.text, ergebnis.text);
        }
    }
    // Guards against a parser or numbering that yields next to nothing, with which the loop would
    // pass without testing much.
    EXPECT_GT(nummeriert, 1000u);
}

TEST(SatznummernEchteNormen, KnownNormsAreNumberedWhereTheyHaveSeveralSentences) {
    const auto p823 = nummeriert(gesuchteNorm("bgb_BJNR001950896_2023-12-31.xml", "823"));
    // Paragraph (1) has a single sentence and stays unnumbered; the list counts from 0, so
    // paragraph (2) appears as 1.
    EXPECT_EQ(Satznummern::tabellenform(p823.absaetze), "1");
    EXPECT_NE(p823.text.find("\n(2) ¹Die gleiche Verpflichtung "), std::string::npos) << p823.text;
    EXPECT_NE(p823.text.find(" verstößt. ²Ist nach dem Inhalt "), std::string::npos) << p823.text;
    EXPECT_EQ(p823.text.find("(1) ¹"), std::string::npos) << p823.text;

    const auto art1 = nummeriert(gesuchteNorm("gg_BJNR000010949_2022-12-27.xml", "1"));
    EXPECT_EQ(Satznummern::tabellenform(art1.absaetze), "0");
    EXPECT_TRUE(art1.text.starts_with("(1) ¹Die Würde des Menschen ist unantastbar. ²Sie zu achten ")) << art1.text;

    const auto p1 = gesuchteNorm("bgb_BJNR001950896_2023-12-31.xml", "1");
    // With nothing to number, the result is the input text, empty lists and a count of 0.
    EXPECT_EQ(nummeriert(p1), (Satznummern::Ergebnis{p1.text, {}, 0, {}}));
}

}  // namespace
}  // namespace tooling
