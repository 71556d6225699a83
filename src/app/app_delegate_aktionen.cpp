// What the delegate installs into the lookup controller and the guide, and the commands the menus,
// the shortcuts and the panel send; each reaches the collaborator whose job it is.
#include <QPointer>

#include "app/abgesichert.h"
#include "app/aktualisierung.h"
#include "app/app_delegate.h"
#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einstellungen/einstellungen_model.h"
#include "app/programmfenster.h"
#include "app/programmmenues.h"
#include "app/protokoll.h"
#include "app/tastenbefehle.h"
#include "browser/gesetzes_model.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/bildschirmfreigabe.h"

namespace app {

// Runs in starten() right after the controller is made. The callbacks hold a QPointer instead of
// `this`, so one that is called after the delegate is destroyed does nothing.
void AppDelegate::scannerVerbinden() {
    if (!scanner_) return;
    QPointer<AppDelegate> schwach(this);
    scanner_->manuellNachschlagen = abgesichert("Manuell nachschlagen", [schwach] {
        if (schwach) schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
    });
    scanner_->onStateChange = abgesichert("Lupe", [schwach] {
        if (schwach) schwach->menues_->statusSymbolAktualisieren();
    });
    // The guide's model is made later in starten() than this wiring, so its pointer is tested on
    // each call and not once here.
    scanner_->onAnzeige = abgesichert("Anzeige", [schwach] {
        if (schwach && schwach->einfuehrung_) schwach->einfuehrung_->setHatNachgeschlagen(true);
    });
    scanner_->oeffneImGesetz = abgesichert(
        "Im Gesetz öffnen", [schwach](const std::string& gesetz, const std::string& quelle, const std::string& paragraph) {
            if (schwach) schwach->oeffneGesetzesfenster(gesetz, quelle, paragraph, true);
        });
    // The window has to be opened before the link is followed: gesetzesModel() can be null while
    // no law browser exists, and the link would then be dropped. The first call therefore names no
    // law, and oeffneVerweis picks the target from the link and the reading position.
    scanner_->folgeVerweis =
        abgesichert("Verweis folgen", [schwach](const std::string& url, const library::Lesestelle& stelle) {
            if (!schwach) return;
            schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, true);
            if (auto* model = schwach->fenster_->gesetzesModel()) model->oeffneVerweis(url, stelle);
        });
}

void AppDelegate::kurzbefehleRegistrieren() { tastenbefehle_->kurzbefehleRegistrieren(); }

void AppDelegate::wahltasteEinrichten() { tastenbefehle_->wahltasteEinrichten(); }

void AppDelegate::einstellungenAnwenden() { tastenbefehle_->einstellungenAnwenden(); }

void AppDelegate::statusItemEinrichten() { menues_->statusItemEinrichten(); }

QMenuBar* AppDelegate::hauptmenueEinrichten(QWidget* fenster) { return menues_->hauptmenueEinrichten(fenster); }

void AppDelegate::statusmenueAktualisieren() { menues_->statusmenueAktualisieren(); }

// Tastenbefehle calls this through its `registriert` callback, yet the constructor builds
// tastenbefehle_ before menues_. No shortcut may be registered until the menus exist, which is why
// registration waits for bedienungEinrichten().
void AppDelegate::tastenkuerzelSpiegeln() { menues_->tastenkuerzelSpiegeln(); }

// Callers without a target pass nullopt, "" and nullopt. `vomPanel` is true from the two lookup
// callbacks above, oeffneImGesetz and folgeVerweis, and false from the menus and the guide.
void AppDelegate::oeffneGesetzesfenster(const std::optional<std::string>& gesetz, const std::string& quelle,
                                        const std::optional<std::string>& paragraph, bool vomPanel) {
    fenster_->oeffneGesetzesfenster(gesetz, quelle, paragraph, vomPanel);
}

void AppDelegate::zeigeEinfuehrung() {
    if (einfuehrung_) fenster_->zeigeEinfuehrung(*einfuehrung_);
}

// Must run after the guide's model is made and before erstesFensterOeffnen() can show it, so that
// its buttons have their actions from the first display.
void AppDelegate::einfuehrungVerbinden() {
    if (!einfuehrung_) return;
    auto& m = *einfuehrung_;
    QPointer<AppDelegate> schwach(this);
    m.manuellNachschlagen = abgesichert("Kurzanleitung: nachschlagen", [schwach] {
        if (schwach) schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
    });
    // Answers from the state the tracker last read; unlike the menu's `freigabe` source it does
    // not refresh first. A missing tracker or an exception counts as not granted, since
    // abgesichert then returns a default bool.
    m.freigabeWirkt = abgesichert("Kurzanleitung: Freigabe", [schwach] {
        return schwach && schwach->freigabe_ &&
               schwach->freigabe_->zustand() == scanner::Bildschirmfreigabe::Zustand::freigegeben;
    });
    m.neuStarten = abgesichert("Kurzanleitung: Neustart", [schwach] {
        if (schwach) scanner::Bildschirmfreigabe::neuStarten(schwach->umgebung_.neustart, schwach->umgebung_.hinweise);
    });
    // The entry is written or removed only by the guide's final button; a failure is said as the
    // settings say it. Guide and settings then show the entry as it is on disk, the one truth both
    // switches stand for.
    m.anmeldungSetzen = abgesichert("Kurzanleitung: beim Anmelden starten", [schwach](bool an) {
        if (!schwach) return;
        // An empty result means success; otherwise it holds the text shown to the user.
        const auto fehler = einstellungen::EinstellungenModel::anmeldungSetzen(schwach->umgebung_.autostart, an);
        if (fehler) {
            qCWarning(protokoll).noquote() << "Kurzanleitung:" << QString::fromStdString(*fehler);
            schwach->umgebung_.hinweise.melden("Beim Anmelden starten", *fehler);
        }
        // Read back instead of taking `an`: if switching on fails and no entry exists, `an` is
        // true but registriert() gives false, and both switches return to off.
        const bool eingetragen = schwach->umgebung_.autostart.registriert();
        if (schwach->einfuehrung_) schwach->einfuehrung_->setBeimAnmelden(eingetragen);
        schwach->einstellungen_->setBeimAnmelden(eingetragen);
    });
    m.uebungsblattOeffnen = abgesichert("Kurzanleitung: Übungsblatt", [schwach] {
        if (!schwach || !schwach->einfuehrung_) return;
        auto& guide = *schwach->einfuehrung_;
        // Cleared first, so that a message from an earlier failed try does not stay beside a sheet
        // that now opens.
        guide.setUebungsblattHinweis({});
        const auto blatt = einfuehrung::uebungsblattURL(schwach->umgebung_.mitgelieferteDaten);
        if (!blatt) {
            const auto ort = schwach->umgebung_.mitgelieferteDaten / einfuehrung::uebungsblattName;
            qCWarning(protokoll).noquote() << "Kurzanleitung: kein Übungsblatt in"
                                           << QString::fromStdString(schwach->umgebung_.mitgelieferteDaten.string());
            guide.setUebungsblattHinweis(QStringLiteral("Das Übungsblatt fehlt: ") + QString::fromStdString(ort.string()));
            return;
        }
        // The desktop may have no viewer for PDF files; only its opener learns that, later.
        const QString keinProgramm =
            QStringLiteral("Kein Programm zum Öffnen gefunden: ") + QString::fromStdString(blatt->string());
        // The opener may report failure after this action has returned, when the guide may be
        // gone. Hence the guarded pointer, and the message captured by value.
        QPointer<einfuehrung::EinfuehrungModel> ziel(&guide);
        const auto misslungen = [ziel, keinProgramm] {
            qCWarning(protokoll).noquote() << "Kurzanleitung:" << keinProgramm;
            if (ziel) ziel->setUebungsblattHinweis(keinProgramm);
        };
        // Failure arrives by two roads: a false return is handled here at once, a later one
        // through the callback. Both end in the same log line and hint.
        if (!schwach->umgebung_.desktop.dateiOeffnen(*blatt, misslungen)) misslungen();
    });
}

void AppDelegate::oeffneGesetze() { oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false); }

// Enters the guide at the permission step, while oeffneEinfuehrung() starts at `was`. Both clear
// `ohneLupe`, so a guide earlier set to go on without the lens includes it again.
void AppDelegate::richteLupeEin() {
    qCInfo(protokoll) << "Kurzanleitung: Lupe einrichten";
    if (!einfuehrung_) return;
    einfuehrung_->setOhneLupe(false);
    einfuehrung_->setSchritt(einfuehrung::EinfuehrungModel::Schritt::freigabe);
    einfuehrungNeuBeginnen();
}

void AppDelegate::oeffneEinfuehrung() {
    qCInfo(protokoll) << "Kurzanleitung: von vorn";
    if (!einfuehrung_) return;
    einfuehrung_->setSchritt(einfuehrung::EinfuehrungModel::Schritt::was);
    einfuehrung_->setOhneLupe(false);
    einfuehrungNeuBeginnen();
}

// Both callers have already checked einfuehrung_, which is used here unchecked. The flag turns
// true again with the next onAnzeige from the controller.
void AppDelegate::einfuehrungNeuBeginnen() {
    // A lookup made before the menu was chosen proves nothing to the user going through the guide
    // now: its try-out step would greet them with a success they have not had yet.
    einfuehrung_->setHatNachgeschlagen(false);
    zeigeEinfuehrung();
}

// Reached from the menus and the global shortcut, possibly before starten() has made the
// controller; then nothing happens. Stopping here does not call panelVerbergen(), as the Alt tap
// and quitting do.
void AppDelegate::toggleScanner() {
    if (!scanner_) return;
    if (scanner_->isScanning)
        scanner_->stoppen();
    else
        scanner_->starten();
}

void AppDelegate::lookupClipboard() {
    if (scanner_) scanner_->zwischenablageNachschlagen();
}

// Needs no null check, unlike the scanner and the guide: the settings model is made in the
// constructor.
void AppDelegate::oeffneEinstellungen() { fenster_->oeffneEinstellungen(*einstellungen_); }

void AppDelegate::zeigeUeber() { fenster_->zeigeUeber(); }

void AppDelegate::oeffneSupport() { linkOeffnen(supportSeite()); }

void AppDelegate::nachUpdatesSuchen() {
    if (umgebung_.hinweise.fragen(versionsText(), aktualisierungsText(), "Projektseite öffnen", "OK"))
        linkOeffnen(projektSeite());
}

void AppDelegate::linkOeffnen(const std::string& url) {
    // Only the configured web pages go to the browser, and only over https.
    if (url.rfind("https://", 0) != 0) {
        qCInfo(protokoll).noquote() << "Links: nicht geöffnet, keine https-Adresse:" << QString::fromStdString(url);
        return;
    }
    // A desktop without a browser tells only its opener; the user hears it from us.
    QPointer<AppDelegate> schwach(this);
    // Holds its own copy of the address because the opener may call it after this method has
    // returned.
    const auto misslungen = abgesichert("Links", [schwach, url] {
        qCWarning(protokoll).noquote() << "Links: kein Browser für" << QString::fromStdString(url);
        if (schwach) schwach->umgebung_.hinweise.melden("Link nicht geöffnet", "Kein Browser hat " + url + " geöffnet.");
    });
    if (!umgebung_.desktop.linkOeffnen(url, misslungen)) misslungen();
}

// An entry for a whole law has an empty paragraph, which becomes nullopt: "BGB" with "" opens the
// law alone, "BGB" with "823" opens that norm.
void AppDelegate::oeffneLetzteFundstelle(const library::Verlauf::Eintrag& eintrag) {
    oeffneGesetzesfenster(eintrag.gesetz, eintrag.quelle,
                          eintrag.paragraph.empty() ? std::nullopt : std::optional(eintrag.paragraph), false);
    // Comes after the opening, since the model may not exist before it; the history list then
    // gives way to the chosen entry.
    if (auto* model = fenster_->gesetzesModel()) model->setZeigtVerlauf(false);
}

}  // namespace app
