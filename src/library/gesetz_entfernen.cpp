// Removing one law of one source from every table of the library.
#include "library/falten.h"
#include "library/gesetz_importer.h"
#include "library/kuerzel.h"
#include "library/schema.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace library {
namespace {

std::string textSpalte(const SQLite::Column& spalte) {
    if (!spalte.isText()) throw std::runtime_error(std::string("Spalte ") + spalte.getName() + " ist kein Text");
    return spalte.getString();
}

// "?, ?, ?" for an IN list of n members.
std::string platzhalter(std::size_t n) {
    std::string liste;
    for (std::size_t i = 0; i < n; ++i) liste += i ? ", ?" : "?";
    return liste;
}

// Deletes the source's rows of one table whose `spalte` holds one of the values (by default the
// law under every stored name) and returns their number.
std::int64_t zeilenLoeschen(SQLite::Database& db, const char* tabelle, const std::string& quelle,
                            const std::vector<std::string>& werte, const char* spalte = "gesetz") {
    SQLite::Statement loeschen(db, std::string("DELETE FROM \"") + tabelle + "\" WHERE quelle = ? AND " + spalte +
                                       " IN (" + platzhalter(werte.size()) + ")");
    int stelle = 1;
    loeschen.bind(stelle++, quelle);
    for (const auto& wert : werte) loeschen.bind(stelle++, wert);
    return loeschen.exec();
}

// The name itself and the other names under which the same law is stored in the source: same
// law key, same folded form. A federal law stored under exactly this name takes no other along,
// and a name that this import run wrote as a key of its own belongs to another document.
std::vector<std::string> gespeicherteNamen(SQLite::Database& db, const std::string& gesetz, const std::string& quelle,
                                           const std::set<std::string>& kuerzelDesLaufs) {
    std::vector<std::string> kandidaten;
    SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz FROM normen WHERE quelle = ? AND gesetz_norm = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, kuerzelNormalisieren(gesetz));
    while (abfrage.executeStep()) kandidaten.push_back(textSpalte(abfrage.getColumn(0)));

    std::vector<std::string> namen{gesetz};
    const bool exaktGespeichert = std::find(kandidaten.begin(), kandidaten.end(), gesetz) != kandidaten.end();
    if (quelle.empty() && exaktGespeichert) return namen;
    const std::string gefaltet = falten(gesetz);
    for (const auto& kandidat : kandidaten) {
        if (kandidat == gesetz || falten(kandidat) != gefaltet) continue;
        if (kuerzelDesLaufs.empty() || !kuerzelDesLaufs.contains(kandidat)) namen.push_back(kandidat);
    }
    return namen;
}

// The aliases of the source that lead to one of the names, in any of its folded forms.
std::vector<std::string> aliaseDerNamen(SQLite::Database& db, const std::string& quelle,
                                        const std::vector<std::string>& namen) {
    std::set<std::string> gefaltet;
    for (const auto& name : namen) gefaltet.insert(falten(name));
    std::vector<std::string> aliase;
    SQLite::Statement abfrage(db, "SELECT alias, gesetz FROM gesetz_alias WHERE quelle = ?");
    abfrage.bind(1, quelle);
    while (abfrage.executeStep()) {
        std::string alias = textSpalte(abfrage.getColumn(0));
        if (gefaltet.contains(falten(textSpalte(abfrage.getColumn(1))))) aliase.push_back(std::move(alias));
    }
    return aliase;
}

}  // namespace

GesetzImporter::Entfernt GesetzImporter::gesetzLoeschen(const std::string& gesetz, const std::string& quelle) {
    return mitSicherungspunkt([&] { return gesetzEntfernen(gesetz, quelle); });
}

GesetzImporter::Entfernt GesetzImporter::gesetzEntfernen(const std::string& gesetz, const std::string& quelle) {
    SQLite::Database& db = *db_;
    const auto namen = gespeicherteNamen(db, gesetz, quelle, bundKuerzelDesLaufs);
    Entfernt entfernt;
    entfernt.normen = zeilenLoeschen(db, tabelle::normen, quelle, namen);
    entfernt.gliederung = zeilenLoeschen(db, Gliederung::tabelle, quelle, namen);
    entfernt.stand = zeilenLoeschen(db, tabelle::gesetzStand, quelle, namen);
    entfernt.fussnoten = zeilenLoeschen(db, tabelle::normFussnote, quelle, namen);
    zeilenLoeschen(db, tabelle::normAnlage, quelle, namen);
    zeilenLoeschen(db, tabelle::gesetzHerkunft, quelle, namen);
    zeilenLoeschen(db, tabelle::gesetzVorgemerkt, quelle, namen);
    zeilenLoeschen(db, tabelle::satzzaehlungBerechnet, quelle, namen);

    const auto aliase = aliaseDerNamen(db, quelle, namen);
    if (!aliase.empty()) zeilenLoeschen(db, tabelle::gesetzAlias, quelle, aliase, "alias");
    return entfernt;
}

}  // namespace library
