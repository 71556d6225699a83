/*
 * Creates the program's titled windows on first use and brings them to the front. Each window is
 * kept in a member and reused, so its callbacks and menu bar are set up once, on the first call.
 * Settings and About go through nachVorn; the other two are shown by methods of their own.
 * titelfenster collects the open windows from Qt's list, and the methods that raise or minimise
 * them together work on that. A timer started by infobereichAbwarten waits for a tray and opens
 * the law window if none turns up.
 */
#include "app/programmfenster.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

#include "app/abgesichert.h"
#include "app/einfuehrung/einfuehrung_fenster.h"
#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einstellungen/einstellungen_fenster.h"
#include "app/einstellungen/einstellungen_model.h"
#include "app/herkunft.h"
#include "app/menueleistenbild.h"
#include "app/protokoll.h"
#include "app/ueber_dialog.h"
#include "browser/fenster/gesetzesfenster.h"
#include "browser/gesetzes_model.h"
#include "library/bibliothek_stand.h"
#include "scanner/dockpraesenz.h"

namespace app {

Programmfenster::Programmfenster(Umgebung umgebung, Verbindungen verbindungen)
    : umgebung_(std::move(umgebung)), verbindungen_(std::move(verbindungen)) {
    // Only prepares the timer; polling begins with infobereichAbwarten.
    infobereichWarten_.setInterval(250);
    connect(&infobereichWarten_, &QTimer::timeout, this,
            [warten = abgesichert("Infobereich abwarten", [this] {
                 if (umgebung_.infobereich.verfuegbar()) {
                     infobereichWarten_.stop();
                     return;
                 }
                 // Time is counted in ticks of 250 ms, so the fourth tick stands for 1000 ms;
                 // below the limit the timer simply keeps running.
                 if (++infobereichVersuche_ * infobereichWarten_.interval() < infobereichWartezeitMs) return;
                 infobereichWarten_.stop();
                 // Without a tray a program without window could not be reached at all.
                 qCInfo(protokoll) << "Infobereich: keiner vorhanden, das Gesetzesfenster öffnet sich";
                 oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
             })] { warten(); });
}

// Defined here, where the included headers make the window types complete, as unique_ptr needs in
// order to delete them.
Programmfenster::~Programmfenster() = default;

void Programmfenster::oeffneGesetzesfenster(const std::optional<std::string>& gesetz, const std::string& quelle,
                                            const std::optional<std::string>& paragraph, bool vomPanel) {
    // The window is built on this model, so the model has to exist first; it is started once and
    // then kept for later calls.
    if (!gesetzesModel_) {
        gesetzesModel_ = std::make_unique<browser::GesetzesModel>(
            umgebung_.bibliothek, browser::GesetzesModel::Umgebung{.vorgaben = &umgebung_.vorgaben});
        gesetzesModel_->starten();
    }
    if (!gesetzesfenster_) {
        // Whether there is a tray is asked when the window is made, not on later calls.
        gesetzesfenster_ = std::make_unique<browser::fenster::Gesetzesfenster>(
            *gesetzesModel_, browser::fenster::Gesetzesfenster::Umgebung{
                                 .infobereich = umgebung_.infobereich.verfuegbar(),
                                 .vorDemZeigen = [this] { umgebung_.dockpraesenz.zeigen(); },
                                 .oeffner = &umgebung_.desktop});
        gesetzesfenster_->setMenuBar(verbindungen_.menueleiste(gesetzesfenster_.get()));
    }
    // Runs on every call, also when the window already exists; the panel is asked for only if the
    // call came from it.
    gesetzesfenster_->oeffnen(gesetz, quelle, paragraph, vomPanel ? verbindungen_.panel() : nullptr);
    qCInfo(protokoll).noquote() << "Gesetzesfenster: öffnen" << QString::fromStdString(gesetz.value_or("(ohne Gesetz)"))
                                << QString::fromStdString(quelle) << QString::fromStdString(paragraph.value_or(""))
                                << (vomPanel ? "neben dem Panel" : "");
}

void Programmfenster::zeigeEinfuehrung(einfuehrung::EinfuehrungModel& model) {
    qCInfo(protokoll) << "Kurzanleitung: das Fenster öffnet sich";
    // Only the first call hands its model on; later calls reuse the window and leave the argument
    // unread.
    if (!einfuehrungsfenster_) {
        einfuehrungsfenster_ = std::make_unique<einfuehrung::EinfuehrungFenster>(
            model, einfuehrung::EinfuehrungFenster::Umgebung{
                       .eingaben = umgebung_.eingabezustand,
                       .infobereich = umgebung_.infobereich.verfuegbar(),
                       .infobereichSymbol =
                           menueleistenSymbol(false, einfuehrung::einfuehrungsfarbe(palette::Marke::tinte)),
                       .fensterstapel = umgebung_.fensterstapel});
        einfuehrungsfenster_->setMenuBar(verbindungen_.menueleiste(einfuehrungsfenster_.get()));
    }
    umgebung_.dockpraesenz.zeigen();
    einfuehrungsfenster_->zeigen();
}

void Programmfenster::oeffneEinstellungen(einstellungen::EinstellungenModel& model) {
    if (!einstellungenFenster_) {
        model.setAnwenden(abgesichert("Einstellungen anwenden", verbindungen_.einstellungenAnwenden));
        // A recording gives the global hot keys back, so that the current combination reaches the
        // window, and pauses the Alt gesture, so that Alt held on the way to a combination opens
        // no magnifier; however the recording ends, both are taken up again as stored.
        const auto griffe = [this](int platz) {
            // Both slots share the callbacks for the beginning and end of a recording; only belegt
            // differs by slot. Its lambda copies the callback and the number, because platz is
            // gone once this call returns.
            return einstellungen::BefehlAufnehmer::Griffe{
                .loslassen = abgesichert("Kurzbefehl aufnehmen", verbindungen_.aufnahmeBeginnt),
                .binden = abgesichert("Kurzbefehl aufgenommen", verbindungen_.aufnahmeEndet),
                .belegt = abgesichert("Kurzbefehl belegt",
                                      [belegt = verbindungen_.kurzbefehlBelegt, platz] { return belegt(platz); })};
        };
        einstellungenFenster_ = std::make_unique<einstellungen::EinstellungenFenster>(
            model, einstellungen::EinstellungenAnsicht::Aufnahmegriffe{griffe(0), griffe(1)});
        einstellungenFenster_->setMenuBar(verbindungen_.menueleiste(einstellungenFenster_.get()));
        einstellungenFenster_->groesseFestlegen();
    }
    nachVorn(*einstellungenFenster_);
}

void Programmfenster::zeigeUeber() {
    if (!ueberDialog_) ueberDialog_ = std::make_unique<UeberDialog>();
    // Read on every call: the dialog names the library installed at the last launch.
    ueberDialog_->nachweiseSetzen(
        Herkunft::nachweise(library::BibliothekStand::laden(umgebung_.bibliothek), std::chrono::system_clock::now()));
    nachVorn(*ueberDialog_);
}

void Programmfenster::nachVorn(QWidget& fenster) {
    umgebung_.dockpraesenz.zeigen();
    // show() alone would leave a minimised window minimised.
    if (fenster.isMinimized()) fenster.showNormal();
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

std::vector<QWidget*> Programmfenster::titelfenster() const {
    std::vector<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto typ = w->windowType();
        // Popups, tool windows and tooltips have other window types and drop out here, as do
        // windows without a frame.
        if ((typ != Qt::Window && typ != Qt::Dialog) || w->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
        // Qt's list also holds hidden windows, which are skipped; minimised ones stay in, so that
        // sichtbareFensterNachVorn can restore them.
        if (w->isVisible() || w->isMinimized()) liste.push_back(w);
    }
    return liste;
}

void Programmfenster::sichtbareFensterNachVorn() {
    umgebung_.dockpraesenz.zeigen();
    for (QWidget* w : titelfenster()) {
        w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

// Changes the stacking only: no window is activated and a minimised one stays minimised, unlike in
// sichtbareFensterNachVorn.
void Programmfenster::alleNachVorn() {
    for (QWidget* w : titelfenster()) w->raise();
}

void Programmfenster::ausblenden() {
    for (QWidget* w : titelfenster()) w->showMinimized();
}

// With a tray already there, no timer starts. Otherwise the count begins at zero, so that a
// repeated wait gets its full time again.
void Programmfenster::infobereichAbwarten() {
    if (umgebung_.infobereich.verfuegbar()) return;
    infobereichVersuche_ = 0;
    infobereichWarten_.start();
}

// Ends the wait without opening a window; if no wait is running, it has no effect.
void Programmfenster::infobereichWartenBeenden() { infobereichWarten_.stop(); }

}  // namespace app
