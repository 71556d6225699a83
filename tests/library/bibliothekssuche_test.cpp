/*
 * Checks looking up laws by abbreviation or long name, searching words in the norms of one law,
 * and cutting an excerpt around a hit. The search tests fill a Testbibliothek with norms and
 * outline rows, pass its db() to the function under test and compare the results in order, since
 * ranking is part of what is checked. The excerpt tests need no database. Matching is expected to
 * work on folded text, so case, umlauts and ß make no difference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gesetz_ids.h"
#include "library/gesetzesverzeichnis.h"
#include "testhilfe/testbibliothek.h"

using testhilfe::Testbibliothek;

namespace {

namespace verzeichnis = library::Gesetzesverzeichnis;
using verzeichnis::Treffer;

std::vector<std::string> paragraphenVon(const std::vector<Treffer>& treffer) {
    std::vector<std::string> paragraphen;
    for (const auto& t : treffer) paragraphen.push_back(t.paragraph);
    return paragraphen;
}

// A wording of `laenge` characters ("·", two bytes each) with `einschub` at character `stelle`.
std::string wortlaut(std::size_t laenge, std::size_t stelle, const std::string& einschub) {
    // `stelle` and `laenge` count characters while einschub.size() counts bytes, so the total
    // length is right only for an ASCII insert.
    std::string text;
    for (std::size_t i = 0; i < stelle; ++i) text += "·";
    text += einschub;
    for (std::size_t i = stelle + einschub.size(); i < laenge; ++i) text += "·";
    return text;
}

std::string zeichenAb(std::size_t von, std::size_t bis) {
    std::string text;
    for (std::size_t i = von; i < bis; ++i) text += "·";
    return text;
}

// Numbers the paragraphs from 0 to anzahl - 1; the count alone sets how large a law is for the
// ranking.
void normen(Testbibliothek& bibliothek, const std::string& gesetz, int anzahl, const std::string& quelle,
            const std::string& lang) {
    for (int i = 0; i < anzahl; ++i)
        bibliothek.norm({.gesetz = gesetz, .paragraph = std::to_string(i), .quelle = quelle, .gesetzLang = lang});
}

// All three laws contain "bgb", in the abbreviation or the long name. BGB comes first as the exact
// abbreviation despite its 2 norms; the others follow by size, XG with 9 before BGBEG with 5.
TEST(Gesetzessuche, GenauesKuerzelVorMehrNormen) {
    Testbibliothek bibliothek;
    normen(bibliothek, "BGB", 2, "", "Bürgerliches Gesetzbuch");
    normen(bibliothek, "BGBEG", 5, "", "Einführungsgesetz zum BGB");
    normen(bibliothek, "XG", 9, "", "Gesetz zur Änderung des bgb");
    bibliothek.gliederung({.gesetz = "BGB", .art = "norm", .bezeichnung = "§ 1", .paragraph = "0"});
    for (const char* text : {"bgb", "BGB", "Bgb"}) {
        const auto gesetze = verzeichnis::gesetzeSuchen(bibliothek.db(), text, 40);
        EXPECT_THAT(idsVon(gesetze), testing::ElementsAre("|BGB", "|XG", "|BGBEG")) << text;
        EXPECT_EQ(gesetze[0], (verzeichnis::Gesetz{"BGB", "Bürgerliches Gesetzbuch", "", 2, true}));
        EXPECT_FALSE(gesetze[1].hatInhaltsverzeichnis);
    }
    EXPECT_THAT(idsVon(verzeichnis::gesetzeSuchen(bibliothek.db(), "bgb", 2)), testing::ElementsAre("|BGB", "|XG"));
}

// Stored name and search text must fold alike, so "ß" and "ss" meet in both directions. FStrG
// leads with 7 norms; of the two laws with 3, the one with the empty source is expected first.
TEST(Gesetzessuche, LangnamenGefaltetUndNachGroesse) {
    Testbibliothek bibliothek;
    normen(bibliothek, "StVO", 3, "", "Straßenverkehrs-Ordnung");
    normen(bibliothek, "StrG", 3, "lbw", "Strassengesetz");
    normen(bibliothek, "FStrG", 7, "", "Bundesfernstraßengesetz");
    EXPECT_THAT(idsVon(verzeichnis::gesetzeSuchen(bibliothek.db(), "strasse", 40)),
                testing::ElementsAre("|FStrG", "|StVO", "lbw|StrG"));
    EXPECT_THAT(idsVon(verzeichnis::gesetzeSuchen(bibliothek.db(), "Straße", 40)),
                testing::ElementsAre("|FStrG", "|StVO", "lbw|StrG"));
}

// Two of the three lbw norms say "Polizeigesetz", so that name wins; the rare one sorts after it,
// so simply taking the greatest name would fail here. The count of 3 still includes the norm with
// the rare name.
TEST(Gesetzessuche, HaeufigsterLangnameUndJedeQuelle) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "PolG", .paragraph = "1", .quelle = "lbw", .gesetzLang = "Polizeigesetz"})
        .norm({.gesetz = "PolG", .paragraph = "2", .quelle = "lbw", .gesetzLang = "Polizeigesetz"})
        .norm({.gesetz = "PolG", .paragraph = "3", .quelle = "lbw", .gesetzLang = "Zzz seltener Name"})
        .norm({.gesetz = "PolG", .paragraph = "1", .quelle = "lnw", .gesetzLang = "Polizeigesetz NRW"});
    const auto gesetze = verzeichnis::gesetzeSuchen(bibliothek.db(), "polg", 40);
    EXPECT_THAT(gesetze, testing::ElementsAre(verzeichnis::Gesetz{"PolG", "Polizeigesetz", "lbw", 3, false},
                                              verzeichnis::Gesetz{"PolG", "Polizeigesetz NRW", "lnw", 1, false}));
    // A stored source is honoured; with no source, or one that lacks the law, lbw is returned.
    // Unlike in gesetzeSuchen, a mere part of the abbreviation such as "Pol" finds nothing.
    EXPECT_EQ(verzeichnis::gesetzFinden(bibliothek.db(), "POLG", "lnw")->quelle, "lnw");
    EXPECT_EQ(verzeichnis::gesetzFinden(bibliothek.db(), "polg", std::nullopt)->quelle, "lbw");
    EXPECT_EQ(verzeichnis::gesetzFinden(bibliothek.db(), "PolG", "lhe")->quelle, "lbw");
    EXPECT_EQ(verzeichnis::gesetzFinden(bibliothek.db(), "Pol", std::nullopt), std::nullopt);
}

// In an SQL LIKE pattern "_" stands for one character and "%" for any run, so an unescaped "a_b"
// would also find AXB, and "50%" also G500. A lone backslash, commonly the escape sign, must
// simply match nothing here.
TEST(Gesetzessuche, SuchtextIstKeinMuster) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "A_B", .paragraph = "1"})
        .norm({.gesetz = "AXB", .paragraph = "1"})
        .norm({.gesetz = "G50", .paragraph = "1", .gesetzLang = "Quote 50%"})
        .norm({.gesetz = "G500", .paragraph = "1", .gesetzLang = "500 Euro"});
    EXPECT_THAT(idsVon(verzeichnis::gesetzeSuchen(bibliothek.db(), "a_b", 40)), testing::ElementsAre("|A_B"));
    EXPECT_THAT(idsVon(verzeichnis::gesetzeSuchen(bibliothek.db(), "50%", 40)), testing::ElementsAre("|G50"));
    EXPECT_TRUE(verzeichnis::gesetzeSuchen(bibliothek.db(), "\\", 40).empty());
}

TEST(Wortsuche, TitelTrefferVorTreffernImWortlaut) {
    Testbibliothek bibliothek;
    bibliothek
        .norm(
            {.gesetz = "G", .paragraph = "1", .inhalt = "Die Kündigung ist schriftlich zu erklären.", .titel = "Form"})
        .norm({.gesetz = "G", .paragraph = "2", .inhalt = "Keine Erwähnung.", .titel = "Kündigung"})
        .norm({.gesetz = "G", .paragraph = "3", .inhalt = "Zur KUENDIGUNG siehe oben.", .titel = "Fristen"})
        .norm({.gesetz = "G", .paragraph = "4", .inhalt = "Ohne Treffer.", .titel = "Sonstiges"})
        .norm({.gesetz = "G", .paragraph = "2", .inhalt = "Kündigung im Land", .quelle = "lby", .titel = "Kündigung"})
        .gliederung({.gesetz = "G", .art = "norm", .bezeichnung = "§ 3 Fristen", .paragraph = "3"})
        .gliederung({.gesetz = "G", .reihenfolge = 1, .art = "gruppe", .bezeichnung = "Abschnitt", .paragraph = "1"});
    // Paragraph 2 leads because its title matches, and its excerpt stays empty as the wording has
    // no hit. 1 and 3 match in the wording only, 3 because "KUENDIGUNG" folds like "Kündigung".
    // The lby norm belongs to another source, and the outline row of art "gruppe" gives paragraph
    // 1 no label.
    const auto treffer = verzeichnis::normenSuchen(bibliothek.db(), "g", "", "kündigung", 60);
    EXPECT_THAT(treffer, testing::ElementsAre(Treffer{"2", "", "Kündigung", ""},
                                              Treffer{"1", "", "Form", "Die Kündigung ist schriftlich zu erklären."},
                                              Treffer{"3", "§ 3 Fristen", "Fristen", "Zur KUENDIGUNG siehe oben."}));
    EXPECT_THAT(paragraphenVon(verzeichnis::normenSuchen(bibliothek.db(), "G", "", "kündigung", 2)),
                testing::ElementsAre("2", "1"));
}

TEST(Wortsuche, SuchtextIstKeinMuster) {
    Testbibliothek bibliothek;
    bibliothek.norm({.gesetz = "G", .paragraph = "1", .inhalt = "Zuschlag von 500 Euro."})
        .norm({.gesetz = "G", .paragraph = "2", .inhalt = "Zuschlag von 50% des Preises."})
        .norm({.gesetz = "G", .paragraph = "3", .inhalt = "Feld a_b ist Pflicht."})
        .norm({.gesetz = "G", .paragraph = "4", .inhalt = "Feld axb ist frei."});
    EXPECT_THAT(paragraphenVon(verzeichnis::normenSuchen(bibliothek.db(), "G", "", "50%", 60)),
                testing::ElementsAre("2"));
    EXPECT_THAT(paragraphenVon(verzeichnis::normenSuchen(bibliothek.db(), "G", "", "a_b", 60)),
                testing::ElementsAre("3"));
}

TEST(Auszug, FensterUmDenTrefferMitAuslassungspunkten) {
    const std::string wort = "Frist";
    const std::size_t m = wort.size();
    // The window spans 110 characters before the hit but 109 after it: the radius counts from the
    // hit's last character, 304, which makes 414 the excluded end.
    const auto auszug = verzeichnis::auszug(wortlaut(500, 300, wort), "frist", 110);
    // Characters 190 up to but excluding 409 + m.
    EXPECT_EQ(auszug, "…" + zeichenAb(190, 300) + wort + zeichenAb(300 + m, 409 + m) + "…");
}

TEST(Auszug, RaenderUndSonderfaelle) {
    struct Fall {
        std::string inhalt;
        std::string suchtext;
        std::size_t radius;
        // nullopt means no excerpt: no hit, empty wording or empty search text.
        std::optional<std::string> erwartet;
    };
    // With X at 17 of 20 characters and radius 2 the window is 15 up to 19, so one character is
    // cut off and the right mark stays; at 18 it ends at 20, the full length, and the mark goes.
    // "UESS" covers only "üß" in "Grüße", characters 11 and 12, so the window 9 up to 14 holds
    // just that word.
    const std::vector<Fall> faelle{
        {"ab Frist cd", "frist", 110, "ab Frist cd"},
        // The cut marks fall away where the window reaches the first or the last character.
        {wortlaut(20, 1, "X"), "x", 2, "·X·…"},
        {wortlaut(20, 2, "X"), "x", 2, "··X·…"},
        {wortlaut(20, 3, "X"), "x", 2, "…··X·…"},
        {wortlaut(20, 17, "X"), "x", 2, "…··X·…"},
        {wortlaut(20, 18, "X"), "x", 2, "…··X·"},
        {wortlaut(20, 19, "X"), "x", 2, "…··X"},
        // Umlauts and ß fold to two characters each but are cut as one.
        {"ABCDEFGH Straße IJKLMNOP", "strasse", 3, "…GH Straße I…"},
        {"ABCDEFGH Grüße IJKLMNOP", "UESS", 2, "…Grüße…"},
        // Line breaks read as blanks; blanks at the ends go.
        {"ab\nFrist\ncd", "frist", 110, "ab Frist cd"},
        {"  Frist  ", "frist", 110, "Frist"},
        {"kein Treffer", "frist", 110, std::nullopt},
        {"", "frist", 110, std::nullopt},
        {"Text", "", 110, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verzeichnis::auszug(fall.inhalt, fall.suchtext, fall.radius), fall.erwartet) << fall.inhalt;
    }
}

}  // namespace
