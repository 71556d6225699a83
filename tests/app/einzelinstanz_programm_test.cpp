#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <functional>
#include <memory>

#include "testhilfe/geduld.h"
#include "testhilfe/temporaerer_ordner.h"

namespace app {
namespace {

// The program itself: one instance per user and display, also across kill -9 and the relaunch.
class EinzelinstanzProgramm : public ::testing::Test {
protected:
    // The program's runtime folder must be private to it.
    EinzelinstanzProgramm() { ::chmod(ordner.pfad().c_str(), 0700); }

    QString pfad() const { return QString::fromStdString(ordner.pfad().string()); }
    // Under the sanitizers on a busy machine a start takes seconds, so the waits are generous; the
    // time a second start takes is measured by bench_programmstart (BM_ZweiterStartEndet).
    std::unique_ptr<QProcess> starten(QStringList argumente = {}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("XDG_RUNTIME_DIR", pfad());
        umgebung.insert("XDG_DATA_HOME", pfad() + "/daten");
        umgebung.insert("XDG_CONFIG_HOME", pfad() + "/einstellungen");
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        umgebung.insert("OMP_THREAD_LIMIT", "1");
        umgebung.remove("DISPLAY");
        p->setProcessEnvironment(umgebung);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(TESSALUMA_PROGRAMM, argumente);
        EXPECT_TRUE(p->waitForStarted(testhilfe::geduldMs));
        return p;
    }
    // Whether an instance listens on the socket.
    bool lauscht() {
        QLocalSocket s;
        s.connectToServer(pfad() + "/tessaluma.sock");
        return s.waitForConnected(200);
    }
    bool wartenBis(const std::function<bool()>& bedingung) { return QTest::qWaitFor(bedingung, 30000); }

    testhilfe::TemporaererOrdner ordner;
};

TEST_F(EinzelinstanzProgramm, ASecondStartEndsAtOnceAKilledOneIsReplacedAndTheRelaunchTakesOver) {
    auto erste = starten();
    ASSERT_TRUE(wartenBis([&] { return lauscht(); }));
    auto zweite = starten();
    ASSERT_TRUE(zweite->waitForFinished(60000));
    EXPECT_EQ(zweite->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite->exitCode(), 0);
    EXPECT_EQ(erste->state(), QProcess::Running);

    ::kill(static_cast<pid_t>(erste->processId()), SIGKILL);
    erste->waitForFinished(60000);
    ASSERT_FALSE(lauscht());
    auto dritte = starten();
    ASSERT_TRUE(wartenBis([&] { return lauscht(); }));
    EXPECT_EQ(dritte->state(), QProcess::Running);

    // The relaunch starts before the old one ends and does not hand itself over to it.
    auto nachfolger = starten({"--nach-freigabe-neustart"});
    QTest::qWait(300);
    EXPECT_EQ(nachfolger->state(), QProcess::Running);
    ::kill(static_cast<pid_t>(dritte->processId()), SIGTERM);
    ASSERT_TRUE(dritte->waitForFinished(60000));
    EXPECT_EQ(dritte->exitCode(), 0);
    ASSERT_TRUE(wartenBis([&] { return lauscht(); }));
    auto vierte = starten();
    ASSERT_TRUE(vierte->waitForFinished(60000));
    EXPECT_EQ(vierte->exitCode(), 0);
    EXPECT_EQ(nachfolger->state(), QProcess::Running);

    ::kill(static_cast<pid_t>(nachfolger->processId()), SIGTERM);
    ASSERT_TRUE(nachfolger->waitForFinished(60000));
    EXPECT_EQ(nachfolger->exitCode(), 0);
}

}  // namespace
}  // namespace app
