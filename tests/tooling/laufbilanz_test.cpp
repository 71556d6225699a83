/*
 * Records a result count per source with quelle, then reads the verdict from packbar and the
 * closing lines from schluss. A source with count 0 blocks packaging and appears by name and by
 * key in the advice.
 */
#include "tooling/import/laufbilanz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tooling::Laufbilanz;

TEST(Laufbilanz, SourcesWithoutResultAreListedWithTheCommandThatRebuildsThem) {
    Laufbilanz bilanz;
    bilanz.quelle("lbw", "Baden-Württemberg", 0);
    bilanz.quelle("lby", "Bayern", 0);
    bilanz.quelle("lnw", "Nordrhein-Westfalen", 12);
    // A count of -1 is not treated like 0: Hessen appears neither among the names nor in the
    // command.
    bilanz.quelle("lhe", "Hessen", -1);
    EXPECT_FALSE(bilanz.packbar());
    EXPECT_EQ(bilanz.schluss(), (std::vector<std::string>{
                                    "Ohne Ergebnis: Baden-Württemberg, Bayern",
                                    "Ihr Bestand ist der alte — nicht packen. Erst nachholen:",
                                    "  ZeduviRerivodoro bauen --quellen lbw,lby",
                                }));
}

TEST(Laufbilanz, OneSourceHasNoSeparator) {
    Laufbilanz bilanz;
    bilanz.quelle("bund", "Bundesrecht", 0);
    EXPECT_EQ(bilanz.schluss().front(), "Ohne Ergebnis: Bundesrecht");
    EXPECT_EQ(bilanz.schluss().back(), "  ZeduviRerivodoro bauen --quellen bund");
}

TEST(Laufbilanz, NothingRecordedPointsToPackaging) {
    Laufbilanz bilanz;
    // With no source recorded nothing speaks against packaging.
    EXPECT_TRUE(bilanz.packbar());
    EXPECT_EQ(bilanz.schluss(), std::vector<std::string>{"Nächster Schritt:  ZeduviRerivodoro paket"});
}
