#pragma once
// The tray icon with its menu and the menu bar of every titled window: their items, the global
// shortcuts shown in them, the permission item and the recent look-ups, refreshed each time the
// tray menu opens. Every command an item sends runs wrapped, so that a failure below never
// crosses Qt's event loop.

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "basis/vorgaben.h"
#include "library/verlauf.h"
#include "plattform/infobereich.h"
#include "scanner/bildschirmfreigabe.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace scanner {
struct Kurzbefehl;
}  // namespace scanner

namespace app {

class Befehlsmenue;

class Programmmenues : public QObject {
public:
    // Item tags that other code finds the tray menu's items by.
    static constexpr int tagLupe = 100;
    static constexpr int tagVerlauf = 200;
    static constexpr int tagZwischenablage = 500;
    static constexpr int tagFreigabe = 600;

    // What the items send.
    struct Befehle {
        std::function<void()> oeffneGesetze;
        std::function<void()> richteLupeEin;
        std::function<void()> toggleScanner;
        std::function<void()> lookupClipboard;
        std::function<void()> oeffneEinstellungen;
        std::function<void()> oeffneEinfuehrung;
        std::function<void()> oeffneSupport;
        std::function<void()> zeigeUeber;
        std::function<void()> nachUpdatesSuchen;
        std::function<void()> ausblenden;
        std::function<void()> alleNachVorn;
        std::function<void()> quit;
        std::function<void(const library::Verlauf::Eintrag&)> oeffneLetzteFundstelle;
        // A global shortcut pressed while a menu was open.
        std::function<void(const scanner::Kurzbefehl&)> globalerBefehl;
    };

    // What the menus show, read when they are refreshed.
    struct Quellen {
        // The permission state, read afresh; none before the launch made it.
        std::function<std::optional<scanner::Bildschirmfreigabe::Zustand>()> freigabe;
        // The history the recent look-ups come from.
        std::function<library::Verlauf()> verlauf;
        std::function<bool()> lupeOffen;
    };

    Programmmenues(basis::Benutzervorgaben& vorgaben, plattform::Infobereich& infobereich, Befehle befehle,
                   Quellen quellen);
    ~Programmmenues() override;

    // The tray icon and its menu, correct before it first opens.
    void statusItemEinrichten();
    // The menu bar of a titled window, owned by it; the caller places it (QMainWindow::setMenuBar,
    // or a layout's menu bar).
    QMenuBar* hauptmenueEinrichten(QWidget* fenster);
    void statusmenueAktualisieren();
    // Every menu shows the stored global shortcuts and lets them pass.
    void tastenkuerzelSpiegeln();
    void statusSymbolAktualisieren();

    Befehlsmenue* statusmenue() const { return statusmenue_.get(); }
    // The item with the tag in the menu or its submenus; null when there is none.
    static QAction* eintragMitTag(const QMenu& menue, int tag);

private:
    QAction* eintrag(QMenu& menue, const QString& titel, const std::function<void()>& aktion,
                     const QKeySequence& taste = {}, int tag = 0);
    std::vector<Befehlsmenue*> befehlsmenues() const;

    basis::Benutzervorgaben& vorgaben_;
    plattform::Infobereich& infobereich_;
    Befehle befehle_;
    Quellen quellen_;
    std::unique_ptr<Befehlsmenue> statusmenue_;
    // The windows own their menu bars.
    std::vector<QPointer<Befehlsmenue>> fenstermenues_;
};

}  // namespace app
