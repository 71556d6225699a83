/*
 * Files texts with aufnehmen and walks them with fuerJeden, which hands each text to a callback.
 * The walk must keep the filing order and pass on whatever the callback throws.
 */
#include "tooling/import/import_zwischenablage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(ImportZwischenablage, TextsComeBackInFilingOrderAndAnErrorStopsTheWalk) {
    tooling::ImportZwischenablage ablage;
    std::vector<std::string> gelesen;
    ablage.fuerJeden([&](const std::string& text) { gelesen.push_back(text); });
    EXPECT_TRUE(gelesen.empty());

    // Unsorted and with an empty text, so that sorting or skipping would show.
    for (const char* text : {"c", "a", "", "b"}) ablage.aufnehmen(text);
    ablage.fuerJeden([&](const std::string& text) { gelesen.push_back(text); });
    EXPECT_EQ(gelesen, (std::vector<std::string>{"c", "a", "", "b"}));

    gelesen.clear();
    EXPECT_THROW(ablage.fuerJeden([&](const std::string& text) {
        gelesen.push_back(text);
        if (text == "a") throw std::runtime_error("halt");
    }),
                 std::runtime_error);
    // The walk ended at the second text: the empty one and "b" were never handed over.
    EXPECT_EQ(gelesen, (std::vector<std::string>{"c", "a"}));
}

TEST(ImportZwischenablage, EachInstanceHasItsOwnStack) {
    tooling::ImportZwischenablage eins, zwei;
    eins.aufnehmen("nur hier");
    int gerufen = 0;
    zwei.fuerJeden([&](const std::string&) { ++gerufen; });
    EXPECT_EQ(gerufen, 0);
}
