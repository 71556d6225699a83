/*
 * Works through the stored norms in two passes inside one transaction. The first pass strips the
 * sentence numbers from each text, lets `Gliederungsreste::schnitt` look for headings at its end
 * and writes the shortened text back, remembering the headings by row id. The second pass goes
 * over the laws touched by a cut, combines all their norms with those headings and replaces the
 * stored outline. Both passes share the rows loaded at the start, so the row order set there
 * carries through to the results and the new outlines.
 */
#include "tooling/pflege/gliederungsreste_entfernen.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <utility>

#include "library/lesehilfen.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/import/gliederungsreste.h"
#include "tooling/import/speichern.h"

namespace tooling {
namespace {

namespace lesen = library::lesen;

struct Zeile {
    NormZeile ort;
    std::string titel;
    std::string inhalt;
};

using Gesetz = std::pair<std::string, std::string>;  // quelle, gesetz

// Loads the whole table into memory before anything is written, so no open query runs alongside
// the later updates.
std::vector<Zeile> alleNormen(SQLite::Database& db) {
    SQLite::Statement abfrage(db, "SELECT id, quelle, gesetz, paragraph, titel, inhalt FROM normen ORDER BY id ASC");
    std::vector<Zeile> zeilen;
    while (abfrage.executeStep()) {
        zeilen.push_back({{lesen::ganzzahl(abfrage.getColumn(0)), lesen::text(abfrage.getColumn(2)),
                           lesen::text(abfrage.getColumn(1)), lesen::text(abfrage.getColumn(3))},
                          lesen::text(abfrage.getColumn(4)),
                          lesen::text(abfrage.getColumn(5))});
    }
    return zeilen;
}

std::vector<ParsedGliederung> gespeicherteGliederung(SQLite::Database& db, const Gesetz& gesetz) {
    SQLite::Statement abfrage(db,
                              "SELECT art, stufe, kennzahl, bez, titel, bezeichnung, paragraph FROM gliederung"
                              " WHERE quelle = ? AND gesetz = ? ORDER BY reihenfolge ASC");
    abfrage.bind(1, gesetz.first);
    abfrage.bind(2, gesetz.second);
    std::vector<ParsedGliederung> eintraege;
    while (abfrage.executeStep()) {
        eintraege.push_back({lesen::text(abfrage.getColumn(0)), lesen::ganzzahl(abfrage.getColumn(1)),
                             lesen::text(abfrage.getColumn(2)), lesen::text(abfrage.getColumn(3)),
                             lesen::text(abfrage.getColumn(4)), lesen::text(abfrage.getColumn(5)),
                             lesen::text(abfrage.getColumn(6))});
    }
    return eintraege;
}

}  // namespace

std::vector<Gliederungsrest> entferneGliederungsreste(library::GesetzImporter& importer,
                                                      const Fortschritt& fortschritt) {
    SQLite::Database& db = importer.db();
    // Opened before the first read. If anything below throws, its destructor rolls back the texts
    // and outlines written so far.
    SQLite::Transaction transaktion(db, SQLite::TransactionBehavior::DEFERRED);

    const auto zeilen = alleNormen(db);
    std::map<std::int64_t, std::vector<Gliederungsreste::Ueberschrift>> abgeschnitten;
    std::map<Gesetz, std::vector<const Zeile*>> betroffen;
    std::vector<Gliederungsrest> ergebnis;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (fortschritt) fortschritt(i, zeilen.size());
        const auto& zeile = zeilen[i];
        const auto& ort = zeile.ort;
        // The search for headings needs the plain wording, so the stored sentence numbers come off
        // first; writing back adds new ones.
        const auto text = wortlautOhneSatznummern(importer, zeile.inhalt, ort.gesetz, ort.quelle, ort.paragraph);
        auto schnitt = Gliederungsreste::schnitt(text, ort.paragraph, zeile.titel);
        if (!schnitt) continue;
        wortlautZurueckschreiben(importer, schnitt->behalten, ort);
        // Keyed by row id, not by paragraph, so that two rows with the same paragraph keep their
        // headings apart.
        abgeschnitten[ort.id] = std::move(schnitt->ueberschriften);
        // Only marks the law, with an empty list. A second cut in the same law finds the entry and
        // changes nothing; the norms are filled in after this loop.
        betroffen.try_emplace({ort.quelle, ort.gesetz});
        ergebnis.push_back({ort.id, ort.quelle, ort.gesetz, ort.paragraph, std::move(schnitt->entfernt)});
    }
    if (betroffen.empty()) {
        transaktion.commit();
        return ergebnis;
    }

    // The rows read above, in id order, serve the rebuild: `normen` is not read a second time.
    for (const auto& zeile : zeilen) {
        const auto gesetz = betroffen.find({zeile.ort.quelle, zeile.ort.gesetz});
        // Uncut norms are collected too, because the new outline covers the whole law. If only the
        // second of three norms was cut, the law still gets three entries here. The pointers stay
        // valid because `zeilen` is constant.
        if (gesetz != betroffen.end()) gesetz->second.push_back(&zeile);
    }
    for (const auto& [gesetz, normen] : betroffen) {
        const auto bestehend = gespeicherteGliederung(db, gesetz);
        // A law with groups of its own keeps its outline; only its texts were cut.
        bool hatGruppen = false;
        for (const auto& eintrag : bestehend) hatGruppen = hatGruppen || eintrag.art == "gruppe";
        if (hatGruppen) continue;

        std::vector<Gliederungsreste::Normrest> reste;
        for (const Zeile* zeile : normen) {
            // A norm without a cut goes in with an empty heading list, which keeps its place in
            // the sequence.
            const auto ueberschriften = abgeschnitten.find(zeile->ort.id);
            reste.push_back({zeile->ort.paragraph, zeile->titel,
                             ueberschriften == abgeschnitten.end() ? std::vector<Gliederungsreste::Ueberschrift>{}
                                                                   : ueberschriften->second});
        }
        // Uses the outline read before the deletion below, so the old entries are still at hand
        // while the new ones are worked out.
        const auto neu = Gliederungsreste::gliederung(reste, gesetz.first, bestehend, {}, false);

        // The old entries go first, so that the new outline replaces them instead of being added
        // to them.
        SQLite::Statement loeschen(db, "DELETE FROM gliederung WHERE quelle = ? AND gesetz = ?");
        loeschen.bind(1, gesetz.first);
        loeschen.bind(2, gesetz.second);
        loeschen.exec();
        gliederungSchreiben(importer, neu, gesetz.second, gesetz.first);
    }
    transaktion.commit();
    return ergebnis;
}

}  // namespace tooling
