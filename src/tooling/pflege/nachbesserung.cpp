#include "tooling/pflege/nachbesserung.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <vector>

#include "library/lesehilfen.h"
#include "normtext/textregeln.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/import/speichern.h"
#include "tooling/satznummern/belegzeile.h"

namespace tooling {
namespace {

struct Kandidat {
    NormZeile zeile;
    std::string inhalt;
};

// A superscript one, and a digit glued to a capitalised word somewhere after a "§" (directly or
// after a paragraph letter). The rules decide what actually changes.
constexpr const char* kandidatenMuster[] = {"*¹*", "*§*[0-9][A-ZÄÖÜ][a-zäöüß]*", "*§*[0-9][a-z][A-ZÄÖÜ][a-zäöüß]*"};

}  // namespace

std::int64_t wendeTextregelnAn(library::GesetzImporter& importer, const Fortschritt& fortschritt) {
    SQLite::Transaction transaktion(importer.db(), SQLite::TransactionBehavior::DEFERRED);
    std::int64_t anzahl = 0;
    nachbesserungAusfuehren(importer, anzahl, fortschritt);
    transaktion.commit();
    return anzahl;
}

void nachbesserungAusfuehren(library::GesetzImporter& importer, std::int64_t& anzahl, const Fortschritt& fortschritt) {
    namespace lesen = library::lesen;
    SQLite::Statement abfrage(importer.db(),
                              "SELECT id, inhalt, gesetz, quelle, paragraph FROM normen"
                              " WHERE 0 OR inhalt GLOB ? OR inhalt GLOB ? OR inhalt GLOB ?");
    int stelle = 1;
    for (const char* muster : kandidatenMuster) abfrage.bind(stelle++, muster);
    // All rows first, so that the updates below never disturb the reading.
    std::vector<Kandidat> kandidaten;
    while (abfrage.executeStep()) {
        kandidaten.push_back({{lesen::ganzzahl(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(2)),
                               lesen::text(abfrage.getColumn(3)), lesen::text(abfrage.getColumn(4))},
                              lesen::text(abfrage.getColumn(1))});
    }
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        if (fortschritt) fortschritt(i, kandidaten.size());
        const auto& [zeile, inhalt] = kandidaten[i];
        const std::string wortlaut =
            wortlautOhneSatznummern(importer, inhalt, zeile.gesetz, zeile.quelle, zeile.paragraph);
        // The store step's rules, in its order: the blank after a § number, then the lone "¹".
        const std::string neu = normtext::Textregeln::angewandt(wortlaut);
        if (neu == wortlaut) continue;
        wortlautZurueckschreiben(importer, neu, zeile);
        ++anzahl;
    }
}

void wortlautZurueckschreiben(library::GesetzImporter& importer, const std::string& neu, const NormZeile& zeile) {
    SQLite::Database& db = importer.db();
    Belegzeilen(db).loeschen(zeile.gesetz, zeile.quelle, zeile.paragraph);

    SQLite::Statement zaehlen(db, "SELECT count(*) FROM normen WHERE quelle = ? AND gesetz = ? AND paragraph = ?");
    zaehlen.bind(1, zeile.quelle);
    zaehlen.bind(2, zeile.gesetz);
    zaehlen.bind(3, zeile.paragraph);
    zaehlen.executeStep();
    // A paragraph stored twice cannot be told apart by a proof, so it stays unnumbered.
    const std::string text = zaehlen.getColumn(0).getInt64() == 1
                                 ? satznummernMitBeleg(importer, neu, zeile.gesetz, zeile.quelle, zeile.paragraph)
                                 : neu;

    SQLite::Statement aendern(db, "UPDATE normen SET inhalt = ? WHERE id = ?");
    aendern.bind(1, text);
    aendern.bind(2, zeile.id);
    aendern.exec();
}

}  // namespace tooling
