// From citations to the panel: resolving them into entries, or saying that nothing was found;
// and the law lists the guessed-law lookups walk, read once in the background at launch.

#include <QTimer>

#include "basis/abgefangen.h"
#include "library/unbrauchbar.h"
#include "plattform/hintergrundarbeit.h"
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

// Lookups run from the read's queued completion, hot keys and menus. A library that fails under
// them (damaged, replaced meanwhile) gives what a missing library gives: the not-found message.
void ScannerController::zitateNachschlagen(const std::vector<zitat::NormReference>& zitate, std::optional<QRectF> lupe,
                                           bool ausZwischenablage) {
    if (zitate.empty()) return;
    auto ergebnis = basis::abgefangen(
        "Nachschlagen",
        [&] { return Normaufloesung(importer_.get(), dbPfad, umgebung_.vorgaben).zitateNachschlagen(zitate); },
        [&] { return Normaufloesung(nullptr, dbPfad, umgebung_.vorgaben).zitateNachschlagen(zitate); });
    nachschlageergebnisZeigen(std::move(ergebnis), lupe, ausZwischenablage);
}

void ScannerController::kandidatenNachschlagen(const zitat::NormReference& zitat, std::optional<QRectF> lupe,
                                               bool ausZwischenablage) {
    auto ergebnis = basis::abgefangen(
        "Nachschlagen",
        [&] {
            if (!kandidatenCache) kandidatenCache = kandidatenListe(gesetzeHolen());
            return Normaufloesung(importer_.get(), dbPfad, umgebung_.vorgaben)
                .kandidatenNachschlagen(zitat, *kandidatenCache);
        },
        [&] { return Normaufloesung(nullptr, dbPfad, umgebung_.vorgaben).kandidatenNachschlagen(zitat, {}); });
    nachschlageergebnisZeigen(std::move(ergebnis), lupe, ausZwischenablage);
}

const ScannerController::GesetzListe& ScannerController::gesetzeHolen() {
    if (!gesetzeCache) gesetzeCache = importer_ ? importer_->gesetzeMitAnzahl() : GesetzListe{};
    return *gesetzeCache;
}

void ScannerController::gesetzeVorladen() {
    using Vorrat = std::pair<GesetzListe, std::vector<Gesetzkandidat>>;
    plattform::imHintergrund(
        this, "Gesetzliste vorladen",
        [pfad = dbPfad] {
            try {
                library::GesetzImporter eigener(pfad, library::GesetzImporter::Oeffnen::nurVorhanden);
                GesetzListe gesetze = eigener.gesetzeMitAnzahl();
                auto rang = kandidatenListe(gesetze);
                return std::optional<Vorrat>(Vorrat(std::move(gesetze), std::move(rang)));
            } catch (...) {
                // The launch has named an unusable library already.
                if (library::unbrauchbarWeil(pfad)) return std::optional<Vorrat>{};
                throw;
            }
        },
        // Without a usable library nothing is preloaded; the lookups then read the list themselves.
        [] { return std::optional<Vorrat>{}; },
        [](ScannerController& controller, std::optional<Vorrat> vorrat) {
            if (vorrat) controller.vorladenUebernehmen(std::move(vorrat->first), std::move(vorrat->second));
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
