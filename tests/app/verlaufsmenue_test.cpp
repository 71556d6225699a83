#include "app/verlaufsmenue.h"

#include <gtest/gtest.h>

#include "basis/vorgaben.h"
#include "basis/zeichengrenzen.h"

namespace app {
namespace {

using Eintrag = library::Verlauf::Eintrag;

basis::Zeitpunkt um(int sekunden) { return basis::Zeitpunkt{} + std::chrono::seconds(1'800'000'000 + sekunden); }

Eintrag eintrag(std::string gesetz, int zeit, std::string quelle = "") {
    Eintrag e;
    e.gesetz = std::move(gesetz);
    e.quelle = std::move(quelle);
    e.zuletzt = um(zeit);
    return e;
}

// A history entry with what its title is made of.
Eintrag stelle(std::string gesetz, std::string quelle, std::string paragraph, std::string bezeichnung,
               std::string titel = "", std::string gesetzLang = "") {
    Eintrag e;
    e.gesetz = std::move(gesetz);
    e.quelle = std::move(quelle);
    e.paragraph = std::move(paragraph);
    e.bezeichnung = std::move(bezeichnung);
    e.titel = std::move(titel);
    e.gesetzLang = std::move(gesetzLang);
    return e;
}

TEST(Verlaufsmenue, FiveDistinctLawsNewestFirstFromBothLists) {
    basis::SpeicherVorgaben vorgaben;
    library::Verlauf verlauf(vorgaben, "TessalumaVerlauf", 10, 6, um(0));
    verlauf.eintraege = {eintrag("BGB", 90), eintrag("StGB", 80), eintrag("GG", 50), eintrag("HGB", 40),
                         eintrag("ZPO", 30), eintrag("VwVfG", 20)};
    // Today's list repeats the BGB (older), and names a law of the same name from a Land.
    verlauf.heuteGelesen = {eintrag("BGB", 70), eintrag("StGB", 80, "lby"), eintrag("AO", 60)};

    std::vector<std::string> ids;
    for (const auto& e : verlaufMenueeintraege(verlauf)) ids.push_back(e.id());
    // Equal times keep the history's entry first.
    EXPECT_EQ(ids, (std::vector<std::string>{"|BGB", "|StGB", "lby|StGB", "|AO", "|GG"}));
}

TEST(Verlaufsmenue, TitlesNameThePlaceOnceThenTheLawItsLandAndTheNormTitle) {
    const struct {
        Eintrag e;
        std::string titel;
    } faelle[] = {
        {stelle("BGB", "", "823", "§ 823 BGB", "Schadensersatzpflicht"), "§ 823 BGB · Schadensersatzpflicht"},
        {stelle("X", "lbw", "5", "§ 5 X BW"), "§ 5 X · BW"},
        {stelle("PolG", "lnw", "8", "§ 8 PolG NRW", "Allgemeine Befugnisse"), "§ 8 PolG · NRW · Allgemeine Befugnisse"},
        {stelle("DSGVO", "eu", "5", ""), "Art. 5 DSGVO"},
        {stelle("GG", "", "1", ""), "§ 1 GG"},
        {stelle("GG", "", "", ""), "GG"},
        {stelle("BayBO", "lby", "", "BayBO"), "BayBO · Bayern"},
        // A technical identifier of a Land law is shown by its long name.
        {stelle("GV-NRW-2023-0815", "lnw", "", "", "", "Gesetz  über  Beispiele"), "Gesetz über Beispiele · NRW"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(verlaufMenuetitel(f.e), f.titel);
    }
}

TEST(Verlaufsmenue, TitlesOfSeventyThreeCharactersAreCutToSeventyOneAndAnEllipsis) {
    const std::string zweiundsiebzig(72, 'a');
    EXPECT_EQ(verlaufMenuetitelGekuerzt(zweiundsiebzig), zweiundsiebzig);
    // Characters, not bytes: "§" and "ü" take two bytes each, "ä" written with a combining mark two code points.
    std::string dreiundsiebzig = "§ ü a\u0308";
    while (basis::zeichenZaehlen(dreiundsiebzig) < 73) dreiundsiebzig += "x";
    const std::string gekuerzt = verlaufMenuetitelGekuerzt(dreiundsiebzig);
    EXPECT_EQ(basis::zeichenZaehlen(gekuerzt), 72u);
    EXPECT_EQ(gekuerzt.substr(0, 7 + 2), "§ ü a\u0308");
    EXPECT_TRUE(gekuerzt.ends_with("x…"));
}

}  // namespace
}  // namespace app
