#include <SQLiteCpp/SQLiteCpp.h>

#include "library/falten.h"
#include "library/gesetz_importer.h"
#include "library/schema.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/pflege/bereinigung.h"

namespace tooling::Bereinigung {
namespace {

// Removes the rows stored under exactly this name. The law's other spellings keep their norms, and
// the aliases, which are stored folded, belong to them as well, so none is touched.
std::int64_t schreibweiseEntfernen(SQLite::Database& db, const std::string& gesetz, const std::string& quelle) {
    std::int64_t normen = 0;
    for (const char* tabelle :
         {library::tabelle::normen, library::Gliederung::tabelle, library::tabelle::gesetzStand,
          library::tabelle::normFussnote, library::tabelle::normAnlage, library::tabelle::gesetzHerkunft,
          library::tabelle::gesetzVorgemerkt, library::tabelle::satzzaehlungBerechnet}) {
        SQLite::Statement loeschen(db, std::string("DELETE FROM \"") + tabelle + "\" WHERE quelle = ? AND gesetz = ?");
        loeschen.bind(1, quelle);
        loeschen.bind(2, gesetz);
        const int geloescht = loeschen.exec();
        if (tabelle == library::tabelle::normen) normen = geloescht;
    }
    return normen;
}

}  // namespace

Ergebnis wendeAn(const std::vector<Fall>& faelle, const std::string& bestand) {
    library::GesetzImporter importer(bestand, library::GesetzImporter::Oeffnen::nurVorhanden);
    Ergebnis ergebnis;
    for (const auto& fall : faelle) {
        // Alias and removal together: a failed removal must not leave the alias behind.
        SQLite::Transaction transaktion(importer.db(), SQLite::TransactionBehavior::DEFERRED);
        if (library::falten(fall.auffangname) == library::falten(fall.behalten)) {
            // Removing the law by name would take every stored spelling and the aliases of them all.
            ergebnis.entfernt += schreibweiseEntfernen(importer.db(), fall.auffangname, fall.quelle);
        } else {
            setzeAlias(importer, fall.auffangname, fall.behalten, fall.quelle);
            ergebnis.entfernt += importer.gesetzEntfernen(fall.auffangname, fall.quelle).normen;
        }
        transaktion.commit();
    }
    ergebnis.aliase = static_cast<std::int64_t>(faelle.size());
    return ergebnis;
}

}  // namespace tooling::Bereinigung
