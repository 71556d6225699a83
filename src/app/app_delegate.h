#pragma once
// The program's spine: it builds every long-lived object once, in a fixed order, ties them
// together, answers later starts of the program and quits in order on every path (its own menu,
// the relaunch, SIGTERM, the end of the session). The tray and the menu bars, the global shortcuts
// with the Alt gesture, and the windows each have a collaborator of their own that it owns.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_umgebung.h"
#include "library/verlauf.h"

class QMenuBar;
class QWidget;

namespace scanner {
class Bildschirmfreigabe;
class Dockpraesenz;
class ScannerController;
}  // namespace scanner

namespace suchindex {
class Spotlightbestand;
}  // namespace suchindex

namespace einfuehrung {
class EinfuehrungModel;
}  // namespace einfuehrung

namespace app {

class Programmfenster;
class Programmmenues;
class Tastenbefehle;
class Tastennamen;

namespace einstellungen {
class EinstellungenModel;
}  // namespace einstellungen

class AppDelegate : public QObject {
public:
    static constexpr const char* einfuehrungGesehenSchluessel = "TSEinfuehrungGesehen";
    // The exit status of a start by the desktop's search while the user has the search switched
    // off. The bus takes a start that ends with 0 for one that went on in the background and keeps
    // the search waiting for our name until its start timeout; any other status tells it at once
    // that no answer comes.
    static constexpr int ohneAntwortBeendet = 1;

    explicit AppDelegate(AppUmgebung umgebung);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The launch sequence; the event loop is not running yet. The recognition engine warms up
    // after it, once the first window is on the screen.
    void starten();
    // The program came to the front: a permission granted meanwhile leads to the relaunch offer.
    void aktiviert();
    // A later start handed over its arguments.
    void wiedereroeffnen(const std::vector<std::string>& argumente);
    // Installs the shipped library when it is newer; one line in the log names what keeps the
    // installed library from use.
    void bibliothekBereitstellen();

    // ---- the launch steps that tie the objects together ----
    void scannerVerbinden();
    void kurzbefehleRegistrieren();
    void wahltasteEinrichten();
    void einstellungenAnwenden();
    // Installs the guide's actions; they reach the lookup, the permission and the login entry.
    void einfuehrungVerbinden();
    void statusItemEinrichten();
    // The menu bar of a titled window, owned by it.
    QMenuBar* hauptmenueEinrichten(QWidget* fenster);
    void statusmenueAktualisieren();
    void tastenkuerzelSpiegeln();
    // The user's ways into the program: the icon in the tray with its menu, the global shortcuts
    // and the Alt gesture; made once. A start by the desktop's search makes them only when the
    // user takes the program up (opens a hit, or starts it); until then it answers the search and
    // ends after a quiet spell.
    void bedienungEinrichten();
    // Offers the index to the desktop search while the program runs.
    void suchanbieterEinrichten();

    // ---- what the menus, the panel and the guide ask for ----
    // The law browser: every road into it ends here.
    void oeffneGesetzesfenster(const std::optional<std::string>& gesetz, const std::string& quelle,
                               const std::optional<std::string>& paragraph, bool vomPanel);
    void zeigeEinfuehrung();
    // A hit of the desktop search: opens the law browser at the norm the identifier names, and
    // answers whether it named one.
    bool spotlightTrefferOeffnen(const std::string& kennung);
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
    // The orderly shutdown; ends the event loop.
    void quit();

    // ---- what it owns ----
    scanner::ScannerController* scanner() const { return scanner_.get(); }
    scanner::Bildschirmfreigabe* freigabe() const { return freigabe_.get(); }
    suchindex::Spotlightbestand& spotlightbestand() { return *spotlightbestand_; }
    einstellungen::EinstellungenModel& einstellungen() { return *einstellungen_; }
    // Made by the launch.
    einfuehrung::EinfuehrungModel& einfuehrung() const { return *einfuehrung_; }
    Tastenbefehle& tastenbefehle() const { return *tastenbefehle_; }
    Programmmenues& menues() const { return *menues_; }
    Programmfenster& fenster() const { return *fenster_; }
    // Runs while a start by the desktop's search is not taken up by the user.
    const QTimer& suchstille() const { return suchstille_; }

private:
    // The guide on a first run, the law browser on an ordinary start, or no window.
    void erstesFensterOeffnen();
    void beendenSchritte();
    // Shows the guide that a menu reopened, its try-out step waiting for a lookup again.
    void einfuehrungNeuBeginnen();
    void linkOeffnen(const std::string& url);
    // A start by the desktop's search ends after a quiet spell; each of its questions begins the
    // spell anew.
    void suchstilleAbwarten();
    void gefragt();
    // False when installing the shipped library failed; the log names why.
    bool mitgelieferteInstallieren();

    AppUmgebung umgebung_;
    // Installed while the delegate lives, so that every menu of the program names its keys alike.
    std::unique_ptr<Tastennamen> tastennamen_;
    std::unique_ptr<scanner::Dockpraesenz> dockpraesenz_;
    std::unique_ptr<suchindex::Spotlightbestand> spotlightbestand_;
    // Made with the delegate and kept for the life of the process.
    std::unique_ptr<einstellungen::EinstellungenModel> einstellungen_;
    // Its table of global keys outlives the lookup's Esc.
    std::unique_ptr<Tastenbefehle> tastenbefehle_;
    std::unique_ptr<scanner::ScannerController> scanner_;
    std::unique_ptr<scanner::Bildschirmfreigabe> freigabe_;
    std::unique_ptr<einfuehrung::EinfuehrungModel> einfuehrung_;
    std::unique_ptr<Programmmenues> menues_;
    // The windows go first: they show the models above.
    std::unique_ptr<Programmfenster> fenster_;
    // Made on the first hit of the desktop search.
    std::function<void(const std::string& gesetz, const std::string& quelle, const std::string& paragraph)>
        spotlightTrefferZeigen_;
    bool bedienungEingerichtet_ = false;
    // Runs while a start by the desktop's search waits to be taken up by the user; its end ends
    // the program.
    QTimer suchstille_;
    bool beendet_ = false;
};

}  // namespace app
