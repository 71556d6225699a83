#include "app/app_delegate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/menueleistenbild.h"
#include "app/probeaufnahme.h"
#include "app/protokoll.h"
#include "basis/fehlertext.h"
#include "scanner/fehlerbericht.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "library/seed_database.h"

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
      hotkeyTabelle_(umgebung_.tastengriffe),
      dockpraesenz_(umgebung_.fenster),
      spotlightbestand_({.vorgaben = umgebung_.vorgaben, .indexPfad = umgebung_.suchindex}),
      einstellungen_(std::make_unique<einstellungen::EinstellungenModel>(einstellungen::EinstellungenModel::Umgebung{
          .vorgaben = umgebung_.vorgaben,
          .autostart = umgebung_.autostart,
          .erlaubnis = umgebung_.erlaubnis,
          .desktop = umgebung_.desktop,
          .spotlightbestand = &spotlightbestand_,
          .bibliothek = umgebung_.bibliothek,
          .berichtsordner = [] { return scanner::Fehlerbericht::berichtsordner(); }})) {
    QCoreApplication::installTranslator(&tastennamen_);
    infobereichWarten_.setInterval(250);
    connect(&infobereichWarten_, &QTimer::timeout, this, [this] {
        if (umgebung_.infobereich.verfuegbar()) {
            infobereichWarten_.stop();
            return;
        }
        if (++infobereichVersuche_ * infobereichWarten_.interval() < infobereichWartezeitMs) return;
        infobereichWarten_.stop();
        // Without a tray a program without window could not be reached at all.
        qCInfo(protokoll) << "Infobereich: keiner vorhanden, das Gesetzesfenster öffnet sich";
        oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
    });
    // Every end of the event loop (this quit, the relaunch's, a signal's, the session's) runs the
    // quit steps; they run once.
    if (auto* anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, [this] { beendenSchritte(); });
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
            if (zustand == Qt::ApplicationActive) aktiviert();
        });
    }
    QPointer<AppDelegate> schwach(this);
    umgebung_.einzelinstanz.empfaengerSetzen([schwach](std::vector<std::string> argumente) {
        if (schwach) schwach->wiedereroeffnen(argumente);
    });
}

AppDelegate::~AppDelegate() {
    if (umgebung_.suchanbieter) umgebung_.suchanbieter->zurueckziehen();
    umgebung_.einzelinstanz.empfaengerSetzen({});
    if (optionKey_) optionKey_->stoppen();
    if (hotkey_) hotkey_->alleAbmelden();
    // The menu bars belong to their windows, the tray menu to us.
    if (statusmenue_) umgebung_.infobereich.einrichten(nullptr);
}

void AppDelegate::starten() {
    bibliothekBereitstellen();
    dockpraesenz_.einrichten();
    spotlightbestand_.aktualisieren(umgebung_.bibliothek, library::BibliothekStand::laden(umgebung_.bibliothek));
    suchanbieterEinrichten();

    scanner_ = std::make_unique<scanner::ScannerController>(
        umgebung_.bibliothek, scanner::ScannerUmgebung{.hotkeys = hotkeyTabelle_,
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

    hotkey_ = std::make_unique<scanner::GlobalHotkey>(hotkeyTabelle_);
    kurzbefehleRegistrieren();
    wahltasteEinrichten();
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
                        fertig(aufnahme && probeaufnahme(*aufnahme));
                    });
                }});
    statusItemEinrichten();
    einfuehrungVerbinden();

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
    if (grund != Startgrund::desktopsuche) infobereichAbwarten();
}

void AppDelegate::infobereichAbwarten() {
    if (umgebung_.infobereich.verfuegbar()) return;
    infobereichVersuche_ = 0;
    infobereichWarten_.start();
}

void AppDelegate::bibliothekBereitstellen() {
    const auto& daten = umgebung_.mitgelieferteDaten;
    auto paket = vorhanden(daten / "normen.sqlite3.lzfse");
    if (!paket) paket = vorhanden(daten / "normen.sqlite3");
    // A program without a shipped library keeps whatever is installed, and says nothing.
    if (!paket) return;
    const auto manifest = vorhanden(daten / library::BibliothekManifest::dateiname);
    try {
        if (library::SeedDatabase::bereitstellen(umgebung_.bibliothek, paket, manifest)) {
            const auto stand = library::BibliothekStand::laden(umgebung_.bibliothek);
            std::string text = "Gesetzesbibliothek: installiert aus " + paket->string();
            if (stand)
                text += " (Version " + stand->version + ", " + std::to_string(stand->normen) + " Normen)";
            qCInfo(protokoll).noquote() << QString::fromStdString(text);
        }
    } catch (const std::exception& e) {
        // The launch goes on with the library that is there; the lookups say when there is none.
        qCWarning(protokoll).noquote() << "Gesetzesbibliothek:" << QString::fromStdString(basis::fehlertext(e));
    }
}

void AppDelegate::aktiviert() {
    if (!freigabe_) return;
    freigabe_->aktualisieren();
    freigabe_->neustartAnbieten();
}

void AppDelegate::wiedereroeffnen(const std::vector<std::string>& argumente) {
    // The autostart entry of a session that starts while we run asks for nothing, nor does the
    // desktop's search that started a second copy before we took the bus name.
    const auto grund = startgrund(argumente);
    if (grund == Startgrund::anmeldeobjekt || grund == Startgrund::desktopsuche) return;
    // A first run that the desktop's search began has not shown the guide yet.
    if (!einfuehrungsfenster_ && !umgebung_.vorgaben.wahrheitswert(einfuehrungGesehenSchluessel).value_or(false)) {
        zeigeEinfuehrung();
        return;
    }
    if (!titelfenster().empty()) {
        sichtbareFensterNachVorn();
        return;
    }
    oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
}

std::vector<QWidget*> AppDelegate::titelfenster() const {
    std::vector<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto typ = w->windowType();
        if ((typ != Qt::Window && typ != Qt::Dialog) || w->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
        if (w->isVisible() || w->isMinimized()) liste.push_back(w);
    }
    return liste;
}

void AppDelegate::sichtbareFensterNachVorn() {
    dockpraesenz_.zeigen();
    for (QWidget* w : titelfenster()) {
        w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

void AppDelegate::oeffneGesetzesfenster(const std::optional<std::string>& gesetz, const std::string& quelle,
                                        const std::optional<std::string>& paragraph, bool vomPanel) {
    if (!gesetzesModel_) {
        gesetzesModel_ = std::make_unique<browser::GesetzesModel>(
            umgebung_.bibliothek, browser::GesetzesModel::Umgebung{.vorgaben = &umgebung_.vorgaben});
        gesetzesModel_->starten();
    }
    if (!gesetzesfenster_) {
        gesetzesfenster_ = std::make_unique<browser::fenster::Gesetzesfenster>(
            *gesetzesModel_, browser::fenster::Gesetzesfenster::Umgebung{
                                 .infobereich = umgebung_.infobereich.verfuegbar(),
                                 .vorDemZeigen = [this] { dockpraesenz_.zeigen(); },
                                 .oeffner = &umgebung_.desktop});
        gesetzesfenster_->setMenuBar(hauptmenueEinrichten(gesetzesfenster_.get()));
    }
    gesetzesfenster_->oeffnen(gesetz, quelle, paragraph, vomPanel && scanner_ ? &scanner_->panel() : nullptr);
    qCInfo(protokoll).noquote() << "Gesetzesfenster: öffnen" << QString::fromStdString(gesetz.value_or("(ohne Gesetz)"))
                                << QString::fromStdString(quelle) << QString::fromStdString(paragraph.value_or(""))
                                << (vomPanel ? "neben dem Panel" : "");
}

void AppDelegate::zeigeEinfuehrung() {
    if (!einfuehrung_) return;
    qCInfo(protokoll) << "Kurzanleitung: das Fenster öffnet sich";
    if (!einfuehrungsfenster_) {
        einfuehrungsfenster_ = std::make_unique<einfuehrung::EinfuehrungFenster>(
            *einfuehrung_, einfuehrung::EinfuehrungFenster::Umgebung{
                               .eingaben = umgebung_.eingabezustand,
                               .infobereich = umgebung_.infobereich.verfuegbar(),
                               .infobereichSymbol = menueleistenSymbol(
                                   false, einfuehrung::einfuehrungsfarbe(palette::Marke::tinte)),
                               .fensterstapel = umgebung_.fensterstapel});
        einfuehrungsfenster_->setMenuBar(hauptmenueEinrichten(einfuehrungsfenster_.get()));
    }
    dockpraesenz_.zeigen();
    einfuehrungsfenster_->zeigen();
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
    infobereichWarten_.stop();
    if (gesetzesModel_) gesetzesModel_->verlaufSofortSpeichern();
    if (optionKey_) optionKey_->stoppen();
    if (scanner_) {
        scanner_->stoppen();
        scanner_->panelVerbergen();
    }
    if (hotkey_) hotkey_->alleAbmelden();
}

}  // namespace app
