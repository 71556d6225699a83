// Removing one law of one source from every table of the library.
#include <set>
#include <string>
#include <vector>

#include "library/falten.h"
#include "library/gesetz_importer.h"
#include "library/in_liste.h"
#include "library/lesehilfen.h"
#include "library/schema.h"

namespace library {
namespace {

// The aliases of the source that lead to one of the names, in any of its folded forms.
std::vector<std::string> aliaseDerNamen(SQLite::Database& db, const std::string& quelle,
                                        const std::vector<std::string>& namen) {
    // Both sides are folded in memory, so an alias row is found even when its target is spelled
    // differently from the stored law name, such as "Straße" and "strasse".
    std::set<std::string> gefaltet;
    for (const auto& name : namen) gefaltet.insert(falten(name));
    std::vector<std::string> aliase;
    SQLite::Statement abfrage(db, "SELECT alias, gesetz FROM gesetz_alias WHERE quelle = ?");
    abfrage.bind(1, quelle);
    while (abfrage.executeStep()) {
        std::string alias = lesen::text(abfrage.getColumn(0));
        if (gefaltet.contains(falten(lesen::text(abfrage.getColumn(1))))) aliase.push_back(std::move(alias));
    }
    return aliase;
}

}  // namespace

GesetzImporter::Entfernt GesetzImporter::gesetzLoeschen(const std::string& gesetz, const std::string& quelle) {
    // A failure in one of the deletions undoes those before it. Inside a write block that is
    // already running, this becomes a savepoint of that block.
    return mitSicherungspunkt([&] { return gesetzEntfernen(gesetz, quelle); });
}

GesetzImporter::Entfernt GesetzImporter::gesetzEntfernen(const std::string& gesetz, const std::string& quelle) {
    SQLite::Database& db = *db_;
    // The names are collected before the first deletion, because they come from the stored rows
    // that the following steps remove.
    const auto namen = gespeicherteNamen(gesetz, quelle);
    Entfernt entfernt;
    entfernt.normen = zeilenLoeschen(db, tabelle::normen, quelle, namen);
    entfernt.gliederung = zeilenLoeschen(db, Gliederung::tabelle, quelle, namen);
    entfernt.stand = zeilenLoeschen(db, tabelle::gesetzStand, quelle, namen);
    entfernt.fussnoten = zeilenLoeschen(db, tabelle::normFussnote, quelle, namen);
    // The counts of this and the following deletions are dropped; Entfernt reports four tables
    // only.
    zeilenLoeschen(db, tabelle::normAnlage, quelle, namen);
    zeilenLoeschen(db, tabelle::gesetzHerkunft, quelle, namen);
    zeilenLoeschen(db, tabelle::gesetzVorgemerkt, quelle, namen);
    zeilenLoeschen(db, tabelle::satzzaehlungBerechnet, quelle, namen);

    const auto aliase = aliaseDerNamen(db, quelle, namen);
    // These rows are picked by their alias, not by the law name, since the target in an alias row
    // may be written in a form that is not among the names.
    if (!aliase.empty()) zeilenLoeschen(db, tabelle::gesetzAlias, quelle, aliase, "alias");
    return entfernt;
}

}  // namespace library
