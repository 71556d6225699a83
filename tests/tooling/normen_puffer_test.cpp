/*
 * Exercises a buffer that collects groups of norms per law until they are written. aufnehmen fills
 * it, groesster names a candidate for early writing, and nimm and rest hand groups over.
 * merkeGeschrieben remembers paragraphs already written, so that ohneGeschriebene can cut them
 * from groups that arrive later.
 */
#include "tooling/import/normen_puffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tooling::NormenPuffer;
using tooling::Normgruppe;

namespace {

// Paragraphs count up from ab, so groups can overlap or continue each other.
Normgruppe normen(int anzahl, int ab = 1) {
    Normgruppe gruppe;
    for (int i = ab; i < ab + anzahl; ++i) gruppe.push_back({"", std::to_string(i), "", "Text"});
    return gruppe;
}

}  // namespace

TEST(NormenPuffer, CollectsPerLawAndIgnoresEmptyGroupsAndKeys) {
    NormenPuffer puffer;
    puffer.aufnehmen({}, "A");
    puffer.aufnehmen(normen(2), "");
    EXPECT_TRUE(puffer.gruppen.empty());
    puffer.aufnehmen(normen(2), "B");
    puffer.aufnehmen(normen(3), "A");
    puffer.aufnehmen(normen(1), "B");
    // Counts norms, not groups: 2 + 1 for B and 3 for A.
    EXPECT_EQ(puffer.offen(), 6);
    EXPECT_EQ(puffer.gruppen["B"].size(), 2u);

    EXPECT_TRUE(puffer.nimm("C").empty());
    EXPECT_EQ(puffer.offen(), 6);
    EXPECT_EQ(puffer.nimm("B").size(), 2u);
    // Taking B removed its three norms from the count.
    EXPECT_EQ(puffer.offen(), 3);
}

TEST(NormenPuffer, TheLargestLawIsReportedOnlyAboveTheLimitAndStays) {
    NormenPuffer puffer;
    EXPECT_FALSE(puffer.groesster(0));
    puffer.aufnehmen(normen(60), "GROSS");
    puffer.aufnehmen(normen(40, 61), "GROSS");
    puffer.aufnehmen(normen(99), "KLEIN");
    // GROSS holds 60 + 40 = 100, which reaches the limit but does not exceed it.
    EXPECT_FALSE(puffer.groesster(100));
    puffer.aufnehmen(normen(1, 101), "GROSS");
    const auto groesster = puffer.groesster(100);
    ASSERT_TRUE(groesster);
    EXPECT_EQ(groesster->first, "GROSS");
    EXPECT_EQ(groesster->second.size(), 3u);
    EXPECT_EQ(puffer.gruppen.count("GROSS"), 1u);
}

TEST(NormenPuffer, RestIsSortedByKeyAndLeavesOutLawsWithoutGroups) {
    NormenPuffer puffer;
    puffer.aufnehmen(normen(1), "b");
    puffer.aufnehmen(normen(1), "B");
    puffer.aufnehmen(normen(1), "Ä");
    // The index operator creates the entry with no groups in it, which aufnehmen would not do.
    puffer.gruppen["LEER"];
    std::vector<std::string> schluessel;
    for (const auto& [kuerzel, gruppen] : puffer.rest()) schluessel.push_back(kuerzel);
    EXPECT_EQ(schluessel, (std::vector<std::string>{"B", "b", "Ä"}));
}

TEST(NormenPuffer, WrittenParagraphsAreCutFromLaterGroups) {
    NormenPuffer puffer;
    const std::vector<Normgruppe> spaeter{normen(3), normen(1, 2)};
    EXPECT_FALSE(puffer.stehtSchon("A"));
    puffer.merkeGeschrieben("A", {});
    // Even a write without norms marks the law as written, though it cuts nothing.
    EXPECT_TRUE(puffer.stehtSchon("A"));
    EXPECT_EQ(puffer.ohneGeschriebene("A", spaeter), spaeter);

    puffer.merkeGeschrieben("A", {normen(2)});
    const auto rest = puffer.ohneGeschriebene("A", spaeter);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0], normen(1, 3));
    // The second group held just paragraph 2 and is now empty, but it keeps its place in the list.
    EXPECT_TRUE(rest[1].empty());
    EXPECT_EQ(puffer.ohneGeschriebene("B", spaeter), spaeter);
}
