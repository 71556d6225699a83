/*
 * Drives XdgAutostart against a temporary folder and judges it by the desktop entry on disk as
 * well as by its own answers. setzen writes or removes the entry and returns nullopt on success or
 * a reason as text; registriert answers from the file's content. One test swaps XDG_CONFIG_HOME
 * and puts it back, since the environment belongs to the whole process. The quoting of the Exec
 * line is checked twice: as text in a table, and in effect by having gio start a script that
 * records how it was called.
 */
#include "plattform/freedesktop/xdg_autostart.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <QProcess>

#include "basis/dateien.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

using plattform::freedesktop::XdgAutostart;

class XdgAutostartOrdner : public ::testing::Test {
protected:
    testhilfe::TemporaererOrdner tmp;
    // Built from tmp, so it must stay declared after it. Nothing is created here: each test
    // decides whether setzen finds a folder, a file or nothing at this path.
    std::filesystem::path ordner = tmp.pfad() / "config" / "autostart";
};

TEST_F(XdgAutostartOrdner, RegistersWritesTheEntryAndRemovesIt) {
    XdgAutostart autostart("/opt/tessaluma/bin/tessaluma", ordner);
    EXPECT_FALSE(autostart.registriert());

    // The folder is created on the way, as a fresh account has none.
    EXPECT_EQ(autostart.setzen(true), std::nullopt);
    EXPECT_TRUE(autostart.registriert());
    const auto inhalt = basis::dateiLesen(ordner / "de.tessaluma.Tessaluma.desktop");
    ASSERT_TRUE(inhalt);
    // The line breaks on both sides make this match a whole line, so a further argument or a lost
    // quote fails as well.
    EXPECT_NE(inhalt->find("\nExec=\"/opt/tessaluma/bin/tessaluma\" --anmeldeobjekt\n"), std::string::npos) << *inhalt;
    EXPECT_NE(inhalt->find("\nIcon=de.tessaluma.Tessaluma\n"), std::string::npos) << *inhalt;
    // execute returns a negative value when the tool cannot be started, so this also fails where
    // desktop-file-validate is not installed.
    EXPECT_EQ(QProcess::execute(QStringLiteral("desktop-file-validate"), {QString::fromStdString(autostart.datei())}), 0);

    EXPECT_EQ(autostart.setzen(false), std::nullopt);
    EXPECT_FALSE(autostart.registriert());
    EXPECT_FALSE(std::filesystem::exists(autostart.datei()));
    // Removing what is not there is no failure.
    EXPECT_EQ(autostart.setzen(false), std::nullopt);
}

TEST_F(XdgAutostartOrdner, AnEntryHiddenInItsMainGroupIsNotRegistered) {
    XdgAutostart autostart("/usr/bin/tessaluma", ordner);
    std::filesystem::create_directories(ordner);
    const struct {
        const char* inhalt;
        bool registriert;
    } faelle[] = {
        {"[Desktop Entry]\nExec=tessaluma\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=tessaluma\nHidden = true\n", false},
        {"[Desktop Entry]\nExec=tessaluma\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=tessaluma\n[Desktop Action x]\nHidden=true\n", true},
    };
    for (const auto& fall : faelle) {
        // Written past the object, so registriert has to take its answer from the file. In the
        // last case Hidden stands in a later group and must not count for the entry itself.
        basis::dateiAtomarSchreiben(autostart.datei(), fall.inhalt);
        EXPECT_EQ(autostart.registriert(), fall.registriert) << fall.inhalt;
    }
}

TEST_F(XdgAutostartOrdner, AnUnwritableFolderGivesTheSystemsReasonAndLeavesNothing) {
    // A file where the folder belongs stops even the superuser.
    std::filesystem::create_directories(ordner.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // setzen meets it.
    std::ofstream(ordner) << "kein Ordner";
    XdgAutostart autostart("/usr/bin/tessaluma", ordner);
    const auto grund = autostart.setzen(true);
    ASSERT_TRUE(grund);
    EXPECT_FALSE(grund->empty());
    EXPECT_FALSE(autostart.registriert());

    // A folder without write permission, where the permissions hold.
    std::filesystem::remove(ordner);
    std::filesystem::create_directories(ordner);
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root writes regardless of the mode bits, so the refusal can only be expected from other
    // users.
    if (::geteuid() != 0) {
        const auto grund2 = autostart.setzen(true);
        ASSERT_TRUE(grund2);
        EXPECT_EQ(*grund2, std::make_error_code(std::errc::permission_denied).message());
    }
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(ordner));
}

TEST_F(XdgAutostartOrdner, TheDefaultFolderFollowsXdgConfigHome) {
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate what getenv returned. The pointer itself is later
    // tested only for null, which tells an unset variable from an empty one. Until the value is
    // restored the test uses EXPECT alone: a failing ASSERT would return early and leave the
    // changed variable to the tests after it.
    const std::string gesichert = vorher ? vorher : "";
    ::setenv("XDG_CONFIG_HOME", (tmp.pfad() / "config").c_str(), 1);
    EXPECT_EQ(plattform::freedesktop::autostartOrdner(), ordner);
    XdgAutostart autostart;
    EXPECT_EQ(autostart.setzen(true), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(ordner / "de.tessaluma.Tessaluma.desktop"));
    // A relative value is not a base directory.
    ::setenv("XDG_CONFIG_HOME", "relativ/config", 1);
    EXPECT_EQ(plattform::freedesktop::autostartOrdner().filename(), "autostart");
    EXPECT_TRUE(plattform::freedesktop::autostartOrdner().is_absolute());
    if (vorher)
        ::setenv("XDG_CONFIG_HOME", gesichert.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// Two layers apply in turn. Quoting puts a backslash before a quote, dollar, backtick or
// backslash, then the string value doubles every backslash: a\b becomes a\\b and then a\\\\b,
// while $ becomes \$ and then \\$. A percent sign is doubled instead, as a single one starts a
// field code.
TEST(XdgAutostart, ExecArgumentsAreQuotedThenEscapedAsAStringValue) {
    const struct {
        const char* argument;
        const char* exec;
    } faelle[] = {
        {"/usr/bin/tessaluma", R"("/usr/bin/tessaluma")"},
        {"/opt/Tessa luma/tessaluma", R"("/opt/Tessa luma/tessaluma")"},
        {"/opt/\"x\"/t", R"("/opt/\\"x\\"/t")"},
        {"/opt/$HOME/`id`/t", R"("/opt/\\$HOME/\\`id\\`/t")"},
        {"/opt/100%/%u", R"("/opt/100%%/%%u")"},
        {"/opt/a\\b", R"("/opt/a\\\\b")"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(plattform::freedesktop::execArgument(fall.argument), fall.exec) << fall.argument;
}

// A desktop launcher of the system reads the entry back: the program it starts must be exactly
// the path written, whatever characters the path holds.
TEST_F(XdgAutostartOrdner, TheLauncherStartsExactlyTheProgramPathWithItsArgument) {
    if (std::system("command -v gio >/dev/null 2>&1") != 0) GTEST_SKIP() << "no gio to launch desktop entries";
    // No "%": the launchers of GLib and systemd look for the program before they undo "%%", so
    // they refuse such a path however it is written.
    const std::string namen[] = {"Tessa luma", "mit \"Anf\xC3\xBChrung\"", "schr\xC3\xA4g\\strich", "$HOME und `id`",
                                 "apo'stroph; & | <>"};
    for (const auto& name : namen) {
        const auto programmordner = tmp.pfad() / name;
        std::filesystem::create_directories(programmordner);
        // The file name has a space too, so both the folder and the program need the quoting.
        const auto programm = programmordner / "tessa luma";
        const auto marke = tmp.pfad() / "marke.txt";
        // Every round uses the same marker, and one left from the round before would be read as
        // this round's result.
        std::filesystem::remove(marke);
        // The script writes the path it was started by and then each argument on a line of its
        // own, so a split or altered path shows up in the marker.
        std::ofstream(programm) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$AUTOSTART_MARKE\"\n";
        std::filesystem::permissions(programm, std::filesystem::perms::owner_all);
        XdgAutostart autostart(programm, ordner);
        ASSERT_EQ(autostart.setzen(true), std::nullopt);

        ::setenv("AUTOSTART_MARKE", marke.c_str(), 1);
        // The single quotes hold because the odd names go into the program's path only; the
        // entry's own path contains none of them.
        const std::string befehl = "gio launch '" + autostart.datei().string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(befehl.c_str()), 0) << name;
        std::optional<std::string> gelesen;
        // The launcher does not wait for the program; the script ends with its one write.
        for (int i = 0; i < 250; ++i) {
            gelesen = basis::dateiLesen(marke);
            // The shell creates the marker before printf fills it, so an existing file may still
            // be empty; only the last line shows that it is complete. The loop gives up after 250
            // rounds of 20 ms, about five seconds plus the reads.
            if (gelesen && gelesen->ends_with("--anmeldeobjekt\n")) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(gelesen) << name;
        EXPECT_EQ(*gelesen, programm.string() + "\n--anmeldeobjekt\n") << name;
    }
}

}  // namespace
