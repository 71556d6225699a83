#include "plattform/posix/lokale_einzelinstanz.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include "basis/text.h"

namespace plattform::posix {

namespace {

constexpr int kVerbindenMs = 500;
// A later start that connects but does not finish its message within this time is dropped.
constexpr int kNachrichtMs = 2000;
// How long a successor waits for the quitting instance to let go of the socket.
constexpr int kNachfolgerMs = 3000;

QString laufzeitordner(QString ordner) {
    if (ordner.isEmpty()) ordner = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (ordner.isEmpty()) ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return ordner;
}

// "tessaluma-:0.sock" → only letters, digits, '.', '-' and '_' are kept from the display's name.
QString socketName() {
    QString anzeige;
    for (const QChar c : qEnvironmentVariable("DISPLAY"))
        if (c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_') anzeige += c;
    return anzeige.isEmpty() ? QStringLiteral("tessaluma") : QStringLiteral("tessaluma-") + anzeige;
}

QByteArray nachricht(const std::vector<std::string>& argumente) {
    QByteArray inhalt;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        if (i) inhalt.append('\0');
        inhalt.append(argumente[i].data(), static_cast<qsizetype>(argumente[i].size()));
    }
    QByteArray ganz(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(inhalt.size()), ganz.data());
    return ganz + inhalt;
}

}  // namespace

bool privaterOrdner(const QString& ordner) {
    struct stat info {};
    if (ordner.isEmpty() || ::stat(QFile::encodeName(ordner).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

LokaleEinzelinstanz::LokaleEinzelinstanz(QString ordner) {
    ordner = laufzeitordner(std::move(ordner));
    if (privaterOrdner(ordner)) socketPfad_ = QDir(ordner).filePath(socketName() + QStringLiteral(".sock"));
}

LokaleEinzelinstanz::~LokaleEinzelinstanz() { freigeben(); }

Einzelinstanz::Ergebnis LokaleEinzelinstanz::beanspruchen(const std::vector<std::string>& argumente,
                                                           bool nachfolger) {
    if (socketPfad_.isEmpty()) return Ergebnis::ohneSchutz;
    // Two starts at once would otherwise both find no instance and the second would remove the
    // first one's socket. QLockFile takes over a lock whose process is gone.
    QLockFile sperre(socketPfad_ + QStringLiteral(".lock"));
    (void)sperre.tryLock(kNachfolgerMs + 2000);
    if (nachfolger) {
        // The quitting instance closes its socket first; one that hangs is replaced after the wait.
        const QDeadlineTimer frist(kNachfolgerMs);
        while (!frist.hasExpired() && antwortetJemand()) QThread::msleep(50);
    } else if (senden(argumente)) {
        return Ergebnis::uebergeben;
    }
    // Nobody answers: what is there is the socket of an instance that ended without closing it.
    QLocalServer::removeServer(socketPfad_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPfad_)) {
        server_.reset();
        return Ergebnis::ohneSchutz;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { annehmen(); });
    return Ergebnis::erste;
}

void LokaleEinzelinstanz::empfaengerSetzen(std::function<void(std::vector<std::string>)> empfaenger) {
    empfaenger_ = std::move(empfaenger);
}

void LokaleEinzelinstanz::freigeben() {
    if (!server_) return;
    server_->close();
    server_.reset();
}

bool LokaleEinzelinstanz::antwortetJemand() const {
    QLocalSocket probe;
    probe.connectToServer(socketPfad_);
    const bool da = probe.waitForConnected(kVerbindenMs);
    probe.abort();
    return da;
}

bool LokaleEinzelinstanz::senden(const std::vector<std::string>& argumente) const {
    QLocalSocket verbindung;
    verbindung.connectToServer(socketPfad_);
    if (!verbindung.waitForConnected(kVerbindenMs)) return false;
    verbindung.write(nachricht(argumente));
    if (!verbindung.waitForBytesWritten(kVerbindenMs)) return false;
    // The running instance answers once it has the whole message; a hung one is not replaced.
    verbindung.waitForReadyRead(kVerbindenMs);
    verbindung.disconnectFromServer();
    return true;
}

void LokaleEinzelinstanz::annehmen() {
    while (QLocalSocket* verbindung = server_->nextPendingConnection()) {
        auto puffer = std::make_shared<QByteArray>();
        QObject::connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        QObject::connect(verbindung, &QLocalSocket::readyRead, verbindung,
                         [this, verbindung, puffer] { lesen(verbindung, puffer); });
        QTimer::singleShot(kNachrichtMs, verbindung, [verbindung] { verbindung->abort(); });
    }
}

void LokaleEinzelinstanz::lesen(QLocalSocket* verbindung, const std::shared_ptr<QByteArray>& puffer) {
    puffer->append(verbindung->read(4 + hoechstLaenge + 1 - puffer->size()));
    if (puffer->size() < 4) return;
    const qint64 laenge = qFromBigEndian<quint32>(puffer->constData());
    if (laenge > hoechstLaenge || puffer->size() > 4 + laenge) {
        verbindung->abort();
        return;
    }
    if (puffer->size() < 4 + laenge) return;
    const std::string inhalt(puffer->constData() + 4, static_cast<std::size_t>(laenge));
    verbindung->write("\1", 1);
    verbindung->flush();
    verbindung->disconnectFromServer();
    // A message that is no text changes nothing.
    if (basis::gueltigesUtf8(inhalt) != inhalt) return;
    std::vector<std::string> argumente;
    if (!inhalt.empty()) {
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = inhalt.find('\0', anfang)) != std::string::npos; anfang = ende + 1)
            argumente.push_back(inhalt.substr(anfang, ende - anfang));
        argumente.push_back(inhalt.substr(anfang));
    }
    if (empfaenger_) empfaenger_(std::move(argumente));
}

}  // namespace plattform::posix
