// Attachments written through the attachment store on the importer's own connection.
#include "library/anlagen_fehler.h"
#include "tooling/import/speichern.h"

namespace tooling {

void speichereAnlagen(library::GesetzImporter& importer,
                      const std::vector<library::AnlagenSpeicher::Eintrag>& anlagen) {
    library::AnlagenSpeicher speicher(importer.db(), false);
    speicher.speichern(anlagen);
}

void ersetzeAnlagen(library::GesetzImporter& importer, const std::string& quelle, const std::string& gesetz,
                    const std::string& paragraph, const std::vector<library::AnlagenSpeicher::Eintrag>& durch) {
    for (const auto& [anlage, daten] : durch) {
        if (anlage.quelle != quelle || anlage.gesetz != gesetz || anlage.paragraph != paragraph) {
            throw library::AnlagenFehler(library::AnlagenFehler::ungueltigeAnlage);
        }
    }
    SQLite::Transaction transaktion(importer.db(), SQLite::TransactionBehavior::DEFERRED);
    library::AnlagenSpeicher speicher(importer.db(), false);
    speicher.ersetzen(quelle, gesetz, paragraph, durch);
    transaktion.commit();
}

}  // namespace tooling
