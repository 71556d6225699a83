#include "scanner/ablauf/scanner_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "citations/norm_parser.h"
#include "scanner/ablauf/scanner_controller_lesen.h"
#include "scanner/bildschirmfreigabe.h"
#include "scanner/views/scanner_overlay_window.h"

namespace scanner {

namespace {

constexpr int kVerlaufGrenze = 10;
constexpr int kTagesGrenze = 6;
// The Esc key as the stored shortcuts name it.
constexpr std::uint32_t kEscTaste = 53;

std::optional<std::string> zwischenablageText() {
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (!daten || !daten->hasText()) return std::nullopt;
    return daten->text().toStdString();
}

// Two buttons ask, one tells: the platform's alerts answer with the first button or not.
int alertAusfuehren(plattform::Hinweise& hinweise, const Alert& alert) {
    if (alert.knoepfe.size() >= 2) {
        return hinweise.fragen(alert.nachricht, alert.info, alert.knoepfe[0], alert.knoepfe[1])
                   ? Alert::ersterKnopf
                   : Alert::ersterKnopf + 1;
    }
    hinweise.melden(alert.nachricht, alert.info);
    return Alert::ersterKnopf;
}

// What a report of a clipboard lookup describes: the text and the citations found in it.
Leseergebnis zwischenablageLesung(std::string text, const std::vector<zitat::NormReference>& zitate) {
    Leseergebnis lesung;
    lesung.text = std::move(text);
    for (const auto& z : zitate) lesung.normen.push_back(z.description());
    lesung.quelle = Fehlerbericht::Quelle::zwischenablage;
    return lesung;
}

}  // namespace

ScannerController::ScannerController(std::string pfad, ScannerUmgebung umgebung)
    : dbPfad(std::move(pfad)),
      escTaste(umgebung.hotkeys),
      gelesen(umgebung.vorgaben, library::verlaufSchluessel, kVerlaufGrenze, kTagesGrenze),
      umgebung_(umgebung),
      panel_(std::make_unique<panel::NormOverlayPanel>(dbPfad, umgebung.compositor)) {
    freigabeVorhanden = [e = &umgebung.erlaubnis] { return e->erlaubt(); };
    neuStarten = [n = &umgebung.neustart, h = &umgebung.hinweise] { Bildschirmfreigabe::neuStarten(*n, *h); };
    // Linux has no settings pane for reading the screen.
    einstellungOeffnen = [] {};
    alertZeigen = [h = &umgebung.hinweise](const Alert& alert) { return alertAusfuehren(*h, alert); };
    lesen = bildschirmLesen(umgebung.aufnahme, umgebung.erkenner);
    pasteboardLesen = zwischenablageText;
    bildschirme = [] { return QGuiApplication::screens(); };
    mausposition = [] { return QPointF(QCursor::pos()); };
    jetzt = [] { return std::chrono::system_clock::now(); };
    klickUeberwachen = [e = umgebung.eingaben](std::function<void(QPointF)> beiKlick) -> Aktion {
        if (!e) return {};
        e->knopfempfaengerSetzen([beiKlick = std::move(beiKlick)](QPoint wo) { beiKlick(QPointF(wo)); });
        return [e] { e->knopfempfaengerSetzen({}); };
    };

    QPointer<ScannerController> schwach(this);
    panel_->manuellNachschlagen = [schwach] {
        if (!schwach) return;
        schwach->panelVerbergen();
        if (schwach->manuellNachschlagen) schwach->manuellNachschlagen();
    };
    panel_->schliessen = [schwach] {
        if (schwach) schwach->panelVerbergen();
    };
    try {
        importer_ = std::make_unique<library::GesetzImporter>(dbPfad, library::GesetzImporter::Oeffnen::nurVorhanden);
    } catch (const std::exception&) {
        // Every later lookup then finds nothing and says so.
    }
}

ScannerController::~ScannerController() {
    klickUeberwachungEntfernen();
    escTaste.alleAbmelden();
    for (auto& fenster : overlays) delete fenster.data();
}

void ScannerController::zwischenablageNachschlagen() {
    const auto text = pasteboardLesen ? pasteboardLesen() : std::nullopt;
    if (text && !text->empty()) {
        textNachschlagen(*text, "In der Zwischenablage steht keine Norm.");
        return;
    }
    zwischenablageGelesen = zwischenablageLesung({}, {});
    meldungZeigen("Die Zwischenablage enthält keinen Text.", std::nullopt, std::nullopt, false, {});
}

void ScannerController::textNachschlagen(const std::string& text, const std::string& keinTreffer) {
    const auto zitate = citations::NormParser::parse(text);
    zwischenablageGelesen = zwischenablageLesung(text, zitate);
    if (zitate.empty()) {
        meldungZeigen(keinTreffer, std::nullopt, std::nullopt, false, {});
        return;
    }
    if (alleVermutet(zitate)) {
        kandidatenNachschlagen(zitate.front(), std::nullopt, true);
        return;
    }
    zitateNachschlagen(zitate, std::nullopt, true);
}

void ScannerController::escTasteAnpassen() {
    escTaste.alleAbmelden();
    if (!isScanning && !panel_->isVisible()) return;
    QPointer<ScannerController> schwach(this);
    escTaste.registrieren(kEscTaste, 0, [schwach] {
        if (schwach) schwach->escGedrueckt();
    });
}

void ScannerController::escGedrueckt() {
    // Esc is taken from other programs while the panel shows, but a window of ours beside it that
    // has the keys gets it first, to close what it has open (the law browser's popover); only what
    // that window leaves closes the panel. The magnifier takes no keys: while it is on, Esc is its.
    QPointer<QWidget> fokus = QApplication::focusWidget();
    if (!isScanning && fokus && fokus->window() != panel_.get()) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        const bool genommen = QCoreApplication::sendEvent(fokus, &druck) && druck.isAccepted();
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        if (fokus) QCoreApplication::sendEvent(fokus, &loslassen);
        if (genommen) return;
    }
    abbrechen();
}

void ScannerController::abbrechen() {
    stoppen();
    panelVerbergen();
}

}  // namespace scanner
