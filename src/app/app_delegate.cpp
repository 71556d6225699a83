#include "app/app_delegate.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include "app/abgesichert.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einstellungen/einstellungen_model.h"
#include "app/erkenneranlauf.h"
#include "app/probeaufnahme.h"
#include "app/programmfenster.h"
#include "app/programmmenues.h"
#include "app/protokoll.h"
#include "app/startgrund.h"
#include "app/tastenbefehle.h"
#include "app/tastennamen.h"
#include "basis/fehlertext.h"
#include "browser/gesetzes_model.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "library/seed_database.h"
#include "library/unbrauchbar.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/bildschirmfreigabe.h"
#include "scanner/dockpraesenz.h"
#include "scanner/fehlerbericht.h"
#include "scanner/option_key_watcher.h"
#include "suchindex/spotlightbestand.h"

namespace app {

namespace {

std::optional<std::filesystem::path> vorhanden(const std::filesystem::path& pfad) {
    std::error_code fehler;
    if (std::filesystem::is_regular_file(pfad, fehler)) return pfad;
    return std::nullopt;
}

}  // namespace

AppDelegate::AppDelegate(AppUmgebung umgebung)
    : umgebung_(std::move(umgebung)),
      tastennamen_(std::make_unique<Tastennamen>()),
      dockpraesenz_(std::make_unique<scanner::Dockpraesenz>(umgebung_.fenster)),
      spotlightbestand_(std::make_unique<suchindex::Spotlightbestand>(
          suchindex::Spotlightbestand::Umgebung{.vorgaben = umgebung_.vorgaben, .indexPfad = umgebung_.suchindex})),
      einstellungen_(std::make_unique<einstellungen::EinstellungenModel>(einstellungen::EinstellungenModel::Umgebung{
          .vorgaben = umgebung_.vorgaben,
          .autostart = umgebung_.autostart,
          .erlaubnis = umgebung_.erlaubnis,
          .desktop = umgebung_.desktop,
          .spotlightbestand = spotlightbestand_.get(),
          .bibliothek = umgebung_.bibliothek,
          .berichtsordner = [] { return scanner::Fehlerbericht::berichtsordner(); }})) {
    QCoreApplication::installTranslator(tastennamen_.get());
    // The collaborators live no longer than the delegate; what they call back reaches it directly.
    tastenbefehle_ = std::make_unique<Tastenbefehle>(
        umgebung_.vorgaben, umgebung_.tastengriffe, umgebung_.eingabezustand, umgebung_.roheingaben,
        Tastenbefehle::Aktionen{.lupeUmschalten = [this] { toggleScanner(); },
                                .zwischenablage = [this] { lookupClipboard(); },
                                .altGehalten =
                                    [this] {
                                        if (scanner_) scanner_->starten();
                                    },
                                .altGetippt =
                                    [this] {
                                        if (!scanner_) return;
                                        scanner_->stoppen();
                                        // A pinned panel is the user's: a tap of Alt while working
                                        // in it must not take it away.
                                        if (!scanner_->panel().contentModel().festgehalten())
                                            scanner_->panelVerbergen();
                                    },
                                .registriert = [this] { tastenkuerzelSpiegeln(); }});
    menues_ = std::make_unique<Programmmenues>(
        umgebung_.vorgaben, umgebung_.infobereich,
        Programmmenues::Befehle{
            .oeffneGesetze = [this] { oeffneGesetze(); },
            .richteLupeEin = [this] { richteLupeEin(); },
            .toggleScanner = [this] { toggleScanner(); },
            .lookupClipboard = [this] { lookupClipboard(); },
            .oeffneEinstellungen = [this] { oeffneEinstellungen(); },
            .oeffneEinfuehrung = [this] { oeffneEinfuehrung(); },
            .oeffneSupport = [this] { oeffneSupport(); },
            .zeigeUeber = [this] { zeigeUeber(); },
            .nachUpdatesSuchen = [this] { nachUpdatesSuchen(); },
            .ausblenden = [this] { fenster_->ausblenden(); },
            .alleNachVorn = [this] { fenster_->alleNachVorn(); },
            .quit = [this] { quit(); },
            .oeffneLetzteFundstelle = [this](const library::Verlauf::Eintrag& e) { oeffneLetzteFundstelle(e); },
            .globalerBefehl = [this](const scanner::Kurzbefehl& k) { tastenbefehle_->ausfuehren(k); }},
        Programmmenues::Quellen{
            .freigabe = [this]() -> std::optional<scanner::Bildschirmfreigabe::Zustand> {
                if (!freigabe_) return std::nullopt;
                freigabe_->aktualisieren();
                return freigabe_->zustand();
            },
            .verlauf =
                [this] {
                    if (auto* model = fenster_->gesetzesModel()) return model->verlauf();
                    return library::Verlauf(umgebung_.vorgaben, library::verlaufSchluessel, 10, 6);
                },
            .lupeOffen = [this] { return scanner_ && scanner_->isScanning; }});
    fenster_ = std::make_unique<Programmfenster>(
        Programmfenster::Umgebung{.bibliothek = umgebung_.bibliothek,
                                  .vorgaben = umgebung_.vorgaben,
                                  .desktop = umgebung_.desktop,
                                  .infobereich = umgebung_.infobereich,
                                  .eingabezustand = umgebung_.eingabezustand,
                                  .fensterstapel = umgebung_.fensterstapel,
                                  .dockpraesenz = *dockpraesenz_},
        Programmfenster::Verbindungen{
            .menueleiste = [this](QWidget* fenster) { return hauptmenueEinrichten(fenster); },
            .panel = [this]() -> panel::NormOverlayPanel* { return scanner_ ? &scanner_->panel() : nullptr; },
            .einstellungenAnwenden = [this] { einstellungenAnwenden(); },
            .aufnahmeBeginnt = [this] { tastenbefehle_->pausieren(); },
            .aufnahmeEndet = [this] { tastenbefehle_->fortsetzen(); },
            .kurzbefehlBelegt = [this](int platz) { return tastenbefehle_->belegt(platz); }});

    // Every end of the event loop (this quit, the relaunch's, a signal's, the session's) runs the
    // quit steps; they run once.
    if (auto* anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, [this] { beendenSchritte(); });
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [aktiv = abgesichert("Aktivierung", [this] { aktiviert(); })](Qt::ApplicationState zustand) {
                    if (zustand == Qt::ApplicationActive) aktiv();
                });
    }
    QPointer<AppDelegate> schwach(this);
    umgebung_.einzelinstanz.empfaengerSetzen(
        abgesichert("Zweiter Start", [schwach](const std::vector<std::string>& argumente) {
            if (schwach) schwach->wiedereroeffnen(argumente);
        }));
}

AppDelegate::~AppDelegate() {
    if (umgebung_.suchanbieter) umgebung_.suchanbieter->zurueckziehen();
    umgebung_.einzelinstanz.empfaengerSetzen({});
    // The windows and the menus go before the objects they reach.
    fenster_.reset();
    menues_.reset();
}

void AppDelegate::starten() {
    const auto grund = startgrund(umgebung_.argumente);
    if (grund == Startgrund::desktopsuche && !spotlightbestand_->eingeschaltet()) {
        // The user switched the search off; the bus starts us all the same while its files
        // are installed.
        qCInfo(protokoll) << "Desktopsuche: ausgeschaltet, keine Antwort";
        QTimer::singleShot(0, this, abgesichert("Beenden", [this] {
                               beendenSchritte();
                               QCoreApplication::exit(ohneAntwortBeendet);
                           }));
        return;
    }
    bibliothekBereitstellen();
    dockpraesenz_->einrichten();
    spotlightbestand_->aktualisieren(umgebung_.bibliothek, library::BibliothekStand::laden(umgebung_.bibliothek));
    suchanbieterEinrichten();

    scanner_ = std::make_unique<scanner::ScannerController>(
        umgebung_.bibliothek, scanner::ScannerUmgebung{.hotkeys = tastenbefehle_->tabelle(),
                                                       .vorgaben = umgebung_.vorgaben,
                                                       .erlaubnis = umgebung_.erlaubnis,
                                                       .neustart = umgebung_.neustart,
                                                       .hinweise = umgebung_.hinweise,
                                                       .aufnahme = umgebung_.aufnahme,
                                                       .erkenner = umgebung_.erkenner,
                                                       .eingaben = &umgebung_.roheingaben,
                                                       .fenster = &umgebung_.fenster,
                                                       .bericht = umgebung_.bericht,
                                                       .compositor = umgebung_.compositor});
    scanner_->gesetzeVorladen();
    scannerVerbinden();

    freigabe_ = std::make_unique<scanner::Bildschirmfreigabe>(umgebung_.erlaubnis, umgebung_.neustart,
                                                              umgebung_.hinweise);
    // After the permission tracker: both read the permission once when they are made.
    QPointer<AppDelegate> selbst(this);
    einfuehrung_ = std::make_unique<einfuehrung::EinfuehrungModel>(
        umgebung_.vorgaben,
        einfuehrung::EinfuehrungModel::System{
            .freigabeLautSystem = [this] { return umgebung_.erlaubnis.erlaubt(); },
            // X11 has no request to make and no settings pane to open.
            .freigabeAnfragen = [] {},
            .einstellungOeffnen = [] {},
            .anmeldungEingetragen = [this] { return umgebung_.autostart.registriert(); },
            // The capture needs the GUI thread; it runs from the event loop, so the guide sees the
            // test running first.
            .probeaufnahme =
                [selbst](std::function<void(bool)> fertig) {
                    QTimer::singleShot(0, selbst.data(), [selbst, fertig = std::move(fertig)] {
                        if (!selbst) return;
                        const auto& aufnahme = selbst->umgebung_.aufnahme;
                        // A capture that fails is a failed test, never an exception in the event loop.
                        fertig(basis::abgefangen(
                            "Probeaufnahme", [&] { return aufnahme && probeaufnahme(*aufnahme); }, [] { return false; }));
                    });
                }});
    if (grund == Startgrund::desktopsuche)
        suchstilleAbwarten();
    else
        bedienungEinrichten();
    einfuehrungVerbinden();
    erstesFensterOeffnen();
    nachDemErstenBildAufwaermen(umgebung_.erkenner, fenster_->titelfenster());
}

void AppDelegate::erstesFensterOeffnen() {
    const auto grund = startgrund(umgebung_.argumente);
    if (!umgebung_.vorgaben.wahrheitswert(einfuehrungGesehenSchluessel).value_or(false)) {
        // The desktop's search starts us while the user types there; the guide waits for a start
        // of the user's own (`wiedereroeffnen`).
        if (grund != Startgrund::desktopsuche) zeigeEinfuehrung();
        return;
    }
    freigabe_->aktualisieren();
    freigabe_->neustartAnbieten();
    if (grund == Startgrund::normal) {
        oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
        return;
    }
    // Started by the desktop's search, the program is reached through it, tray or not.
    if (grund != Startgrund::desktopsuche) fenster_->infobereichAbwarten();
}

void AppDelegate::bedienungEinrichten() {
    suchstille_.stop();
    if (bedienungEingerichtet_) return;
    bedienungEingerichtet_ = true;
    tastenbefehle_->kurzbefehleEinrichten();
    wahltasteEinrichten();
    statusItemEinrichten();
}

void AppDelegate::bibliothekBereitstellen() {
    // One line per fault: a failed installation names its cause, which also explains a library
    // that is missing or unusable after it.
    if (!mitgelieferteInstallieren()) return;
    if (const auto grund = library::unbrauchbarWeil(umgebung_.bibliothek)) {
        qCWarning(protokoll).noquote() << QString::fromStdString(
            "Gesetzesbibliothek: nicht nutzbar: " + umgebung_.bibliothek + " (" + *grund + ")");
    }
}

bool AppDelegate::mitgelieferteInstallieren() {
    const auto& daten = umgebung_.mitgelieferteDaten;
    auto paket = vorhanden(daten / "normen.sqlite3.lzfse");
    if (!paket) paket = vorhanden(daten / "normen.sqlite3");
    // A program without a shipped library keeps whatever is installed.
    if (!paket) return true;
    const auto manifest = vorhanden(daten / library::BibliothekManifest::dateiname);
    try {
        if (library::SeedDatabase::bereitstellen(umgebung_.bibliothek, paket, manifest)) {
            const auto stand = library::BibliothekStand::laden(umgebung_.bibliothek);
            std::string text = "Gesetzesbibliothek: installiert aus " + paket->string();
            if (stand)
                text += " (Version " + stand->version + ", " + std::to_string(stand->normen) + " Normen)";
            qCInfo(protokoll).noquote() << QString::fromStdString(text);
        }
        return true;
    } catch (const std::exception& e) {
        // The launch goes on with the library that is there; the lookups say when there is none.
        qCWarning(protokoll).noquote() << "Gesetzesbibliothek:" << QString::fromStdString(basis::fehlertext(e));
        return false;
    }
}

void AppDelegate::aktiviert() {
    if (!freigabe_) return;
    freigabe_->aktualisieren();
    freigabe_->neustartAnbieten();
}

void AppDelegate::wiedereroeffnen(const std::vector<std::string>& argumente) {
    // The desktop's search that started a second copy before we took the bus name asks for
    // nothing.
    const auto grund = startgrund(argumente);
    if (grund == Startgrund::desktopsuche) return;
    // Every other start means the program as usual, also to one the search started.
    const bool nurFuerDieSuche = suchstille_.isActive();
    bedienungEinrichten();
    // The autostart entry of a session that starts while we run opens no window.
    if (grund == Startgrund::anmeldeobjekt) {
        if (nurFuerDieSuche) fenster_->infobereichAbwarten();
        return;
    }
    // A first run that the desktop's search began has not shown the guide yet.
    if (!fenster_->einfuehrungsfenster() &&
        !umgebung_.vorgaben.wahrheitswert(einfuehrungGesehenSchluessel).value_or(false)) {
        zeigeEinfuehrung();
        return;
    }
    if (!fenster_->titelfenster().empty()) {
        fenster_->sichtbareFensterNachVorn();
        return;
    }
    oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
}

void AppDelegate::quit() {
    beendenSchritte();
    QCoreApplication::quit();
}

void AppDelegate::beendenSchritte() {
    if (beendet_) return;
    beendet_ = true;
    // A relaunched instance waits for the socket; it gets it first.
    umgebung_.einzelinstanz.freigeben();
    fenster_->infobereichWartenBeenden();
    if (auto* model = fenster_->gesetzesModel()) model->verlaufSofortSpeichern();
    tastenbefehle_->wahltasteStoppen();
    if (scanner_) {
        scanner_->stoppen();
        scanner_->panelVerbergen();
    }
    tastenbefehle_->alleAbmelden();
}

}  // namespace app
