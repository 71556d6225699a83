// What the delegate installs into the lookup controller, the global shortcuts, the Alt gesture
// and the menu commands.
#include <QApplication>
#include <QWidget>

#include "app/app_delegate.h"
#include "app/aktualisierung.h"
#include "app/protokoll.h"
#include "app/ueber_dialog.h"
#include "library/bibliothek_stand.h"

namespace app {

void AppDelegate::scannerVerbinden() {
    if (!scanner_) return;
    QPointer<AppDelegate> schwach(this);
    scanner_->manuellNachschlagen = [schwach] {
        if (schwach) schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
    };
    scanner_->onStateChange = [schwach] {
        if (schwach) schwach->statusSymbolAktualisieren();
    };
    scanner_->onAnzeige = [schwach] {
        if (schwach && schwach->einfuehrung_) schwach->einfuehrung_->setHatNachgeschlagen(true);
    };
    scanner_->oeffneImGesetz = [schwach](const std::string& gesetz, const std::string& quelle,
                                         const std::string& paragraph) {
        if (schwach) schwach->oeffneGesetzesfenster(gesetz, quelle, paragraph, true);
    };
    scanner_->folgeVerweis = [schwach](const std::string& url, const library::Lesestelle& stelle) {
        if (!schwach) return;
        schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, true);
        if (auto* model = schwach->gesetzesModel())
            model->oeffneVerweis(url, stelle);
    };
}

void AppDelegate::kurzbefehleRegistrieren() {
    if (!hotkey_) return;
    hotkey_->alleAbmelden();
    QPointer<AppDelegate> schwach(this);
    const auto lupe = scanner::Kurzbefehl::laden(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::lupe);
    kurzbefehlStatus_[0] = hotkey_->registrieren(lupe.keyCode, lupe.modifiers, [schwach] {
        if (schwach) schwach->toggleScanner();
    });
    const auto ablage = scanner::Kurzbefehl::laden(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::zwischenablage);
    kurzbefehlStatus_[1] = hotkey_->registrieren(ablage.keyCode, ablage.modifiers, [schwach] {
        if (schwach) schwach->lookupClipboard();
    });
    tastenkuerzelSpiegeln();
}

void AppDelegate::wahltasteEinrichten() {
    optionKey_ = std::make_unique<scanner::OptionKeyWatcher>(umgebung_.vorgaben, umgebung_.eingabezustand,
                                                             umgebung_.roheingaben);
    QPointer<AppDelegate> schwach(this);
    optionKey_->onHold = [schwach] {
        if (schwach && schwach->scanner_) schwach->scanner_->starten();
    };
    optionKey_->onTap = [schwach] {
        if (!schwach || !schwach->scanner_) return;
        auto& s = *schwach->scanner_;
        s.stoppen();
        // A pinned panel is the user's: a tap of Alt while working in it must not take it away.
        if (!s.panel().contentModel().festgehalten()) s.panelVerbergen();
    };
    optionKey_->starten();
    hotkeyTabelle_.beimDruck = [schwach](std::uint32_t modifikatoren) {
        if (schwach && schwach->optionKey_) schwach->optionKey_->kurzbefehlGedrueckt(modifikatoren);
    };
}

void AppDelegate::einstellungenAnwenden() {
    kurzbefehleRegistrieren();
    if (!optionKey_) return;
    optionKey_->haltedauerLesen();
    const bool an = umgebung_.vorgaben.wahrheitswert(scanner::OptionKeyWatcher::aktivSchluessel).value_or(true);
    optionKey_->isEnabledSetzen(an);
    if (an)
        optionKey_->starten();
    else
        optionKey_->stoppen();
}

void AppDelegate::globalenBefehlAusfuehren(const scanner::Kurzbefehl& befehl) {
    const auto lupe = scanner::Kurzbefehl::laden(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::lupe);
    const auto ablage = scanner::Kurzbefehl::laden(umgebung_.vorgaben, scanner::Kurzbefehl::Platz::zwischenablage);
    const auto gleich = [&](const scanner::Kurzbefehl& k) {
        return k.keyCode == befehl.keyCode && k.modifiers == befehl.modifiers;
    };
    if (gleich(lupe))
        toggleScanner();
    else if (gleich(ablage))
        lookupClipboard();
}

void AppDelegate::oeffneGesetze() { oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false); }

void AppDelegate::einfuehrungVerbinden() {
    if (!einfuehrung_) return;
    auto& m = *einfuehrung_;
    QPointer<AppDelegate> schwach(this);
    m.manuellNachschlagen = [schwach] {
        if (schwach) schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
    };
    m.freigabeWirkt = [schwach] {
        return schwach && schwach->freigabe_ &&
               schwach->freigabe_->zustand() == scanner::Bildschirmfreigabe::Zustand::freigegeben;
    };
    m.neuStarten = [schwach] {
        if (schwach) scanner::Bildschirmfreigabe::neuStarten(schwach->umgebung_.neustart, schwach->umgebung_.hinweise);
    };
    // The entry is written or removed only by the guide's final button; a failure is said as the
    // settings say it. Guide and settings then show the entry as it is on disk, the one truth both
    // switches stand for.
    m.anmeldungSetzen = [schwach](bool an) {
        if (!schwach) return;
        const auto fehler = einstellungen::EinstellungenModel::anmeldungSetzen(schwach->umgebung_.autostart, an);
        if (fehler) {
            qCWarning(protokoll).noquote() << "Kurzanleitung:" << QString::fromStdString(*fehler);
            schwach->umgebung_.hinweise.melden("Beim Anmelden starten", *fehler);
        }
        const bool eingetragen = schwach->umgebung_.autostart.registriert();
        if (schwach->einfuehrung_) schwach->einfuehrung_->setBeimAnmelden(eingetragen);
        schwach->einstellungen_->setBeimAnmelden(eingetragen);
    };
    m.uebungsblattOeffnen = [schwach] {
        if (!schwach || !schwach->einfuehrung_) return;
        auto& guide = *schwach->einfuehrung_;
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
        QPointer<einfuehrung::EinfuehrungModel> ziel(&guide);
        const auto misslungen = [ziel, keinProgramm] {
            qCWarning(protokoll).noquote() << "Kurzanleitung:" << keinProgramm;
            if (ziel) ziel->setUebungsblattHinweis(keinProgramm);
        };
        if (!schwach->umgebung_.desktop.dateiOeffnen(*blatt, misslungen)) misslungen();
    };
}

void AppDelegate::richteLupeEin() {
    qCInfo(protokoll) << "Kurzanleitung: Lupe einrichten";
    if (!einfuehrung_) return;
    einfuehrung_->setOhneLupe(false);
    einfuehrung_->setSchritt(einfuehrung::EinfuehrungModel::Schritt::freigabe);
    zeigeEinfuehrung();
}

void AppDelegate::oeffneEinfuehrung() {
    qCInfo(protokoll) << "Kurzanleitung: von vorn";
    if (!einfuehrung_) return;
    einfuehrung_->setSchritt(einfuehrung::EinfuehrungModel::Schritt::was);
    einfuehrung_->setOhneLupe(false);
    zeigeEinfuehrung();
}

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

void AppDelegate::oeffneEinstellungen() {
    if (!einstellungenFenster_) {
        QPointer<AppDelegate> schwach(this);
        einstellungen_->setAnwenden([schwach] {
            if (schwach) schwach->einstellungenAnwenden();
        });
        // A recording gives the global hot keys back, so that the current combination reaches the
        // window, and pauses the Alt gesture, so that Alt held on the way to a combination opens
        // no magnifier; however the recording ends, both are taken up again as stored.
        const auto griffe = [schwach](int platz) {
            return einstellungen::BefehlAufnehmer::Griffe{
                .loslassen =
                    [schwach] {
                        if (!schwach) return;
                        if (schwach->hotkey_) schwach->hotkey_->alleAbmelden();
                        if (schwach->optionKey_) schwach->optionKey_->stoppen();
                    },
                .binden = [schwach] { if (schwach) schwach->einstellungenAnwenden(); },
                .belegt = [schwach, platz] {
                    if (!schwach || !schwach->hotkey_) return false;
                    const auto& r = schwach->kurzbefehlStatus_[static_cast<std::size_t>(platz)];
                    return !r.gehalten && r.status == plattform::Tastengriffe::belegt;
                }};
        };
        einstellungenFenster_ = std::make_unique<einstellungen::EinstellungenFenster>(
            *einstellungen_, einstellungen::EinstellungenAnsicht::Aufnahmegriffe{griffe(0), griffe(1)});
        einstellungenFenster_->setMenuBar(hauptmenueEinrichten(einstellungenFenster_.get()));
        einstellungenFenster_->groesseFestlegen();
    }
    dockpraesenz_.zeigen();
    auto& f = *einstellungenFenster_;
    if (f.isMinimized()) f.showNormal();
    f.show();
    f.raise();
    f.activateWindow();
}

void AppDelegate::zeigeUeber() {
    if (!ueberDialog_) ueberDialog_ = std::make_unique<UeberDialog>();
    // Read on every call: the dialog names the library installed at the last launch.
    ueberDialog_->nachweiseSetzen(
        Herkunft::nachweise(library::BibliothekStand::laden(umgebung_.bibliothek), std::chrono::system_clock::now()));
    dockpraesenz_.zeigen();
    ueberDialog_->show();
    ueberDialog_->raise();
    ueberDialog_->activateWindow();
}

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
    const auto misslungen = [schwach, url] {
        qCWarning(protokoll).noquote() << "Links: kein Browser für" << QString::fromStdString(url);
        if (schwach) schwach->umgebung_.hinweise.melden("Link nicht geöffnet", "Kein Browser hat " + url + " geöffnet.");
    };
    if (!umgebung_.desktop.linkOeffnen(url, misslungen)) misslungen();
}

void AppDelegate::oeffneLetzteFundstelle(const library::Verlauf::Eintrag& eintrag) {
    oeffneGesetzesfenster(eintrag.gesetz, eintrag.quelle,
                          eintrag.paragraph.empty() ? std::nullopt : std::optional(eintrag.paragraph), false);
    if (gesetzesModel_) gesetzesModel_->setZeigtVerlauf(false);
}

void AppDelegate::ausblenden() {
    for (QWidget* w : titelfenster()) w->showMinimized();
}

}  // namespace app
