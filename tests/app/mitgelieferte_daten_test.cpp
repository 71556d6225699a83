// The shipped resources of an installed program are found beside its "bin" and named by the path
// the user finds them at.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/echte_umgebung.h"
#include "testhilfe/temporaerer_ordner.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(MitgelieferteDaten, BesideTheProgramsBinByTheirCanonicalPath) {
    testhilfe::TemporaererOrdner ordner;
    const fs::path praefix = ordner.pfad() / "usr";
    fs::create_directories(praefix / "bin");
    fs::create_directories(praefix / "share" / "tessaluma");
    const fs::path daten = mitgelieferteDaten(praefix / "bin" / "tessaluma");
    EXPECT_EQ(daten, fs::canonical(praefix / "share" / "tessaluma"));
    EXPECT_EQ(daten.string().find(".."), std::string::npos) << daten;

    // A program without them takes the build tree's.
    const fs::path anderswo = mitgelieferteDaten(ordner.pfad() / "opt" / "bin" / "tessaluma");
    EXPECT_NE(anderswo.string().rfind(ordner.pfad().string(), 0), 0u) << anderswo;
    EXPECT_EQ(anderswo.filename(), "tessaluma");
}

}  // namespace
}  // namespace app
