// The desktop search providers on a session bus of the test's own, answering from the index that
// the launch's pass wrote from the real library, and opening the law browser at a picked hit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

#include <QFile>

#include "app_delegate_hilfe.h"
#include "plattform/fake/fake_suchanbieter.h"
#include "plattform/freedesktop/dbus_suchanbieter.h"
#include "plattform/qt/einstellungs_vorgaben.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"
#include "testhilfe/temporaerer_ordner.h"

namespace app {
namespace {

using plattform::freedesktop::DBusSuchanbieter;

// A session bus of its own, ended with the test; with `konfiguration`, the bus that file sets up,
// with `umgebung` for the programs it starts.
class PrivaterBus {
public:
    // Leaves `adresse` empty when the daemon does not start within ten seconds or prints nothing
    // in the ten after that. Nothing is reported from here, so a test has to check the address
    // before it relies on the bus.
    explicit PrivaterBus(const QString& konfiguration = {},
                         const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment()) {
        daemon_.setProcessEnvironment(umgebung);
        // --nofork keeps the daemon the direct child of this QProcess, so that terminate() in the
        // destructor reaches it. --print-address=1 makes it write its address to standard output,
        // where the loop below waits for a whole line, as half an address would be useless.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {konfiguration.isEmpty() ? QStringLiteral("--session") : "--config-file=" + konfiguration,
                       "--nofork", "--print-address=1"});
        if (!daemon_.waitForStarted(10000)) return;
        QElapsedTimer uhr;
        uhr.start();
        while (!daemon_.canReadLine() && uhr.elapsed() < 10000) daemon_.waitForReadyRead(100);
        adresse = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // Qt keeps a connection under its name until it is disconnected, and connectToBus() with a
    // known name hands back the old one. Without this loop the next test asking for "frager" would
    // talk to the bus that ends here.
    ~PrivaterBus() {
        for (const auto& name : namen) QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QDBusConnection verbinden(const QString& name) {
        namen.push_back(name);
        return QDBusConnection::connectToBus(adresse, name);
    }
    // What the bus, and the programs it started, wrote so far.
    const QString& ausgabe() {
        // Reading empties the buffers of the process, so the text is gathered in a member: a test
        // that polls for a line can afterwards still look at what came before it. Each read puts
        // standard output ahead of standard error, so the order between the two streams is not
        // exact.
        geschrieben_ += QString::fromUtf8(daemon_.readAllStandardOutput() + daemon_.readAllStandardError());
        return geschrieben_;
    }

    QString adresse;

private:
    QProcess daemon_;
    QStringList namen;
    QString geschrieben_;
};

// Runs the program's delegate and its asker in one process but on two connections, so that each
// question and answer really crosses the bus with its D-Bus types.
class Suchanbieter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.adresse.isEmpty()) << "dbus-daemon (package dbus-daemon) did not start";
        QCoreApplication::setApplicationName(QStringLiteral("Tessaluma"));
        d.bibliothek = testhilfe::echteBibliothek();
        // Stored before the delegate is built, so that the launch already finds the search
        // switched on.
        d.vorgaben.setzen(suchindex::Spotlightbestand::schalterSchluessel, true);
        auto umgebung = d.umgebung();
        umgebung.suchanbieter = &anbieter;
        umgebung.suchindex = d.ordner.pfad() / "suchindex.sqlite3";
        delegat = std::make_unique<AppDelegate>(umgebung);
        delegat->starten();
        // Waits for the pass that fills the index; a question asked earlier could meet an index
        // that is still incomplete.
        delegat->spotlightbestand().warten();
    }
    // The application name belongs to the whole process, so it must not stay set for the tests
    // that follow.
    void TearDown() override { QCoreApplication::setApplicationName(QString()); }

    // Returns what came back, be it a reply or an error message, and leaves it to the caller to
    // check the type. A call still open after ten seconds fails the test but does not end it.
    QDBusMessage rufen(const char* pfad, const char* schnittstelle, const char* methode,
                       const QVariantList& argumente) {
        auto nachricht = QDBusMessage::createMethodCall(DBusSuchanbieter::busName, pfad, schnittstelle, methode);
        nachricht.setArguments(argumente);
        QDBusPendingCall anruf = frager.asyncCall(nachricht, 10000);
        QElapsedTimer uhr;
        uhr.start();
        // The provider answers on this thread, so the test's own loop has to run.
        while (!anruf.isFinished() && uhr.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(anruf.isFinished()) << methode;
        return anruf.reply();
    }
    QDBusMessage gnome(const char* methode, const QVariantList& argumente) {
        return rufen(DBusSuchanbieter::gnomePfad, "org.gnome.Shell.SearchProvider2", methode, argumente);
    }
    QDBusMessage krunner(const char* methode, const QVariantList& argumente) {
        return rufen(DBusSuchanbieter::krunnerPfad, "org.kde.krunner1", methode, argumente);
    }
    // Waits until law and paragraph fit at the same moment, so a state in which just one of them
    // is right does not pass. The ASSERT leaves this helper only; the calling test goes on after
    // it.
    void offenBei(const std::string& gesetz, const std::string& paragraph) {
        ASSERT_NE(delegat->fenster().gesetzesModel(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(
            delegat->fenster().gesetzesModel()->gesetz() == gesetz && delegat->fenster().gesetzesModel()->markiert() == paragraph, 10000);
        EXPECT_TRUE(delegat->fenster().gesetzesfenster()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), delegat->fenster().gesetzesfenster(), 5000);
    }

    // The order of these members counts. The bus has to exist before the two connections made from
    // it, and the delegate, declared last, is destroyed first, while the provider and the desktop
    // it was given pointers to are still there.
    PrivaterBus bus;
    QDBusConnection frager = bus.verbinden(QStringLiteral("frager"));
    DBusSuchanbieter anbieter{bus.verbinden(QStringLiteral("anbieter"))};
    FakeDesktop d;
    std::unique_ptr<AppDelegate> delegat;
};

TEST_F(Suchanbieter, GnomeShellFindsDescribesAndOpensANorm) {
    const auto ergebnis = gnome("GetInitialResultSet", {QStringList{"823", "bgb"}});
    ASSERT_EQ(ergebnis.type(), QDBusMessage::ReplyMessage) << ergebnis.errorMessage().toStdString();
    const QStringList kennungen = ergebnis.arguments().value(0).toStringList();
    ASSERT_FALSE(kennungen.isEmpty());
    // The id has four fields parted by bars: "norm", an empty one, the law and the paragraph. The
    // desktop hands it back unchanged in GetResultMetas and ActivateResult, so it alone must be
    // enough to find the norm again.
    EXPECT_EQ(kennungen.front(), "norm||BGB|823");
    // The user types on: the earlier hits come along with a third, unfinished word. "schadens" has
    // to match the beginning of "Schadensersatzpflicht" for the norm to stay in front.
    const auto weiter = gnome("GetSubsearchResultSet", {kennungen, QStringList{"823", "bgb", "schadens"}});
    EXPECT_EQ(weiter.arguments().value(0).toStringList().value(0), "norm||BGB|823");

    // Two ids are asked for and one description comes back: an id that the index does not know is
    // left out, with neither an error nor an empty entry. The list of maps arrives as a
    // QDBusArgument, which qdbus_cast unpacks.
    const auto metas = qdbus_cast<QList<QVariantMap>>(
        gnome("GetResultMetas", {QStringList{"norm||BGB|823", "norm||XY|1"}}).arguments().value(0));
    ASSERT_EQ(metas.size(), 1);
    EXPECT_EQ(metas[0].value("id").toString(), "norm||BGB|823");
    EXPECT_EQ(metas[0].value("name").toString(), QString::fromUtf8("§ 823 BGB – Schadensersatzpflicht"));
    EXPECT_EQ(metas[0].value("description").toString(), QString::fromUtf8("Bürgerliches Gesetzbuch"));
    EXPECT_EQ(metas[0].value("gicon").toString(), "tessaluma-symbolic");

    // Ids that name no norm are answered normally and open nothing. This has to run before the
    // first valid hit, because from then on the model exists and a null check would prove nothing.
    for (const char* falsch : {"x|a|b|c", "norm||BGB", ""}) {
        // The timestamp is written 0u since the method takes an unsigned 32-bit number; a plain 0
        // would travel as a signed one and not fit the signature.
        EXPECT_EQ(gnome("ActivateResult", {QString(falsch), QStringList{}, 0u}).type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(delegat->fenster().gesetzesModel(), nullptr) << falsch;
    }
    gnome("ActivateResult", {QStringLiteral("norm||BGB|823"), QStringList{"823", "bgb"}, 0u});
    offenBei("BGB", "823");
    // Gives the window time to paint for the picture; no check depends on it.
    QTest::qWait(300);
    testhilfe::bildSpeichern(*delegat->fenster().gesetzesfenster(), QStringLiteral("suchanbieter_bgb_823.png"));

    // Going on in the program opens the law browser where it was left.
    delegat->fenster().gesetzesfenster()->close();
    EXPECT_EQ(gnome("LaunchSearch", {QStringList{"823", "bgb"}, 0u}).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(delegat->fenster().gesetzesfenster()->isVisible(), 5000);
    EXPECT_EQ(delegat->fenster().gesetzesModel()->gesetz(), "BGB");

    // A quote, NEAR( and OR mean something in the query language of SQLite's full-text search.
    // Here they have to count as ordinary text: read as an operator, the OR could bring hits for
    // "bgb" instead of the empty list. A word of 500 letters and a question without words also end
    // in an empty list, not in an error.
    for (const QStringList& begriffe : {QStringList{"\""}, QStringList{"NEAR("}, QStringList{"bgb OR 1"},
                                        QStringList{QString(500, 'a')}, QStringList{}}) {
        const auto antwort = gnome("GetInitialResultSet", {begriffe});
        EXPECT_EQ(antwort.type(), QDBusMessage::ReplyMessage) << begriffe.join(' ').toStdString();
        EXPECT_TRUE(antwort.arguments().value(0).toStringList().isEmpty());
    }
    // A single string where the method takes a list of strings does not fit its signature, so the
    // answer is an error message.
    EXPECT_EQ(gnome("GetInitialResultSet", {QStringLiteral("kein Feld")}).type(), QDBusMessage::ErrorMessage);
}

TEST_F(Suchanbieter, KRunnerMatchesAndRunsANorm) {
    const auto antwort = krunner("Match", {QStringLiteral("823 bgb")});
    ASSERT_EQ(antwort.type(), QDBusMessage::ReplyMessage) << antwort.errorMessage().toStdString();
    const auto treffer = antwort.arguments().value(0).value<QDBusArgument>();
    QString id, text, symbol;
    int art = 0;
    double relevanz = 0;
    QVariantMap eigenschaften;
    // Match answers with an array of structures, which has to be read field by field in the order
    // of the wire: id, text, icon, type, relevance, properties. Only the first match is read.
    treffer.beginArray();
    ASSERT_FALSE(treffer.atEnd());
    treffer.beginStructure();
    treffer >> id >> text >> symbol >> art >> relevanz >> eigenschaften;
    treffer.endStructure();
    // Reading a const argument opens a reader per level, which only its end frees.
    treffer.endArray();
    EXPECT_EQ(id, "norm||BGB|823");
    EXPECT_EQ(text, QString::fromUtf8("§ 823 BGB – Schadensersatzpflicht"));
    EXPECT_EQ(eigenschaften.value("subtext").toString(), QString::fromUtf8("Bürgerliches Gesetzbuch"));

    krunner("Run", {QStringLiteral("x|a|b|c"), QString()});
    EXPECT_EQ(delegat->fenster().gesetzesModel(), nullptr);
    // The kind in an id is compared with its case, so "Norm" is refused with false and no window.
    EXPECT_FALSE(delegat->spotlightTrefferOeffnen("Norm||BGB|823"));
    EXPECT_EQ(delegat->fenster().gesetzesModel(), nullptr);
    krunner("Run", {QStringLiteral("norm||BGB|823"), QString()});
    offenBei("BGB", "823");
    // The browser is already open at BGB 823 here; a further hit has to move it on to the other
    // law.
    EXPECT_TRUE(delegat->spotlightTrefferOeffnen("norm||GG|1"));
    offenBei("GG", "1");
    EXPECT_EQ(krunner("Actions", {}).type(), QDBusMessage::ReplyMessage);
}

TEST_F(Suchanbieter, TheLaunchRegistersTheLibraryAndASecondLaunchFindsItComplete) {
    // Left behind by the launch in SetUp; the second launch below shares these settings and the
    // index file.
    EXPECT_TRUE(d.vorgaben.text(suchindex::Spotlightbestand::bestandSchluessel));
    plattform::FakeSuchanbieter zweiter;
    auto umgebung = d.umgebung();
    umgebung.suchanbieter = &zweiter;
    umgebung.suchindex = d.ordner.pfad() / "suchindex.sqlite3";
    // The first delegate has to be gone before the second opens the same index and uses the same
    // fake desktop.
    delegat.reset();
    AppDelegate neu(umgebung);
    neu.starten();
    neu.spotlightbestand().warten();
    ASSERT_TRUE(zweiter.angeboten);
    const auto treffer = zweiter.antworten.suchen({"1", "gg"});
    ASSERT_FALSE(treffer.empty());
    // rfind() with position 0 compares the beginning only, so the heading after the name is free,
    // while a first hit such as "Art. 10 GG" would fail.
    EXPECT_EQ(treffer.front().name.rfind("Art. 1 GG", 0), 0u) << treffer.front().name;
    zweiter.antworten.sucheZeigen({"823"});
    EXPECT_NE(neu.fenster().gesetzesfenster(), nullptr);
}

// A desktop on which the program is installed but not running: its bus starts the program from
// the service file the program installs (here naming the program of the build tree) when the
// search asks, in a first run's empty folders.
class Aktivierung : public ::testing::Test {
protected:
    // The program's runtime folder must be private to it.
    Aktivierung() { ::chmod(ordner.pfad().c_str(), 0700); }
    // The program the bus started ends with the test, also when the test failed before it knew it.
    ~Aktivierung() override {
        // Still 0 when the test stopped before it noted the process id. The bus is asked for the
        // owner of the name then, and its reply is invalid when no program runs.
        if (programm <= 0) {
            const auto besitzer = frager.interface()->servicePid(DBusSuchanbieter::busName);
            if (besitzer.isValid()) programm = static_cast<pid_t>(besitzer.value());
        }
        // Must come before kill(), because process id 0 would send SIGTERM to the test's own
        // process group.
        if (programm <= 0) return;
        ::kill(programm, SIGTERM);
        // Signal 0 is not delivered and merely probes whether the process exists. The bus, whose
        // child it is, still runs at this point and can collect it; the member is destroyed after
        // this body.
        EXPECT_TRUE(testhilfe::wartenBis([&] { return ::kill(programm, 0) != 0; }));
    }
    // Runs while the members are being initialised, before the bus starts. The file is closed, and
    // so fully written, when `datei` goes out of scope on return.
    QString konfigurationSchreiben() const {
        QFile datei(o + "/bus.conf");
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QStringLiteral(
                        "<busconfig><type>session</type><listen>%1</listen><servicedir>%2</servicedir>"
                        // An ASan build on a loaded machine may take longer to start than the usual 25 s.
                        "<limit name=\"service_start_timeout\">180000</limit>"
                        "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                        "<allow own=\"*\"/></policy>"
                        "</busconfig>")
                        .arg(adresse, QStringLiteral(TESSALUMA_DIENSTORDNER))
                        .toUtf8());
        return datei.fileName();
    }
    // Points the program at this bus and keeps its settings, data and state in the test's folder,
    // so that a run neither reads nor changes those of the real user. Its windows are drawn
    // offscreen, without a display.
    QProcessEnvironment umgebung() const {
        auto u = QProcessEnvironment::systemEnvironment();
        u.insert("DBUS_SESSION_BUS_ADDRESS", adresse);
        u.insert("XDG_RUNTIME_DIR", o);
        u.insert("XDG_DATA_HOME", o + "/daten");
        u.insert("XDG_CONFIG_HOME", o + "/einstellungen");
        u.insert("XDG_STATE_HOME", o + "/zustand");
        u.insert("QT_QPA_PLATFORM", "offscreen");
        u.insert("OMP_THREAD_LIMIT", "1");
        u.remove("DISPLAY");
        return u;
    }
    // The user's switch of the desktop search, as the settings window stores it.
    void sucheSchalten(bool an) const {
        // The path lies below the XDG_CONFIG_HOME set in umgebung(). Call this before the first
        // question, since that question starts the program.
        plattform::EinstellungsVorgaben(o + "/einstellungen/Tessaluma/Tessaluma.json")
            .setzen(suchindex::Spotlightbestand::schalterSchluessel, an);
    }
    QDBusMessage gnome(const char* methode, const QVariantList& argumente) {
        auto nachricht = QDBusMessage::createMethodCall(DBusSuchanbieter::busName, DBusSuchanbieter::gnomePfad,
                                                        "org.gnome.Shell.SearchProvider2", methode);
        nachricht.setArguments(argumente);
        // Blocking is possible here because another process answers. The wait is three times the
        // usual one, as the first call includes the start of the program.
        return frager.call(nachricht, QDBus::Block, testhilfe::geduldMs * 3);
    }

    // Each of these members is built from the ones above it: the folder gives the path, the path
    // the address, and both go into the configuration and the environment of the bus. Another
    // order would use them before they are initialised.
    testhilfe::TemporaererOrdner ordner;
    QString o = QString::fromStdString(ordner.pfad().string());
    QString adresse = "unix:path=" + o + "/bus";
    PrivaterBus bus{konfigurationSchreiben(), umgebung()};
    QDBusConnection frager = bus.verbinden(QStringLiteral("aktivierung"));
    pid_t programm = 0;
};

TEST_F(Aktivierung, TheBusStartsTheProgramWhichAnswersAndOpensAWindowOnlyForTheUser) {
    ASSERT_FALSE(bus.adresse.isEmpty()) << bus.ausgabe().toStdString();
    sucheSchalten(true);
    // Nothing is registered yet: the search finds nothing, but it is answered.
    const auto antwort = gnome("GetInitialResultSet", {QStringList{"823", "bgb"}});
    ASSERT_EQ(antwort.type(), QDBusMessage::ReplyMessage)
        << antwort.errorMessage().toStdString() << "\n" << bus.ausgabe().toStdString();
    EXPECT_TRUE(antwort.arguments().value(0).toStringList().isEmpty());
    const auto besitzer = frager.interface()->servicePid(DBusSuchanbieter::busName);
    ASSERT_TRUE(besitzer.isValid());
    // Noted for the destructor, which ends this process.
    programm = static_cast<pid_t>(besitzer.value());

    // Going on in the program is the first thing of this start to open a window.
    EXPECT_EQ(gnome("LaunchSearch", {QStringList{"823"}, 0u}).type(), QDBusMessage::ReplyMessage);
    const auto geoeffnet = QStringLiteral("Gesetzesfenster: öffnen");
    ASSERT_TRUE(testhilfe::wartenBis([&] { return bus.ausgabe().contains(geoeffnet); })) << bus.ausgabe().toStdString();
    // Cuts at the first mention of the opening, so what remains is everything written up to then.
    // Neither the guide nor a law window may appear in it, even though the empty folders make this
    // a first run.
    const QString vorher = bus.ausgabe().left(bus.ausgabe().indexOf(geoeffnet));
    EXPECT_FALSE(vorher.contains(QLatin1String("Kurzanleitung"))) << vorher.toStdString();
    EXPECT_FALSE(vorher.contains(QLatin1String("Gesetzesfenster"))) << vorher.toStdString();
}

// Switched off, the search gets no answer, at once rather than at the end of the bus's patience,
// and no program is left running for it.
TEST_F(Aktivierung, WithTheSearchSwitchedOffTheProgramEndsWithoutAnswering) {
    ASSERT_FALSE(bus.adresse.isEmpty()) << bus.ausgabe().toStdString();
    sucheSchalten(false);
    const auto antwort = gnome("GetInitialResultSet", {QStringList{"823", "bgb"}});
    EXPECT_EQ(antwort.type(), QDBusMessage::ErrorMessage) << bus.ausgabe().toStdString();
    // The bus reports this error when the started process exits before it has taken the name. A
    // program that hung would give a different one, and only after the timeout.
    EXPECT_EQ(antwort.errorName(), "org.freedesktop.DBus.Error.Spawn.ChildExited")
        << antwort.errorMessage().toStdString();
    EXPECT_FALSE(frager.interface()->isServiceRegistered(DBusSuchanbieter::busName).value());
    // Waited for, because the error can arrive before the program's last output has been read.
    EXPECT_TRUE(testhilfe::wartenBis([&] { return bus.ausgabe().contains(QLatin1String("Desktopsuche: ausgeschaltet")); }))
        << bus.ausgabe().toStdString();
}

}  // namespace
}  // namespace app
