// From citations to the panel: resolving them into entries, or saying that nothing was found;
// and the law lists the guessed-law lookups walk, read once in the background at launch.

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include "scanner/ablauf/scanner_controller.h"
#include "scanner/normaufloesung.h"

namespace scanner {

void ScannerController::nachschlageergebnisZeigen(Nachschlageergebnis ergebnis, std::optional<QRectF> lupe,
                                                  bool ausZwischenablage) {
    if (!ergebnis.eintraege.empty()) {
        ergebnisseZeigen(std::move(ergebnis.eintraege), lupe, ausZwischenablage);
        return;
    }
    meldungZeigen(ergebnis.meldung, lupe, std::nullopt, false, {});
}

void ScannerController::zitateNachschlagen(const std::vector<zitat::NormReference>& zitate, std::optional<QRectF> lupe,
                                           bool ausZwischenablage) {
    if (zitate.empty()) return;
    nachschlageergebnisZeigen(Normaufloesung(importer_.get(), dbPfad, umgebung_.vorgaben).zitateNachschlagen(zitate),
                              lupe, ausZwischenablage);
}

void ScannerController::kandidatenNachschlagen(const zitat::NormReference& zitat, std::optional<QRectF> lupe,
                                               bool ausZwischenablage) {
    if (!kandidatenCache) kandidatenCache = kandidatenListe(gesetzeHolen());
    nachschlageergebnisZeigen(
        Normaufloesung(importer_.get(), dbPfad, umgebung_.vorgaben).kandidatenNachschlagen(zitat, *kandidatenCache),
        lupe, ausZwischenablage);
}

const ScannerController::GesetzListe& ScannerController::gesetzeHolen() {
    if (!gesetzeCache) gesetzeCache = importer_ ? importer_->gesetzeMitAnzahl() : GesetzListe{};
    return *gesetzeCache;
}

void ScannerController::gesetzeVorladen() {
    QPointer<ScannerController> schwach(this);
    QThreadPool::globalInstance()->start(
        [pfad = dbPfad, schwach] {
            GesetzListe gesetze;
            try {
                library::GesetzImporter eigener(pfad, library::GesetzImporter::Oeffnen::nurVorhanden);
                gesetze = eigener.gesetzeMitAnzahl();
            } catch (const std::exception&) {
                return;
            }
            auto rang = kandidatenListe(gesetze);
            // The controller may be gone by now: it is only looked at on the main thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [schwach, gesetze = std::move(gesetze), rang = std::move(rang)]() mutable {
                    if (schwach) schwach->vorladenUebernehmen(std::move(gesetze), std::move(rang));
                },
                Qt::QueuedConnection);
        },
        -1);
}

void ScannerController::vorladenUebernehmen(GesetzListe gesetze, std::vector<Gesetzkandidat> rang) {
    // A guessed-law lookup on the main thread may have filled the law list first: then both
    // preloaded lists are dropped, so the ranked list always belongs to the law list kept.
    if (gesetzeCache) return;
    gesetzeCache = std::move(gesetze);
    kandidatenCache = std::move(rang);
}

}  // namespace scanner
