// From citations to the panel: resolving them into entries, or saying that nothing was found;
// and the law lists the guessed-law lookups walk, read once in the background at launch.

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include "scanner/ablauf/scanner_controller.h"
#include "zitat/paragraphzeichen.h"

namespace scanner {

void ScannerController::zitateNachschlagen(const std::vector<zitat::NormReference>& zitate, std::optional<QRectF> lupe,
                                           bool ausZwischenablage) {
    if (zitate.empty()) return;
    auto eintraege =
        eintraegeFuerZitate ? eintraegeFuerZitate(importer_.get(), zitate) : std::vector<panel::NormEntry>{};
    if (!eintraege.empty()) {
        ergebnisseZeigen(std::move(eintraege), lupe, ausZwischenablage);
        return;
    }
    meldungZeigen(zitate.front().description() + " ist nicht in der Datenbank.", lupe, std::nullopt, false, {});
}

void ScannerController::kandidatenNachschlagen(const zitat::NormReference& zitat, std::optional<QRectF> lupe,
                                               bool ausZwischenablage) {
    if (!kandidatenCache) {
        kandidatenCache = kandidatenListe ? kandidatenListe(gesetzeHolen()) : std::vector<RangGesetz>{};
    }
    auto eintraege = eintraegeFuerKandidaten ? eintraegeFuerKandidaten(importer_.get(), zitat, *kandidatenCache)
                                             : std::vector<panel::NormEntry>{};
    if (!eintraege.empty()) {
        ergebnisseZeigen(std::move(eintraege), lupe, ausZwischenablage);
        return;
    }
    meldungZeigen(zitat::Paragraphzeichen::mitZeichen(zitat.paragraph, zitat.isArtikel) +
                      " ist in keinem geladenen Gesetz vorhanden.",
                  lupe, std::nullopt, false, {});
}

const ScannerController::GesetzListe& ScannerController::gesetzeHolen() {
    if (!gesetzeCache) gesetzeCache = importer_ ? importer_->gesetzeMitAnzahl() : GesetzListe{};
    return *gesetzeCache;
}

void ScannerController::gesetzeVorladen() {
    QPointer<ScannerController> schwach(this);
    auto rangieren = kandidatenListe;
    QThreadPool::globalInstance()->start(
        [pfad = dbPfad, schwach, rangieren] {
            GesetzListe gesetze;
            try {
                library::GesetzImporter eigener(pfad, library::GesetzImporter::Oeffnen::nurVorhanden);
                gesetze = eigener.gesetzeMitAnzahl();
            } catch (const std::exception&) {
                return;
            }
            auto rang = rangieren ? rangieren(gesetze) : std::vector<RangGesetz>{};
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

void ScannerController::vorladenUebernehmen(GesetzListe gesetze, std::vector<RangGesetz> rang) {
    // A guessed-law lookup on the main thread may have filled the law list first: then both
    // preloaded lists are dropped, so the ranked list always belongs to the law list kept.
    if (gesetzeCache) return;
    gesetzeCache = std::move(gesetze);
    kandidatenCache = std::move(rang);
}

}  // namespace scanner
