// The version and build number a build names: the project's version, and a packager's build number,
// else the commit count of the git checkout it is built from, else none ("?").
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <fstream>
#include <sstream>

#include "scanner/bericht_angaben.h"
#include "testhilfe/temporaerer_ordner.h"

namespace scanner {
namespace {

namespace fs = std::filesystem;

bool ausfuehren(const QString& programm, const QStringList& argumente, const fs::path& ordner = {}) {
    QProcess p;
    if (!ordner.empty()) p.setWorkingDirectory(QString::fromStdString(ordner.string()));
    p.start(programm, argumente);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The text that the header written by the build step defines for `name`.
std::string angabe(const fs::path& kopf, const std::string& name) {
    std::ifstream datei(kopf);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    const std::string text = inhalt.str();
    const std::string davor = name + " \"";
    const auto anfang = text.find(davor);
    if (anfang == std::string::npos) return "(kein Kopf)";
    const auto von = anfang + davor.size();
    return text.substr(von, text.find('"', von) - von);
}

// What the build step writes for a source folder, as the build number the header defines.
std::string nummerFuer(const fs::path& quelle, const fs::path& kopf, const std::string& vorgabe,
                       const std::string& version = "0.1.0") {
    EXPECT_TRUE(ausfuehren(TESSALUMA_CMAKE, {"-DQUELLE=" + QString::fromStdString(quelle.string()),
                                             "-DZIEL=" + QString::fromStdString(kopf.string()),
                                             "-DVERSION=" + QString::fromStdString(version),
                                             "-DVORGABE=" + QString::fromStdString(vorgabe), "-P",
                                             TESSALUMA_VERSION_SKRIPT}));
    return angabe(kopf, "TESSALUMA_BUILDNUMMER");
}

TEST(Buildnummer, ACheckoutGivesItsCommitCountAPackagerTheirsAndAFolderWithoutGitNone) {
    testhilfe::TemporaererOrdner tmp;
    const fs::path checkout = tmp.pfad() / "checkout";
    const fs::path ohneGit = tmp.pfad() / "ohne";
    fs::create_directories(checkout);
    fs::create_directories(ohneGit);
    const QStringList wer = {"-c", "user.name=T", "-c", "user.email=t@t.invalid"};
    ASSERT_TRUE(ausfuehren("git", {"init", "-q"}, checkout));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ausfuehren("git", wer + QStringList{"commit", "-q", "--allow-empty", "-m", "x"}, checkout));

    const fs::path kopf = tmp.pfad() / "buildnummer.h";
    EXPECT_EQ(nummerFuer(checkout, kopf, ""), "3");
    EXPECT_EQ(nummerFuer(checkout, kopf, "57"), "57");
    EXPECT_EQ(nummerFuer(ohneGit, kopf, ""), "");

    // A new commit shows at the next build, and an unchanged number leaves the header untouched.
    EXPECT_EQ(nummerFuer(checkout, kopf, ""), "3");
    const auto vorher = fs::last_write_time(kopf);
    EXPECT_EQ(nummerFuer(checkout, kopf, ""), "3");
    EXPECT_EQ(fs::last_write_time(kopf), vorher);
    ASSERT_TRUE(ausfuehren("git", wer + QStringList{"commit", "-q", "--allow-empty", "-m", "y"}, checkout));
    EXPECT_EQ(nummerFuer(checkout, kopf, ""), "4");
}

TEST(Buildnummer, TheHeaderNamesTheVersionBesideTheNumberAndANewVersionRewritesIt) {
    testhilfe::TemporaererOrdner tmp;
    const fs::path kopf = tmp.pfad() / "programmversion.h";
    EXPECT_EQ(nummerFuer(tmp.pfad(), kopf, "57", "1.2.3"), "57");
    EXPECT_EQ(angabe(kopf, "TESSALUMA_PROGRAMMVERSION"), "1.2.3");
    EXPECT_EQ(nummerFuer(tmp.pfad(), kopf, "57", "1.2.4"), "57");
    EXPECT_EQ(angabe(kopf, "TESSALUMA_PROGRAMMVERSION"), "1.2.4");
}

TEST(Buildnummer, TheProgramNamesTheProjectsVersion) {
    EXPECT_EQ(programmversion(), TESSALUMA_PROJEKTVERSION);
    EXPECT_TRUE(versionsText().starts_with(std::string(TESSALUMA_PROJEKTVERSION) + " (")) << versionsText();
}

TEST(Buildnummer, ABuildOfAGitCheckoutNamesANumber) {
    // The tests are built from the same tree, with the same step, as the program.
    if (!ausfuehren("git", {"-C", TESSALUMA_QUELLE, "rev-parse", "HEAD"})) GTEST_SKIP() << "kein git-Checkout";
    EXPECT_FALSE(versionsText().ends_with("(?)")) << versionsText();
}

}  // namespace
}  // namespace scanner
