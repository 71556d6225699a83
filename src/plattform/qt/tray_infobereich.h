#pragma once
// The tray icon through QSystemTrayIcon (the StatusNotifier service or the XEmbed tray, whichever
// the desktop offers).

#include <QObject>
#include <memory>

#include "plattform/infobereich.h"

class QSystemTrayIcon;

namespace plattform {

class TrayInfobereich : public Infobereich {
public:
    TrayInfobereich();
    ~TrayInfobereich() override;

    bool verfuegbar() const override;
    void einrichten(QMenu* menue) override;
    void symbolSetzen(const QIcon& symbol, const std::string& hinweis) override;

private:
    std::unique_ptr<QSystemTrayIcon> symbol_;
};

}  // namespace plattform
