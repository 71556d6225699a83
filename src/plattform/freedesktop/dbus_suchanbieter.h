#pragma once
// The desktop search providers on the session bus under "de.tessaluma.Tessaluma": GNOME Shell's
// org.gnome.Shell.SearchProvider2 and KRunner's org.kde.krunner1. The files that tell the desktop
// about them are installed with the program (share/gnome-shell/search-providers,
// share/krunner/dbusplugins).

#include <QDBusConnection>
#include <QString>
#include <memory>

#include "plattform/suchanbieter.h"

namespace plattform::freedesktop {

class DBusSuchanbieter : public Suchanbieter {
public:
    static constexpr const char* busName = "de.tessaluma.Tessaluma";
    static constexpr const char* gnomePfad = "/de/tessaluma/Tessaluma/SearchProvider";
    static constexpr const char* krunnerPfad = "/krunner";

    // `symbol`: the icon theme name the desktop shows beside each hit.
    explicit DBusSuchanbieter(QDBusConnection bus = QDBusConnection::sessionBus(),
                              QString symbol = QStringLiteral("tessaluma-symbolic"));
    ~DBusSuchanbieter() override;
    DBusSuchanbieter(const DBusSuchanbieter&) = delete;
    DBusSuchanbieter& operator=(const DBusSuchanbieter&) = delete;

    bool anbieten(Antworten antworten) override;
    void zurueckziehen() override;

    struct Objekte;

private:
    QDBusConnection bus_;
    QString symbol_;
    std::unique_ptr<Objekte> objekte_;
};

}  // namespace plattform::freedesktop
