/*
 * Checks how citations in German legal text become links. finde() runs finden() and turns each
 * reported range back into the cited words, so the table of cases can state words and targets
 * instead of offsets. The Verlinken tests compare the styled text that verlinken() returns, link
 * addresses included. The law and paragraph passed in stand for the norm on display: a bare
 * citation resolves against that law unless the text names another, and a citation of the norm
 * itself gives no link.
 */
#include "normtext/verweise.h"

#include "basis/text.h"

#include <gtest/gtest.h>

using namespace normtext;
using namespace normtext::Verweise;

namespace {

// A reference as the cited text and its target, for readable expectations.
struct Gefunden {
    std::string text;
    Ziel ziel;
    bool operator==(const Gefunden&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Gefunden; without it a failed comparison prints raw bytes.
void PrintTo(const Gefunden& g, std::ostream* os) {
    *os << "\"" << g.text << "\" -> " << url(g.ziel);
}

std::vector<Gefunden> finde(const std::string& text, std::string_view gesetz, std::string_view paragraph) {
    // Ranges are cut out through Positionen, not with substr: in "Über Maß: § 7 gilt." the § is
    // character 10 but byte 12 in UTF-8, so the case zaehltZeichen fails if finden() and this
    // lookup count differently.
    basis::Positionen pos(text);
    std::vector<Gefunden> out;
    for (const auto& v : finden(text, gesetz, "", paragraph)) {
        out.push_back({std::string(pos.teil(v.bereich.von, v.bereich.bis)), v.ziel});
    }
    return out;
}

struct VerweisFall {
    const char* name;
    std::string text;
    std::string gesetz;
    std::string paragraph;
    // Compared as a whole vector, so order and number matter too; an empty list demands that
    // nothing is linked.
    std::vector<Gefunden> erwartet;
};

class Finden : public testing::TestWithParam<VerweisFall> {};

TEST_P(Finden, LinksCitationsOfTheWording) {
    const auto& f = GetParam();
    EXPECT_EQ(finde(f.text, f.gesetz, f.paragraph), f.erwartet);
}

// These cases run as Faelle/Finden, while the plain TEST below is in the suite Finden, so the
// filter "Finden.*" leaves the table out. The case name becomes part of the test name and must be
// unique, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Finden,
    testing::Values(
        VerweisFall{"ohneGesetzDieGezeigteNorm", "Die Frist nach § 7 Abs. 2 gilt.", "XYZG", "5",
             {{"§ 7 Abs. 2", NormZiel{"XYZG", "", "7"}}}},
        VerweisFall{"nichtAufSichSelbst", "Wie in § 5 bestimmt.", "XYZG", "5", {}},
        VerweisFall{"andereNormGleicherNummer", "Wie in § 5 BGB bestimmt.", "XYZG", "5", {{"§ 5 BGB", ZitatZiel{"§ 5 BGB"}}}},
        VerweisFall{"artikelEinesAnderenGesetzes", "Nach Art. 3 GG gilt.", "BGB", "1", {{"Art. 3 GG", ZitatZiel{"Art. 3 GG"}}}},
        // The given law is compared folded; the target carries it as given.
        VerweisFall{"gleichesGesetzGefaltet", "Nach § 823 BGB haftet er.", "bgb", "1", {{"§ 823 BGB", NormZiel{"bgb", "", "823"}}}},
        // A bare citation takes the law the text names elsewhere.
        VerweisFall{"gesetzAusDemUebrigenText", "Nach § 7 Abs. 2 gilt Art. 3 GG.", "XYZG", "5",
             {{"§ 7 Abs. 2", ZitatZiel{"§ 7 GG"}}, {"Art. 3 GG", ZitatZiel{"Art. 3 GG"}}}},
        VerweisFall{"gesetzInWortenFolgt", "Nach § 3 des Gesetzes zur Statistik gilt.", "XYZG", "5", {}},
        VerweisFall{"absatzDerGezeigtenNorm", "Nach § 3 Satz 1 des Absatzes 2 gilt.", "XYZG", "5",
             {{"§ 3 Satz 1", NormZiel{"XYZG", "", "3"}}}},
        // A range gives records that share one place: only the first is linked.
        VerweisFall{"gleicheStelleEinmal", "Nach §§ 7 bis 9 gilt.", "XYZG", "5", {{"§§ 7 bis 9", NormZiel{"XYZG", "", "7"}}}},
        VerweisFall{"zaehltZeichen", "Über Maß: § 7 gilt.", "XYZG", "5", {{"§ 7", NormZiel{"XYZG", "", "7"}}}},
        VerweisFall{"ohneZitate", "Ein Satz ohne Verweis.", "XYZG", "5", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Finden, AnnexOfAnotherLawKeepsItsOwnLabel) {
    auto gefunden = finde("Die Werte der Anlage 1 StVO gelten.", "BGB", "1");
    // Stops the test here, since back() on an empty vector is undefined. Only the last match is
    // checked; earlier ones may exist.
    ASSERT_FALSE(gefunden.empty());
    EXPECT_EQ(gefunden.back().ziel, Ziel{ZitatZiel{"Anlage 1 StVO"}});
}

TEST(Verlinken, AddsLinksAndKeepsCharactersAndStyles) {
    Stil fett;
    fett.gewicht = Schriftgewicht::fett;
    StilText text("Über § 7 ", fett);
    // The bold run ends inside "§ 7 Abs. 2", so this one citation has to be linked across a change
    // of style.
    text.anhaengen("Abs. 2 hinaus gilt § 9.");
    StilText aus = verlinken(text, "XYZG", "lby", "5");
    EXPECT_EQ(aus.reinerText(), text.reinerText());

    const std::string sieben = "tessaluma-verweis://norm?gesetz=XYZG&quelle=lby&paragraph=7";
    const std::string neun = "tessaluma-verweis://norm?gesetz=XYZG&quelle=lby&paragraph=9";
    Stil fettVerlinkt = fett;
    fettVerlinkt.link = sieben;
    Stil verlinkt;
    verlinkt.link = sieben;
    Stil verlinktNeun;
    verlinktNeun.link = neun;
    // The citation comes back as two runs with the same address, one bold and one plain. The
    // subsection does not enter the address, which ends in paragraph=7.
    EXPECT_EQ(aus.laeufe(), (std::vector<Lauf>{{"Über ", fett},
                                               {"§ 7 ", fettVerlinkt},
                                               {"Abs. 2", verlinkt},
                                               {" hinaus gilt ", Stil{}},
                                               {"§ 9", verlinktNeun},
                                               {".", Stil{}}}));
}

TEST(Verlinken, TextWithoutCitationsComesBackUnchanged) {
    Stil kursiv;
    kursiv.betont = true;
    StilText text("Kein Verweis hier.", kursiv);
    EXPECT_EQ(verlinken(text, "BGB", "", "1"), text);
}

}  // namespace
