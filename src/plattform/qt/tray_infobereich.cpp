#include "plattform/qt/tray_infobereich.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include "plattform/menueplatz.h"

namespace plattform {

TrayInfobereich::TrayInfobereich() : symbol_(std::make_unique<QSystemTrayIcon>()) {}

TrayInfobereich::~TrayInfobereich() = default;

bool TrayInfobereich::verfuegbar() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayInfobereich::einrichten(QMenu* menue) {
    symbol_->setContextMenu(menue);
    if (!menue) {
        symbol_->hide();
        return;
    }
    // The context menu answers the right button; the left one opens the same menu, as the
    // program's only menu in the tray.
    QObject::connect(symbol_.get(), &QSystemTrayIcon::activated, menue,
                     [this, menue](QSystemTrayIcon::ActivationReason grund) {
                         if (grund != QSystemTrayIcon::Trigger) return;
                         // A tray that does not say where the icon is leaves the pointer to go by.
                         const QRect symbol = symbol_->geometry();
                         const QScreen* bildschirm = QGuiApplication::screenAt(symbol.center());
                         if (symbol.isEmpty() || !bildschirm) {
                             menue->popup(QCursor::pos());
                             return;
                         }
                         menue->popup(menueNebenSymbol(symbol, menue->sizeHint(), bildschirm->availableGeometry()));
                     });
    symbol_->show();
}

void TrayInfobereich::symbolSetzen(const QIcon& symbol, const std::string& hinweis) {
    symbol_->setIcon(symbol);
    symbol_->setToolTip(QString::fromStdString(hinweis));
}

}  // namespace plattform
