#pragma once
// The single-instance guard as a local socket in the user's private runtime folder. A socket file
// left behind by an instance that was killed answers no connection and is replaced; a lock file
// beside it keeps two starts at the same moment from both taking the socket.

#include <QString>
#include <memory>

#include "plattform/einzelinstanz.h"

class QLocalServer;
class QLocalSocket;

namespace plattform::posix {

class LokaleEinzelinstanz : public Einzelinstanz {
public:
    // The most a later start may hand over; a longer message is dropped unread.
    static constexpr qint64 hoechstLaenge = 64 * 1024;

    // `ordner` empty: $XDG_RUNTIME_DIR, else Qt's runtime folder. The socket is named after the
    // X11 display, so that sessions on two displays each have their own instance.
    explicit LokaleEinzelinstanz(QString ordner = {});
    ~LokaleEinzelinstanz() override;
    LokaleEinzelinstanz(const LokaleEinzelinstanz&) = delete;
    LokaleEinzelinstanz& operator=(const LokaleEinzelinstanz&) = delete;

    Ergebnis beanspruchen(const std::vector<std::string>& argumente, bool nachfolger) override;
    void empfaengerSetzen(std::function<void(std::vector<std::string>)> empfaenger) override;
    void freigeben() override;

    // Empty when the folder is not the user's own or others may enter it.
    QString socketPfad() const { return socketPfad_; }

private:
    bool senden(const std::vector<std::string>& argumente) const;
    bool antwortetJemand() const;
    void annehmen();
    void lesen(QLocalSocket* verbindung, const std::shared_ptr<QByteArray>& puffer);

    QString socketPfad_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(std::vector<std::string>)> empfaenger_;
};

// The folder when it is a directory owned by this user that no one else may enter.
bool privaterOrdner(const QString& ordner);

}  // namespace plattform::posix
