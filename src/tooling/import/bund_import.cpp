#include "tooling/import/bund_import.h"

#include "tooling/import/dokument_import.h"

namespace tooling {

DokumentImport bundDokumentImport(const PortalEinstellungen& portal) {
    return [portal](library::GesetzImporter& importer, const BundDokument& dokument, Vorgelesen&& vorgelesen) {
        // The worker has read and parsed the file already; the import decides and writes.
        const auto ergebnis =
            dokumentImportieren(importer, dokument.pfad, *vorgelesen.leser, std::move(vorgelesen.auswertung),
                                std::nullopt, dokument.herkunft, portal);
        return Dokumentergebnis{ergebnis.gesetz, ergebnis.normen, ergebnis.uebersprungen};
    };
}

}  // namespace tooling
