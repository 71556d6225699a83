/*
 * Compares the laws stored for a source with the names a run wrote and clears out those that are
 * gone. entferneVerwaiste first removes the laws out of force, then passes the missed ones to
 * vormerkungenFortschreiben, which keeps the table gesetz_vorgemerkt up to date. There a missed
 * law goes at once if its fingerprint equals that of a law still delivered; otherwise it gets a
 * mark that a run with a later heute acts on. Names are folded only for comparing, while marks and
 * removals use the unfolded spelling.
 */
#include "tooling/import/verwaiste_gesetze.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>

#include "library/falten.h"
#include "library/lesehilfen.h"
#include "tooling/import/abdruck.h"
#include "tooling/import/gespeicherte_gesetze.h"

namespace tooling {
namespace {

using library::lesen::text;

// Spellings that fold alike become one entry, so the result can be smaller than namen.
std::set<std::string> gefaltet(const std::set<std::string>& namen) {
    std::set<std::string> ergebnis;
    for (const auto& name : namen) ergebnis.insert(library::falten(name));
    return ergebnis;
}

std::set<std::string> gespeicherteGesetze(SQLite::Database& db, const std::string& quelle) {
    SQLite::Statement abfrage(db, "SELECT DISTINCT gesetz FROM normen WHERE quelle = ?");
    abfrage.bind(1, quelle);
    std::set<std::string> namen;
    while (abfrage.executeStep()) namen.insert(text(abfrage.getColumn(0)));
    return namen;
}

}  // namespace

// Only name is folded here; gefaltet must hold folded names already, or a law that was delivered
// would count as missed.
bool istNichtGesehen(const std::string& name, const std::set<std::string>& gefaltet) {
    return !gefaltet.contains(library::falten(name));
}

std::set<std::string> nichtGesehene(const std::set<std::string>& namen, const std::set<std::string>& gefaltet) {
    std::set<std::string> ergebnis;
    for (const auto& name : namen)
        if (istNichtGesehen(name, gefaltet)) ergebnis.insert(name);
    return ergebnis;
}

std::int64_t entferneVerwaiste(library::GesetzImporter& importer, const std::string& quelle,
                               const std::set<std::string>& geschrieben, const std::set<std::string>& ausserKraft,
                               const std::string& heute) {
    // This comes first so that it happens even when one of the early returns below is taken, and
    // so that the laws removed here no longer appear in gespeichert.
    std::int64_t entfernt = entferneAusserKraft(importer, ausserKraft, quelle, geschrieben);
    // A run that wrote nothing says nothing about which laws are gone, so the marks stay
    // untouched.
    if (geschrieben.empty()) return entfernt;

    // The folded set serves the comparison and the size check: with 10 laws stored, 4 written
    // names give 8 < 10 and end the call, while 5 give 10 < 10, which is false, and it goes on.
    const auto geschriebenGefaltet = gefaltet(geschrieben);
    const auto gespeichert = gespeicherteGesetze(importer.db(), quelle);
    const auto nichtGesehen = nichtGesehene(gespeichert, geschriebenGefaltet);
    // A run that lost most of its input must not mark the whole source.
    if (2 * geschriebenGefaltet.size() < gespeichert.size()) return entfernt;

    // entfernt is captured by reference, so the rows removed here add to those of the laws out of
    // force.
    importer.mitSicherungspunkt(
        [&] { vormerkungenFortschreiben(importer, quelle, nichtGesehen, gespeichert, heute, entfernt); });
    return entfernt;
}

std::int64_t entferneAusserKraft(library::GesetzImporter& importer, const std::set<std::string>& ausserKraft,
                                 const std::string& quelle, const std::set<std::string>& geschrieben) {
    // A law that is listed as out of force but was written by this run stays.
    const auto weg = nichtGesehene(ausserKraft, gefaltet(geschrieben));
    std::int64_t entfernt = 0;
    if (!weg.empty()) importer.mitSicherungspunkt([&] { alleEntfernen(importer, weg, quelle, entfernt); });
    return entfernt;
}

void vormerkungenFortschreiben(library::GesetzImporter& importer, const std::string& quelle,
                               const std::set<std::string>& nichtGesehen, const std::set<std::string>& gespeichert,
                               const std::string& heute, std::int64_t& entfernt) {
    SQLite::Database& db = importer.db();
    // Read once, before the changes: the loop further down still decides by this state.
    const auto marken = vormerkungenLesen(importer, quelle);
    for (const auto& [gesetz, seit] : marken) {
        // A mark survives only while its law is still stored and missed. Once the law is delivered
        // again the mark goes, so a later absence starts with a new day.
        if (nichtGesehen.contains(gesetz)) continue;
        SQLite::Statement loeschen(db, "DELETE FROM gesetz_vorgemerkt WHERE quelle = ? AND gesetz = ?");
        loeschen.bind(1, quelle);
        loeschen.bind(2, gesetz);
        loeschen.exec();
    }
    // The fingerprints need every norm text of the source, so they are worked out only when a law
    // is missed.
    if (nichtGesehen.empty()) return;

    const auto abdruecke = gesetzAbdruecke(importer, quelle);
    std::set<std::string> bekannt;
    for (const auto& name : gespeichert) {
        // bekannt takes fingerprints of delivered laws only. If missed laws were included, each
        // would match itself and be removed at once.
        if (nichtGesehen.contains(name)) continue;
        if (const auto it = abdruecke.find(name); it != abdruecke.end()) bekannt.insert(it->second);
    }
    for (const auto& name : nichtGesehen) {
        const auto abdruck = abdruecke.find(name);
        const bool gleicherInhalt = abdruck != abdruecke.end() && bekannt.contains(abdruck->second);
        const auto marke = marken.find(name);
        // The days are compared as text, which works because the yyyy-MM-dd form sorts by time. A
        // mark set today is not below heute, so a second run on the same day keeps the law and a
        // run on the next day removes it.
        if (gleicherInhalt || (marke != marken.end() && marke->second < heute)) {
            entfernt += importer.gesetzEntfernen(name, quelle).normen;
        } else if (marke == marken.end()) {
            // Reached only without a mark, so seit keeps the first day the law was missed and is
            // not moved on by later runs.
            SQLite::Statement merken(db, "INSERT INTO gesetz_vorgemerkt (gesetz, quelle, seit) VALUES (?, ?, ?)");
            merken.bind(1, name);
            merken.bind(2, quelle);
            merken.bind(3, heute);
            merken.exec();
        }
    }
}

std::map<std::string, std::string> vormerkungenLesen(library::GesetzImporter& importer, const std::string& quelle) {
    SQLite::Statement abfrage(importer.db(), "SELECT * FROM gesetz_vorgemerkt WHERE quelle = ?");
    abfrage.bind(1, quelle);
    std::map<std::string, std::string> marken;
    while (abfrage.executeStep()) marken[text(abfrage.getColumn("gesetz"))] = text(abfrage.getColumn("seit"));
    return marken;
}

std::map<std::string, std::string> gesetzAbdruecke(library::GesetzImporter& importer, const std::string& quelle) {
    // Sorting by gesetz puts all rows of a law next to each other, which lets a single running
    // fingerprint do; paragraph and id fix the order in which the rows enter it.
    SQLite::Statement abfrage(
        importer.db(),
        "SELECT gesetz, paragraph, titel, inhalt FROM normen WHERE quelle = ? ORDER BY gesetz, paragraph, id");
    abfrage.bind(1, quelle);
    std::map<std::string, std::string> abdruecke;
    std::optional<std::string> gesetz;
    std::optional<Bestandspruefung::Abdruck> abdruck;
    while (abfrage.executeStep()) {
        std::string name = text(abfrage.getColumn(0));
        if (!gesetz || name != *gesetz) {
            // A new name closes the fingerprint of the law before it; emplace then starts an empty
            // one.
            if (gesetz) abdruecke[*gesetz] = abdruck->wert();
            gesetz = std::move(name);
            abdruck.emplace();
        }
        const std::string paragraph = text(abfrage.getColumn(1));
        // The numbers the store step inserted are taken out, so that a renamed law stored again
        // matches its old version.
        abdruck->nimm(paragraph, text(abfrage.getColumn(2)),
                      wortlautOhneSatznummern(importer, text(abfrage.getColumn(3)), *gesetz, quelle, paragraph));
    }
    // The last law has no following row to close it. If the source has no rows, gesetz is empty
    // and so is the result.
    if (gesetz) abdruecke[*gesetz] = abdruck->wert();
    return abdruecke;
}

void alleEntfernen(library::GesetzImporter& importer, const std::set<std::string>& namen, const std::string& quelle,
                   std::int64_t& entfernt) {
    for (const auto& name : namen) entfernt += importer.gesetzEntfernen(name, quelle).normen;
}

std::vector<Vormerkung> vorgemerkt(library::GesetzImporter& importer) {
    SQLite::Statement abfrage(importer.db(), "SELECT * FROM gesetz_vorgemerkt ORDER BY quelle, gesetz");
    std::vector<Vormerkung> marken;
    while (abfrage.executeStep())
        marken.push_back(
            {text(abfrage.getColumn("quelle")), text(abfrage.getColumn("gesetz")), text(abfrage.getColumn("seit"))});
    return marken;
}

}  // namespace tooling
