/*
 * Hands argument lists to startgrund() and compares the reason it derives from each, so that one
 * table fixes both the exact spelling that counts and which reason wins when several are given.
 */
#include "app/startgrund.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Startgrund, WholeArgumentsDecideAndTheRelaunchWins) {
    // The relaunch outranks the login argument in either order, and both outrank the desktop
    // search. A trailing blank or an added "=1" makes an argument unknown, which leaves the start
    // normal.
    const struct {
        std::vector<std::string> argumente;
        Startgrund grund;
    } faelle[] = {
        {{}, Startgrund::normal},
        {{"--anmeldeobjekt"}, Startgrund::anmeldeobjekt},
        {{"--nach-freigabe-neustart", "--anmeldeobjekt"}, Startgrund::neustart},
        {{"--anmeldeobjekt", "--nach-freigabe-neustart"}, Startgrund::neustart},
        {{"--desktopsuche"}, Startgrund::desktopsuche},
        {{"--desktopsuche", "--anmeldeobjekt"}, Startgrund::anmeldeobjekt},
        {{"--desktopsuche", "--nach-freigabe-neustart"}, Startgrund::neustart},
        {{"--nach-freigabe-neustart=1"}, Startgrund::normal},
        {{"--anmeldeobjekt "}, Startgrund::normal},
        {{"--unbekannt", "datei.pdf"}, Startgrund::normal},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        EXPECT_EQ(startgrund(f.argumente), f.grund);
    }
}

}  // namespace
}  // namespace app
