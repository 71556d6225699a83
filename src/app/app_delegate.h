#pragma once
// The program's spine: it builds every long-lived object once, in a fixed order, wires the
// magnifier, the global shortcuts and the Alt gesture to the lookup controller, keeps the tray
// menu and the menu bars of the titled windows, answers later starts of the program and quits in
// order on every path (its own menu, the relaunch, SIGTERM, the end of the session).

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_umgebung.h"
#include "app/einstellungen/einstellungen_fenster.h"
#include "app/einstellungen/einstellungen_model.h"
#include "app/befehlsmenue.h"
#include "app/einfuehrung/einfuehrung_fenster.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/startgrund.h"
#include "app/tastennamen.h"
#include "app/ueber_dialog.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/gesetzes_model.h"
#include "library/verlauf.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/bildschirmfreigabe.h"
#include "scanner/dockpraesenz.h"
#include "scanner/global_hotkey.h"
#include "scanner/kurzbefehl.h"
#include "scanner/option_key_watcher.h"
#include "suchindex/spotlightbestand.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace app {

class AppDelegate : public QObject {
public:
    // Item tags that other code finds the tray menu's items by.
    static constexpr int tagLupe = 100;
    static constexpr int tagVerlauf = 200;
    static constexpr int tagZwischenablage = 500;
    static constexpr int tagFreigabe = 600;
    static constexpr const char* einfuehrungGesehenSchluessel = "TSEinfuehrungGesehen";
    // How long a start that opens no window waits for a tray before it opens the law browser.
    static constexpr int infobereichWartezeitMs = 5000;

    explicit AppDelegate(AppUmgebung umgebung);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The launch sequence; the event loop is not running yet.
    void starten();
    // The program came to the front: a permission granted meanwhile leads to the relaunch offer.
    void aktiviert();
    // A later start handed over its arguments.
    void wiedereroeffnen(const std::vector<std::string>& argumente);
    void bibliothekBereitstellen();

    // ---- reactions and actions ----
    void scannerVerbinden();
    void kurzbefehleRegistrieren();
    void wahltasteEinrichten();
    void einstellungenAnwenden();
    // The law browser: every road into it ends here.
    void oeffneGesetzesfenster(const std::optional<std::string>& gesetz, const std::string& quelle,
                               const std::optional<std::string>& paragraph, bool vomPanel);
    void zeigeEinfuehrung();
    // Installs the guide's actions; they reach the lookup, the permission and the login entry.
    void einfuehrungVerbinden();
    // A hit of the desktop search: opens the law browser at the norm the identifier names, and
    // answers whether it named one.
    bool spotlightTrefferOeffnen(const std::string& kennung);
    // Offers the index to the desktop search while the program runs.
    void suchanbieterEinrichten();

    // ---- menu actions ----
    void oeffneGesetze();
    void richteLupeEin();
    void toggleScanner();
    void lookupClipboard();
    void oeffneEinstellungen();
    void oeffneEinfuehrung();
    void oeffneSupport();
    void zeigeUeber();
    void nachUpdatesSuchen();
    void oeffneLetzteFundstelle(const library::Verlauf::Eintrag& eintrag);
    void ausblenden();
    // The orderly shutdown; ends the event loop.
    void quit();

    // ---- tray and menus ----
    void statusItemEinrichten();
    // The menu bar of a titled window, owned by it; the caller places it (QMainWindow::setMenuBar,
    // or a layout's menu bar).
    QMenuBar* hauptmenueEinrichten(QWidget* fenster);
    void statusmenueAktualisieren();
    void tastenkuerzelSpiegeln();
    void statusSymbolAktualisieren();

    // ---- state ----
    scanner::ScannerController* scanner() const { return scanner_.get(); }
    scanner::GlobalHotkey* hotkey() const { return hotkey_.get(); }
    scanner::OptionKeyWatcher* optionKey() const { return optionKey_.get(); }
    scanner::Bildschirmfreigabe* freigabe() const { return freigabe_.get(); }
    browser::GesetzesModel* gesetzesModel() const { return gesetzesModel_.get(); }
    browser::fenster::Gesetzesfenster* gesetzesfenster() const { return gesetzesfenster_.get(); }
    suchindex::Spotlightbestand& spotlightbestand() { return spotlightbestand_; }
    einstellungen::EinstellungenModel& einstellungen() { return *einstellungen_; }
    einstellungen::EinstellungenFenster* einstellungenFenster() const { return einstellungenFenster_.get(); }
    UeberDialog* ueberDialog() const { return ueberDialog_.get(); }
    Befehlsmenue* statusmenue() const { return statusmenue_.get(); }
    // Made by the launch.
    einfuehrung::EinfuehrungModel& einfuehrung() const { return *einfuehrung_; }
    // Made on the first showing of the guide and kept.
    einfuehrung::EinfuehrungFenster* einfuehrungsfenster() const { return einfuehrungsfenster_.get(); }
    // The last registration of the magnifier's and of the clipboard's shortcut.
    const std::array<scanner::Registrierung, 2>& kurzbefehlStatus() const { return kurzbefehlStatus_; }
    // The item with the tag in the menu or its submenus; null when there is none.
    static QAction* eintragMitTag(const QMenu& menue, int tag);
    // Whether a start without window is waiting for a tray.
    bool wartetAufInfobereich() const { return infobereichWarten_.isActive(); }

private:
    void beendenSchritte();
    void sichtbareFensterNachVorn();
    std::vector<QWidget*> titelfenster() const;
    void infobereichAbwarten();
    void globalenBefehlAusfuehren(const scanner::Kurzbefehl& befehl);
    void linkOeffnen(const std::string& url);
    std::vector<Befehlsmenue*> befehlsmenues() const;

    AppUmgebung umgebung_;
    // Installed while the delegate lives, so that every menu of the program names its keys alike.
    Tastennamen tastennamen_;
    scanner::HotkeyTabelle hotkeyTabelle_;
    scanner::Dockpraesenz dockpraesenz_;
    std::unique_ptr<scanner::ScannerController> scanner_;
    std::unique_ptr<scanner::GlobalHotkey> hotkey_;
    std::unique_ptr<scanner::OptionKeyWatcher> optionKey_;
    std::unique_ptr<scanner::Bildschirmfreigabe> freigabe_;
    std::unique_ptr<browser::GesetzesModel> gesetzesModel_;
    // Made with the model on first use and kept when closed; it goes before the model it shows.
    std::unique_ptr<browser::fenster::Gesetzesfenster> gesetzesfenster_;
    std::unique_ptr<Befehlsmenue> statusmenue_;
    std::unique_ptr<einfuehrung::EinfuehrungModel> einfuehrung_;
    std::unique_ptr<einfuehrung::EinfuehrungFenster> einfuehrungsfenster_;
    suchindex::Spotlightbestand spotlightbestand_;
    // Made with the delegate and kept for the life of the process.
    std::unique_ptr<einstellungen::EinstellungenModel> einstellungen_;
    // Made on the first opening and kept when closed; it goes before the model it shows.
    std::unique_ptr<einstellungen::EinstellungenFenster> einstellungenFenster_;
    std::unique_ptr<UeberDialog> ueberDialog_;
    // Made on the first hit of the desktop search.
    std::function<void(const std::string& gesetz, const std::string& quelle, const std::string& paragraph)>
        spotlightTrefferZeigen_;
    std::vector<QPointer<Befehlsmenue>> fenstermenues_;
    std::array<scanner::Registrierung, 2> kurzbefehlStatus_{};
    QTimer infobereichWarten_;
    int infobereichVersuche_ = 0;
    bool beendet_ = false;
};

}  // namespace app
