// Attachments written through the attachment store on the importer's own connection.
#include "tooling/import/speichern.h"

namespace tooling {

void speichereAnlagen(library::GesetzImporter& importer,
                      const std::vector<library::AnlagenSpeicher::Eintrag>& anlagen) {
    library::AnlagenSpeicher speicher(importer.db(), false);
    speicher.speichern(anlagen);
}

// speichereAnlagen above opens no transaction of its own; this one does.
void ersetzeAnlagen(library::GesetzImporter& importer, const std::string& quelle, const std::string& gesetz,
                    const std::string& paragraph, const std::vector<library::AnlagenSpeicher::Eintrag>& durch) {
    // If ersetzen throws, transaktion is destroyed without a commit and rolls back what had been
    // changed. SQLite does not nest BEGIN, so the importer's connection must not be inside a
    // transaction yet.
    SQLite::Transaction transaktion(importer.db(), SQLite::TransactionBehavior::DEFERRED);
    library::AnlagenSpeicher speicher(importer.db(), false);
    speicher.ersetzen(quelle, gesetz, paragraph, durch);
    transaktion.commit();
}

}  // namespace tooling
