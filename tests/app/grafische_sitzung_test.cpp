/*
 * Checks how grafischeSitzungFehlt() decides from the environment and the arguments that a display
 * is missing, and how the built program behaves in that case. The first test goes through the
 * decision as a table, without starting anything. The second starts the real program with no
 * display and looks at its exit and its error output.
 */
#include "app/grafische_sitzung.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace app {
namespace {

TEST(GrafischeSitzung, OnlyAPlatformThatNeedsADisplayAndFindsNoneIsMissingIt) {
    const struct {
        Sitzungsumgebung umgebung;
        std::vector<std::string> argumente;
        bool fehlt;
    } faelle[] = {
        {{"", "", ""}, {}, true},
        {{":0", "", ""}, {}, false},
        {{"", "wayland-0", ""}, {}, false},
        {{"", "", "xcb"}, {}, true},
        {{"", "", "wayland;xcb"}, {}, true},
        {{"", "", "xcb:nograb"}, {}, true},
        {{"", "", "offscreen"}, {}, false},
        {{"", "", "minimal"}, {}, false},
        {{"", "", "offscreen"}, {"-platform", "xcb"}, true},
        {{"", "", ""}, {"-platform", "offscreen"}, false},
        {{"", "", ""}, {"--anmeldeobjekt", "-platform"}, true},
    };
    // A -platform argument outweighs the environment's platform in both directions, and one
    // without a value changes nothing.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.umgebung.display + "|" + f.umgebung.waylandDisplay + "|" + f.umgebung.plattform + "|" +
                     ::testing::PrintToString(f.argumente));
        EXPECT_EQ(grafischeSitzungFehlt(f.umgebung, f.argumente), f.fehlt);
    }
}

TEST(GrafischeSitzung, AStartWithoutADisplayEndsWithOneLineAndExitCodeOne) {
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("DISPLAY", "");
    umgebung.insert("WAYLAND_DISPLAY", "");
    // A platform inherited from the test run, such as offscreen, would let the program start
    // without a display.
    umgebung.remove("QT_QPA_PLATFORM");
    programm.setProcessEnvironment(umgebung);
    programm.start(TESSALUMA_PROGRAMM, {});
    ASSERT_TRUE(programm.waitForFinished(60000));
    // Tells an orderly end from a crash, for which the exit code means nothing.
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 1);
    EXPECT_EQ(programm.readAllStandardError().toStdString(), std::string(keineSitzungMeldung) + "\n");
}

}  // namespace
}  // namespace app
