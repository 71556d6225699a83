// Putting a lookup's outcome into the result panel, and taking it away again.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "basis/datum.h"
#include "palette/deckkraft.h"
#include "panel/rechtskreis_wahl.h"
#include "plattform/bildschirmpunkte.h"
#include "scanner/ablauf/scanner_controller.h"
#include "scanner/dockpraesenz.h"
#include "scanner/eintragsstand.h"

namespace scanner {

namespace {

// With no screen attached this is an empty rectangle, so anzeigePunkt still has a frame to hand to
// the coordinate conversion.
QRect primaerRahmen() {
    const QScreen* primaer = QGuiApplication::primaryScreen();
    return primaer ? primaer->geometry() : QRect();
}

// Whether one of our own visible windows lies under the point: a click there is no click elsewhere.
bool ueberEigenemFenster(QPointF wo) {
    // The frame geometry includes title bar and borders, so a click on those also counts as one on
    // our window. Hidden windows are passed over, since they keep a geometry while covering
    // nothing.
    for (const QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->isVisible() && fenster->frameGeometry().contains(wo.toPoint())) return true;
    }
    return false;
}

}  // namespace

// Without a lens the pointer's position is used, which is already in Qt's coordinates and needs no
// conversion.
QPointF ScannerController::anzeigePunkt(const std::optional<QRectF>& lupe) const {
    if (!lupe) return mausposition();
    // The middle of the lens's lower edge, y-up.
    const QPointF punkt(lupe->center().x(), lupe->top());
    // QRectF::top() is the smaller y, which is the lower edge when y grows upwards: a lens at x
    // 100, y 200, 80 wide and 40 high gives (140, 200). The rectangle has no size, so its
    // converted top left corner is the point itself.
    return plattform::nachQt(QRectF(punkt, QSizeF(0, 0)), primaerRahmen()).topLeft();
}

ScannerController::Aktion ScannerController::meldenAktion(Fehlerbericht::Angezeigt angezeigt, bool ausZwischenablage) {
    // A report describes the lookup on show: a clipboard lookup's never carries an earlier read's
    // image and text.
    const auto& gelesen = ausZwischenablage ? zwischenablageGelesen : letztesLeseergebnis;
    // With no stored lookup there is nothing to describe, and the empty action tells the model so.
    if (!gelesen) return {};
    QPointer<ScannerController> schwach(this);
    // The reading is copied into the action. A later lookup replaces the stored one, but a report
    // from this display still describes what was shown here.
    return [schwach, lesung = *gelesen, angezeigt = std::move(angezeigt)] {
        if (schwach) schwach->berichtErstellen(lesung, angezeigt);
    };
}

// Fills the panel with resolved entries. Everything that needs the entries (history, state line,
// report labels) is taken from them before they are moved into the model. An empty list leaves the
// panel as it was.
void ScannerController::ergebnisseZeigen(std::vector<panel::NormEntry> eintraege, std::optional<QRectF> lupe,
                                         bool ausZwischenablage) {
    if (eintraege.empty()) return;
    // The clock is read once, so the history and the state line agree on the day even around
    // midnight.
    const auto zeit = jetzt();
    // Only screen reads enter the history; entries without a `kuerzel` are left out of it.
    if (!ausZwischenablage) {
        for (const auto& e : eintraege) {
            if (e.kuerzel.empty()) continue;
            gelesen.heuteVermerken({e.kuerzel,
                                    e.quelle,
                                    e.paragraph,
                                    e.label,
                                    e.fassungen.empty() ? std::string() : e.fassungen.front().gesetzLang,
                                    e.titel,
                                    {}},
                                   zeit);
        }
        // Saved once after the loop rather than after each entry.
        gelesen.heuteSpeichern();
    }

    QPointer<ScannerController> schwach(this);
    // The controller's function is looked up when the link is used, so one installed after this
    // display still takes effect, and an empty one does nothing.
    panel_->oeffneImGesetz = [schwach](const panel::NormEntry& e, const std::string& quelle) {
        if (schwach && schwach->oeffneImGesetz) schwach->oeffneImGesetz(e.kuerzel, quelle, e.paragraph);
    };
    panel_->folgeVerweis = [schwach](const std::string& url, const panel::NormEntry& e, const std::string& quelle) {
        if (!schwach || !schwach->folgeVerweis) return;
        // An empty paragraph is passed on as no paragraph at all, not as an empty string.
        schwach->folgeVerweis(
            url, Lesestelle{e.kuerzel, quelle, e.paragraph.empty() ? std::nullopt : std::optional(e.paragraph)});
    };

    // The state shown for the whole panel comes from the first entry alone. The access to front()
    // relies on the check for an empty list above.
    const Eintragsstand stand = eintragsstand(dbPfad, eintraege.front(), basis::isoTag(zeit));

    Fehlerbericht::Normen angezeigt;
    for (const auto& e : eintraege) angezeigt.labels.push_back(e.label);
    auto melden = meldenAktion(std::move(angezeigt), ausZwischenablage);
    // The tint comes from the captured image. A clipboard lookup must not use it, because
    // letztesLeseergebnis may still hold the image of an earlier screen read.
    panel_->deckkraftAnpassen(!ausZwischenablage && letztesLeseergebnis
                                  ? palette::Marke::mittlereFarbe(letztesLeseergebnis->aufnahme)
                                  : std::nullopt);

    // The model is reused from one display to the next, so what an earlier result or message left
    // behind, such as the chosen version, the hint or the retry action, has to be reset here.
    auto& modell = panel_->contentModel();
    modell.setEntries(std::move(eintraege));
    modell.setAufgeklappt({});
    modell.setGewaehlteFassung({});
    modell.setMessage(std::nullopt);
    modell.setHinweis(std::nullopt);
    modell.setNachschlagenAnbieten(false);
    modell.setWiederholen({});
    modell.setStand(stand.standZeile);
    modell.setStandAufgehoben(stand.aufgehoben);
    modell.setKennzeichnung(stand.kennzeichnung);
    modell.setNormWeggefallen(stand.weggefallen);
    modell.setMelden(std::move(melden));
    // The raw pointer to the settings is valid because they outlive the controller.
    modell.setMerke([v = &umgebung_.vorgaben](const library::Rechtskreis& wahl, const std::string& kuerzel) {
        panel::rechtskreisWahlMerken(wahl, kuerzel, *v);
    });
    // The model's link handlers go to the panel instead of straight to the controller, and do
    // nothing once the panel is gone.
    QPointer<panel::NormOverlayPanel> tafel(panel_.get());
    modell.setOeffneImGesetz([tafel](const panel::NormEntry& e, const std::string& quelle) {
        if (tafel) tafel->festhaltenUndOeffnen(e, quelle);
    });
    modell.setFolgeVerweis([tafel](const std::string& url, const panel::NormEntry& e, const std::string& quelle) {
        if (tafel) tafel->festhaltenUndFolgen(url, e, quelle);
    });

    panel_->zeigen(anzeigePunkt(lupe));
    // The old watcher must go before a new one is added: adding overwrites the stored remover, and
    // a watcher whose remover is lost could no longer be taken away.
    klickUeberwachungEntfernen();
    escTasteAnpassen();
    klickUeberwachungHinzufuegen();
    // Only results are announced here; meldungZeigen makes no such call.
    if (onAnzeige) onAnzeige();
}

// Shows a message in place of entries. An empty `wiederholen` means that no retry is offered, and
// an absent hint clears the previous one.
void ScannerController::meldungZeigen(const std::string& meldung, std::optional<QRectF> lupe,
                                      std::optional<std::string> hinweis, bool nachschlagenAnbieten,
                                      Aktion wiederholen) {
    // Only the clipboard's messages come without a lens.
    auto melden = meldenAktion(Fehlerbericht::Meldung{meldung}, !lupe);
    panel_->deckkraftAnpassen(lupe && letztesLeseergebnis ? palette::Marke::mittlereFarbe(letztesLeseergebnis->aufnahme)
                                                          : std::nullopt);
    // Entries and the state of an earlier result are cleared along with setting the message, since
    // both displays share one model.
    auto& modell = panel_->contentModel();
    modell.setEntries({});
    modell.setMessage(meldung);
    modell.setHinweis(std::move(hinweis));
    modell.setNachschlagenAnbieten(nachschlagenAnbieten);
    modell.setWiederholen(std::move(wiederholen));
    modell.setManuellNachschlagen(panel_->manuellNachschlagen);
    modell.setMelden(std::move(melden));
    modell.setStand(std::nullopt);
    modell.setStandAufgehoben(false);
    modell.setKennzeichnung(std::nullopt);
    modell.setNormWeggefallen(false);

    panel_->zeigen(anzeigePunkt(lupe));
    klickUeberwachungEntfernen();
    escTasteAnpassen();
    klickUeberwachungHinzufuegen();
}

// Hides the panel and releases its pin, so the next display does not start pinned. The Esc key is
// adjusted last, once the panel is hidden.
void ScannerController::panelVerbergen() {
    klickUeberwachungEntfernen();
    panel_->contentModel().setFestgehalten(false);
    panel_->hide();
    escTasteAnpassen();
}

// Can be called repeatedly: the remover is dropped after its use, so a second call does nothing.
void ScannerController::klickUeberwachungEntfernen() {
    if (outsideClickMonitor) outsideClickMonitor();
    outsideClickMonitor = {};
}

void ScannerController::klickUeberwachungHinzufuegen() {
    if (!klickUeberwachen) return;
    QPointer<ScannerController> schwach(this);
    // The watcher may return no remover when it cannot watch; the removal then has nothing to
    // call.
    outsideClickMonitor = klickUeberwachen([schwach](QPointF wo) {
        // Decided after the click has reached its window, with the pointer and pin state of then.
        QTimer::singleShot(0, schwach.data(), [schwach, wo] {
            if (schwach) schwach->ausserhalbGeklickt(wo);
        });
    });
}

// Closes the panel only for a click that hits none of our windows, while the pointer is outside
// the panel and the panel is not pinned.
void ScannerController::ausserhalbGeklickt(QPointF wo) {
    if (!panel_->isVisible() || ueberEigenemFenster(wo)) return;
    if (panel_->mouseIsInside() || panel_->contentModel().festgehalten()) return;
    panelVerbergen();
}

void ScannerController::berichtErstellen(const Leseergebnis& lesung, const Fehlerbericht::Angezeigt& angezeigt) {
    Fehlerbericht bericht;
    bericht.quelle = lesung.quelle;
    bericht.aufnahme = lesung.aufnahme;
    bericht.lupe = lesung.lupe;
    bericht.erkannterText = lesung.text;
    bericht.inDerLupe = lesung.inDerLupe;
    bericht.erkannteNormen = lesung.normen;
    bericht.angezeigt = angezeigt;
    // This is the time at which the report is made, not that of the lookup it describes.
    bericht.zeitpunkt = jetzt();
    berichtFensterOeffnen(std::move(bericht));
}

void ScannerController::berichtFensterOeffnen(Fehlerbericht bericht) {
    panelVerbergen();
    // One report at a time: the window of an earlier one closes.
    if (berichtFenster) berichtFenster->close();
    // The assignment also destroys the earlier window, which has been closed just before.
    berichtFenster = std::make_unique<BerichtFenster>(std::move(bericht), umgebung_.bericht);
    if (umgebung_.fenster) Dockpraesenz(*umgebung_.fenster).zeigen();
    if (berichtFenster->isMinimized()) berichtFenster->showNormal();
    berichtFenster->show();
    // Showing alone may leave the window behind others, so it is also raised and asks for the
    // keyboard focus.
    berichtFenster->raise();
    berichtFenster->activateWindow();
}

}  // namespace scanner
