/*
 * Exercises the local single-instance socket: the first start claims it and listens, later starts
 * pass their arguments to it and learn that they were handed over. A message is a four-byte
 * big-endian length followed by that many bytes of text. The tests cover the normal handover,
 * malformed messages, a leftover socket file, a planned succession and a folder with loose
 * permissions. All instances of a test live in one process and meet through the folder they share.
 */
#include "plattform/posix/lokale_einzelinstanz.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QTest>
#include <QtEndian>

#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/geduld.h"

namespace plattform::posix {
namespace {

using Ergebnis = Einzelinstanz::Ergebnis;

class EinzelinstanzTest : public ::testing::Test {
protected:
    // The folder must be closed to others before an instance is built on it; with 0755 no socket
    // path is given at all.
    EinzelinstanzTest() { ::chmod(ordner.pfad().c_str(), 0700); }

    QString pfad() const { return QString::fromStdString(ordner.pfad().string()); }
    // Hands raw bytes to the socket as a later start would, and waits until the instance is done
    // with them: it closes the connection once it has answered or refused what came.
    void roh(const QString& socket, const QByteArray& bytes) {
        QLocalSocket s;
        s.connectToServer(socket);
        ASSERT_TRUE(s.waitForConnected(1000));
        s.write(bytes);
        ASSERT_TRUE(testhilfe::wartenBis([&] { return s.state() == QLocalSocket::UnconnectedState; }));
    }
    // The announced length is passed apart from the content so that a test can make the two
    // disagree.
    static QByteArray nachricht(const QByteArray& inhalt, quint32 laenge) {
        QByteArray kopf(4, '\0');
        qToBigEndian<quint32>(laenge, kopf.data());
        return kopf + inhalt;
    }

    testhilfe::TemporaererOrdner ordner;
};

TEST_F(EinzelinstanzTest, ALaterStartHandsOverItsArgumentsAndTheFirstHearsThem) {
    LokaleEinzelinstanz erste(pfad());
    ASSERT_EQ(erste.beanspruchen({}, false), Ergebnis::erste);
    std::vector<std::vector<std::string>> gehoert;
    erste.empfaengerSetzen([&](std::vector<std::string> a) { gehoert.push_back(std::move(a)); });

    LokaleEinzelinstanz zweite(pfad());
    EXPECT_EQ(zweite.beanspruchen({"--anmeldeobjekt", "Straße"}, false), Ergebnis::uebergeben);
    LokaleEinzelinstanz dritte(pfad());
    EXPECT_EQ(dritte.beanspruchen({}, false), Ergebnis::uebergeben);
    // A start without arguments counts too: it reaches the receiver as an empty list.
    ASSERT_TRUE(testhilfe::wartenBis([&] { return gehoert.size() == 2; }));
    EXPECT_EQ(gehoert[0], (std::vector<std::string>{"--anmeldeobjekt", "Straße"}));
    EXPECT_TRUE(gehoert[1].empty());
    EXPECT_TRUE(erste.socketPfad().endsWith(".sock"));
}

TEST_F(EinzelinstanzTest, MessagesThatAreNoTextOrTooLongChangeNothing) {
    LokaleEinzelinstanz erste(pfad());
    ASSERT_EQ(erste.beanspruchen({}, false), Ergebnis::erste);
    std::vector<std::vector<std::string>> gehoert;
    erste.empfaengerSetzen([&](std::vector<std::string> a) { gehoert.push_back(std::move(a)); });

    // The explicit size keeps the zero byte inside the array; 0xff and 0xfe never occur in UTF-8.
    roh(erste.socketPfad(), nachricht(QByteArray("--a\0\xff\xfe", 6), 6));
    // 65537 bytes, one more than the 65536 accepted below, with a length that is honest.
    roh(erste.socketPfad(), nachricht(QByteArray(64 * 1024 + 1, 'a'), 64 * 1024 + 1));
    // Announces a billion bytes but sends four, so the connection has to end although the rest
    // never comes.
    roh(erste.socketPfad(), nachricht("kurz", 1'000'000'000));
    roh(erste.socketPfad(), nachricht("zu lang für die Angabe", 3));
    // Half a length header, so not even the size of the message is known.
    roh(erste.socketPfad(), QByteArray("\0\0", 2));
    EXPECT_TRUE(gehoert.empty());
    // The most that may come, and the socket still answers.
    roh(erste.socketPfad(), nachricht(QByteArray(64 * 1024, 'a'), 64 * 1024));
    ASSERT_TRUE(testhilfe::wartenBis([&] { return gehoert.size() == 1; }));
    EXPECT_EQ(gehoert[0], (std::vector<std::string>{std::string(64 * 1024, 'a')}));
}

TEST_F(EinzelinstanzTest, ASocketLeftByAKilledInstanceIsReplaced) {
    LokaleEinzelinstanz erste(pfad());
    const QByteArray datei = QFile::encodeName(erste.socketPfad());
    // A socket file that nobody listens on any more, as `kill -9` leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the zeroed structure then supplies the
    // terminator.
    std::strncpy(adresse.sun_path, datei.constData(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(fd);
    // Closing a bound Unix socket does not remove its file, which is what the test relies on.
    ASSERT_TRUE(QFile::exists(erste.socketPfad()));

    EXPECT_EQ(erste.beanspruchen({}, false), Ergebnis::erste);
    LokaleEinzelinstanz zweite(pfad());
    // The handover shows that the replaced socket really listens.
    EXPECT_EQ(zweite.beanspruchen({}, false), Ergebnis::uebergeben);
}

TEST_F(EinzelinstanzTest, ASuccessorNeverHandsOverAndTakesTheSocketOnceTheOldOneLetsGo) {
    LokaleEinzelinstanz alte(pfad());
    ASSERT_EQ(alte.beanspruchen({}, false), Ergebnis::erste);
    bool gehoert = false;
    alte.empfaengerSetzen([&](std::vector<std::string>) { gehoert = true; });
    alte.freigeben();
    LokaleEinzelinstanz neue(pfad());
    // With true as second argument the start claims the socket itself, even though it carries
    // arguments.
    EXPECT_EQ(neue.beanspruchen({"--nach-freigabe-neustart"}, true), Ergebnis::erste);
    LokaleEinzelinstanz spaeter(pfad());
    EXPECT_EQ(spaeter.beanspruchen({}, false), Ergebnis::uebergeben);
    // Gives a message wrongly delivered to the old instance time to show up.
    QTest::qWait(100);
    EXPECT_FALSE(gehoert);
}

TEST_F(EinzelinstanzTest, AFolderOthersMayEnterIsNotUsed) {
    ::chmod(ordner.pfad().c_str(), 0755);
    LokaleEinzelinstanz instanz(pfad());
    EXPECT_TRUE(instanz.socketPfad().isEmpty());
    EXPECT_EQ(instanz.beanspruchen({}, false), Ergebnis::ohneSchutz);
    // A folder that does not exist does not count as private either.
    EXPECT_FALSE(privaterOrdner(pfad() + "/fehlt"));
}

}  // namespace
}  // namespace plattform::posix
