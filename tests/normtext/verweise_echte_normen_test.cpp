// Reference links over the real wording of the federal portal's export: the characters stay as
// they were and every link reads back as a target.

#include <gtest/gtest.h>

#include "normtext/verweise.h"
#include "testhilfe/gii_normen.h"

using namespace normtext;

TEST(VerweiseEchteNormen, LinkingKeepsTheTextAndEveryLinkReadsBack) {
    std::size_t links = 0;
    for (const auto& datei : testhilfe::giiDateien()) {
        for (const auto& norm : testhilfe::giiNormenLesen(datei)) {
            if (norm.text.empty()) continue;
            const std::string wo = norm.datei + " " + norm.doknr + " " + norm.enbez;
            const std::string paragraph = norm.enbez.substr(norm.enbez.find(' ') + 1);
            StilText verlinkt = Verweise::verlinken(StilText(norm.text), "BGB", "", paragraph);
            ASSERT_EQ(verlinkt.reinerText(), norm.text) << wo;
            for (const auto& lauf : verlinkt.laeufe()) {
                if (lauf.stil.link.empty()) continue;
                ASSERT_TRUE(Verweise::zielLesen(lauf.stil.link).has_value()) << wo << " " << lauf.stil.link;
                ++links;
            }
        }
    }
    EXPECT_GT(links, 1000u);
}
