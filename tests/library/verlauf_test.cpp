/*
 * Checks the reading history: one list of recently opened laws and one of the laws read today,
 * both held by a Verlauf and stored as JSON bytes under separate keys. The fixture owns the store
 * and hands it to each Verlauf, so a test can save through one owner and load through another.
 * Time is always passed in, which lets the tests play yesterday and today without a clock. New
 * entries go to the front, and the limits cut from the back.
 */
#include "library/verlauf.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace library {
namespace {

using namespace std::chrono;
using Eintrag = Verlauf::Eintrag;

// 2026-03-03 14:05:09 UTC, 794239509 s after 2001-01-01.
const basis::Zeitpunkt jetzt = system_clock::time_point(seconds(1772546709));

// Builds an entry without paragraph, designation or title, as when a law is opened as a whole. The
// long name is derived from the short one, so entries of different laws differ in more than their
// id.
Eintrag gesetz(const std::string& name, const std::string& quelle = "", basis::Zeitpunkt zuletzt = jetzt) {
    return {name, quelle, "", "", name + " lang", "", zuletzt};
}

// An id is the source, a bar and the law, so "lby|BGB" has a source and "|BGB" has an empty one.
// Comparing ids checks order and identity without the other members.
std::vector<std::string> ids(const std::vector<Eintrag>& liste) {
    std::vector<std::string> r;
    for (const auto& e : liste) r.push_back(e.id());
    return r;
}

// The marker text keeps a missing value apart from one stored with no bytes.
std::string gespeichert(const basis::Benutzervorgaben& v, const std::string& schluessel) {
    auto b = v.bytes(schluessel);
    return b ? std::string(b->begin(), b->end()) : std::string("<nichts>");
}

class VerlaufTest : public ::testing::Test {
protected:
    // Each call loads afresh from the shared store, with jetzt deciding which day counts as today.
    Verlauf neu(int grenze = 10, int tagesGrenze = 6) {
        return Verlauf(vorgaben, "TessalumaVerlauf", grenze, tagesGrenze, jetzt);
    }
    basis::SpeicherVorgaben vorgaben;
};

TEST_F(VerlaufTest, NothingStoredGivesTwoEmptyLists) {
    auto v = neu();
    EXPECT_TRUE(v.eintraege.empty());
    EXPECT_TRUE(v.heuteGelesen.empty());
}

TEST_F(VerlaufTest, StoredFormIsCompactJsonWithTheSevenMembersAndSecondsSince2001) {
    auto v = neu();
    // A quarter second has an exact binary form, so the expected 794239509.25 suffers no rounding.
    v.hinzufuegen(
        {"BGB", "", "823", "§ 823 BGB", "Bürgerliches Gesetzbuch", "Schadensersatzpflicht", jetzt + milliseconds(250)});
    v.speichern();
    const auto json = nlohmann::json::parse(gespeichert(vorgaben, "TessalumaVerlauf"));
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0].size(), 7u);
    EXPECT_EQ(json[0]["gesetz"], "BGB");
    EXPECT_EQ(json[0]["quelle"], "");
    EXPECT_EQ(json[0]["paragraph"], "823");
    EXPECT_EQ(json[0]["bezeichnung"], "§ 823 BGB");
    EXPECT_EQ(json[0]["gesetzLang"], "Bürgerliches Gesetzbuch");
    EXPECT_EQ(json[0]["titel"], "Schadensersatzpflicht");
    EXPECT_DOUBLE_EQ(json[0]["zuletzt"].get<double>(), 794239509.25);
    EXPECT_EQ(gespeichert(vorgaben, "TessalumaVerlauf").find('\n'), std::string::npos);
    // Saving the history leaves today's list alone; that one has its own key and is written by
    // heuteSpeichern.
    EXPECT_FALSE(vorgaben.wert("TessalumaVerlaufHeuteGelesen"));

    // Read back by another owner, fractions kept.
    EXPECT_EQ(neu().eintraege, v.eintraege);
}

// The four inputs are an entry lacking its title, a time given as text, text that is no JSON, and
// an object in place of the array. One bad entry empties the whole list, and loading must not
// write that empty list back over the stored bytes.
TEST_F(VerlaufTest, UnreadableStoredDataLoadsEmptyAndIsKept) {
    const std::string ohneTitel =
        R"([{"gesetz":"BGB","quelle":"","paragraph":"","bezeichnung":"","gesetzLang":"","zuletzt":1.0}])";
    const std::string zahlAlsText =
        R"([{"gesetz":"BGB","quelle":"","paragraph":"","bezeichnung":"","gesetzLang":"","titel":"","zuletzt":"1"}])";
    for (const std::string& daten : {ohneTitel, zahlAlsText, std::string("kein json"), std::string(R"({"a":1})")}) {
        SCOPED_TRACE(daten);
        vorgaben.setzen("TessalumaVerlauf", basis::Bytes(daten.begin(), daten.end()));
        vorgaben.setzen("TessalumaVerlaufHeuteGelesen", basis::Bytes(daten.begin(), daten.end()));
        auto v = neu();
        EXPECT_TRUE(v.eintraege.empty());
        EXPECT_TRUE(v.heuteGelesen.empty());
        EXPECT_EQ(gespeichert(vorgaben, "TessalumaVerlauf"), daten);
        EXPECT_EQ(gespeichert(vorgaben, "TessalumaVerlaufHeuteGelesen"), daten);
    }
    // A value of another type than bytes is no history either.
    vorgaben.setzen("TessalumaVerlauf", std::string("[]"));
    EXPECT_TRUE(neu().eintraege.empty());
}

TEST_F(VerlaufTest, LoadKeepsTheFirstEntriesUpToTheLimit) {
    std::vector<Eintrag> fuenfzehn;
    for (int i = 0; i < 15; ++i) fuenfzehn.push_back(gesetz("G" + std::to_string(i)));
    // Encoding the list directly gets 15 entries into the store, more than an owner with a limit
    // of 10 would keep.
    vorgaben.setzen("TessalumaVerlauf", verlaufKodieren(fuenfzehn));
    auto v = neu();
    EXPECT_EQ(v.eintraege, std::vector<Eintrag>(fuenfzehn.begin(), fuenfzehn.begin() + 10));
}

TEST_F(VerlaufTest, LimitsBelowOneActAsOne) {
    for (int grenze : {0, -3}) {
        auto v = neu(grenze, grenze);
        EXPECT_EQ(v.grenze(), 1);
        EXPECT_EQ(v.tagesGrenze(), 1);
        v.hinzufuegen(gesetz("BGB"));
        v.hinzufuegen(gesetz("StGB"));
        EXPECT_EQ(ids(v.eintraege), std::vector<std::string>{"|StGB"});
    }
}

// Adding a known law moves it to the front: BGB, StGB, BGB ends as BGB, StGB.
TEST_F(VerlaufTest, AddingTheSameLawTwiceKeepsOneEntryFirstWithTheLaterTime) {
    auto v = neu();
    v.hinzufuegen(gesetz("BGB", "", jetzt - hours(1)));
    v.hinzufuegen(gesetz("StGB"));
    v.hinzufuegen(gesetz("BGB", "", jetzt));
    EXPECT_EQ(ids(v.eintraege), (std::vector<std::string>{"|BGB", "|StGB"}));
    EXPECT_EQ(v.eintraege[0].zuletzt, jetzt);
}

TEST_F(VerlaufTest, FederalAndLandLawWithTheSameNameAreTwoEntries) {
    auto v = neu();
    v.hinzufuegen(gesetz("BGB"));
    v.hinzufuegen(gesetz("BGB", "lby"));
    EXPECT_EQ(ids(v.eintraege), (std::vector<std::string>{"lby|BGB", "|BGB"}));
}

TEST_F(VerlaufTest, OpeningWithoutParagraphKeepsThePlaceLastRead) {
    auto v = neu();
    v.hinzufuegen({"BGB", "", "5", "§ 5 BGB", "alt", "Titel 5", jetzt - hours(2)});
    v.hinzufuegen(gesetz("StGB"));
    // The empty paragraph marks an opening without a place. Paragraph 5, its designation and its
    // title survive, while the long name and the time come from the new entry.
    v.hinzufuegen({"BGB", "", "", "", "Bürgerliches Gesetzbuch", "", jetzt});
    ASSERT_EQ(ids(v.eintraege), (std::vector<std::string>{"|BGB", "|StGB"}));
    EXPECT_EQ(v.eintraege[0], (Eintrag{"BGB", "", "5", "§ 5 BGB", "Bürgerliches Gesetzbuch", "Titel 5", jetzt}));
}

TEST_F(VerlaufTest, RememberingAPlaceChangesOnlyANewParagraphOfAKnownLaw) {
    auto v = neu();
    v.hinzufuegen({"BGB", "", "5", "§ 5 BGB", "lang", "Titel 5", jetzt - hours(2)});
    v.hinzufuegen(gesetz("StGB", "", jetzt - hours(1)));
    const auto vorher = v.eintraege;

    // None of these three calls may change anything: the paragraph is the one already stored, the
    // source differs, and the law is not in the list.
    v.stelleMerken("BGB", "", "5", "anders", "anders", jetzt);
    v.stelleMerken("BGB", "lby", "7", "§ 7", "T", jetzt);
    v.stelleMerken("HGB", "", "7", "§ 7", "T", jetzt);
    EXPECT_EQ(v.eintraege, vorher);

    v.stelleMerken("BGB", "", "7", "§ 7 BGB", "Titel 7", jetzt);
    // BGB stays second although its time is now the newest, so remembering a place does not
    // reorder the list. The long name stays too.
    EXPECT_EQ(ids(v.eintraege), (std::vector<std::string>{"|StGB", "|BGB"}));
    EXPECT_EQ(v.eintraege[1], (Eintrag{"BGB", "", "7", "§ 7 BGB", "lang", "Titel 7", jetzt}));
}

// G0 to G10 are eleven laws for ten places, so G0 falls out and G1 becomes the last.
TEST_F(VerlaufTest, TheEleventhLawDropsTheOldest) {
    auto v = neu();
    for (int i = 0; i < 11; ++i) v.hinzufuegen(gesetz("G" + std::to_string(i)));
    ASSERT_EQ(v.eintraege.size(), 10u);
    EXPECT_EQ(v.eintraege.front().id(), "|G10");
    EXPECT_EQ(v.eintraege.back().id(), "|G1");
}

TEST_F(VerlaufTest, TodaysListKeepsSixAndTheLastShownFirst) {
    auto v = neu();
    // The entries carry an empty time, so the time checked below can only come from the second
    // argument.
    for (int i = 0; i < 7; ++i) v.heuteVermerken(gesetz("G" + std::to_string(i), "", {}), jetzt + seconds(i));
    ASSERT_EQ(v.heuteGelesen.size(), 6u);
    EXPECT_EQ(v.heuteGelesen.front().id(), "|G6");
    EXPECT_EQ(v.heuteGelesen.front().zuletzt, jetzt + seconds(6));
    EXPECT_EQ(v.heuteGelesen.back().id(), "|G1");
    // G3 is still among the six, so it moves to the front and nothing is dropped.
    v.heuteVermerken(gesetz("G3"), jetzt + seconds(10));
    EXPECT_EQ(v.heuteGelesen.front().id(), "|G3");
    EXPECT_EQ(v.heuteGelesen.size(), 6u);
}

TEST_F(VerlaufTest, YesterdaysListLoadsEmptyAndIsDroppedAtTheFirstRecordingToday) {
    const auto gestern = jetzt - hours(24);
    {
        Verlauf v(vorgaben, "TessalumaVerlauf", 10, 6, gestern);
        v.heuteVermerken(gesetz("BGB"), gestern);
        v.heuteVermerken(gesetz("StGB"), gestern);
        v.heuteSpeichern();
    }
    // The same stored list is loaded as of yesterday, when it still counts. The owner created
    // below with today's time sees it as empty.
    Verlauf gestrig(vorgaben, "TessalumaVerlauf", 10, 6, gestern);
    EXPECT_EQ(ids(gestrig.heuteGelesen), (std::vector<std::string>{"|StGB", "|BGB"}));

    auto v = neu();
    EXPECT_TRUE(v.heuteGelesen.empty());
    // An owner that still holds yesterday's list records today's first law into a fresh list.
    gestrig.heuteVermerken(gesetz("HGB"), jetzt);
    gestrig.heuteSpeichern();
    // This owner loaded before HGB was saved, so it has to read the store again. Only HGB appears,
    // which shows that yesterday's two laws were not carried over.
    v.heuteLaden(jetzt);
    EXPECT_EQ(ids(v.heuteGelesen), std::vector<std::string>{"|HGB"});
    EXPECT_TRUE(v.eintraege.empty());
}

}  // namespace
}  // namespace library
