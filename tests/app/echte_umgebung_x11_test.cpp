#include "app/echte_umgebung.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "testhilfe/temporaerer_ordner.h"

namespace app {
namespace {

// Every request hands out the same desktop objects, so an environment handed out earlier never
// points at objects a later request replaced.
TEST(EchteUmgebung, EveryRequestHandsOutTheSameDesktopObjects) {
    testhilfe::TemporaererOrdner ordner;
    ::setenv("XDG_CONFIG_HOME", ordner.pfad().c_str(), 1);
    EchteUmgebung echt({});
    const AppUmgebung erste = echt.umgebung();
    const AppUmgebung zweite = echt.umgebung();
    EXPECT_EQ(&erste.vorgaben, &zweite.vorgaben);
    EXPECT_EQ(&erste.tastengriffe, &zweite.tastengriffe);
    EXPECT_EQ(&erste.fenster, &zweite.fenster);
    EXPECT_EQ(&erste.eingabezustand, &zweite.eingabezustand);
    EXPECT_EQ(&erste.infobereich, &zweite.infobereich);
    EXPECT_EQ(&erste.einzelinstanz, &zweite.einzelinstanz);
    EXPECT_EQ(erste.aufnahme, zweite.aufnahme);
    EXPECT_EQ(erste.erkenner, zweite.erkenner);
    EXPECT_EQ(erste.fensterstapel, zweite.fensterstapel);
}

}  // namespace
}  // namespace app
