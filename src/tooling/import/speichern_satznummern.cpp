// Sentence numbers of stored texts: numbering one text with its proof, and taking the numbers of
// a stored row out again.
#include <exception>
#include <optional>

#include "library/lesehilfen.h"
#include "tooling/import/speichern.h"
#include "tooling/satznummern/belegzeile.h"
#include "tooling/satznummern/satznummern.h"
#include "tooling/satznummern/satznummern_anwenden.h"

namespace tooling {

// The proof row is written before the numbered text is returned, so a caller that gets changed
// text can rely on its proof being stored. When nothing was numbered, no row is written and the
// text comes back as it was.
std::string satznummernMitBeleg(library::GesetzImporter& importer, const std::string& text, const std::string& gesetz,
                                const std::string& quelle, const std::string& paragraph) {
    auto ergebnis = Satznummern::gesetzt(text, gesetz, quelle, paragraph);
    const auto fehlt = [&] { return SatznummernFehler(SatznummernFehler::belegFehlt, gesetz, quelle, paragraph); };
    if (ergebnis.absaetze.empty()) {
        // Without absaetze the result passes only if it shows no trace of numbering at all. A
        // changed text, a mark or a count above zero would have nothing to prove it and throws.
        if (ergebnis.nummern == 0 && ergebnis.marken.empty() && ergebnis.text == text) return std::move(ergebnis.text);
        throw fehlt();
    }
    std::optional<SatznummernBeleg> beleg;
    try {
        // A proof that cannot be built ends here as belegFehlt, before anything is written.
        beleg.emplace(text, ergebnis);
    } catch (const std::exception&) {
        throw fehlt();
    }
    const std::string absaetze = Satznummern::tabellenform(ergebnis.absaetze);
    const std::string belegText = beleg->tabellenform();
    Belegzeilen(importer.db()).schreiben(gesetz, quelle, paragraph, absaetze, belegText);
    return std::move(ergebnis.text);
}

void satznummernZuruecknehmen(library::GesetzImporter& importer, const std::string& gesetz, const std::string& quelle,
                              const std::string& paragraph) {
    SQLite::Database& db = importer.db();
    const auto zeile = belegzeileLesen(db, gesetz, quelle, paragraph);
    // Without a proof row there is nothing to take out, and the stored text stays as it is.
    if (!zeile) return;
    const auto beleg = zeile->lesen();

    SQLite::Statement abfrage(db, "SELECT id, inhalt FROM normen WHERE quelle = ? AND gesetz = ? AND paragraph = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, gesetz);
    abfrage.bind(3, paragraph);
    std::optional<std::pair<std::int64_t, std::string>> norm;
    int zeilen = 0;
    while (abfrage.executeStep()) {
        // Only the first row is kept, but counting goes on: no row or two rows for the same key
        // both fail the check below, so the UPDATE can only touch a single, unambiguous norm.
        if (++zeilen == 1) norm.emplace(abfrage.getColumn(0).getInt64(), library::lesen::text(abfrage.getColumn(1)));
    }
    if (zeilen != 1) throw SatznummernFehler(SatznummernFehler::doppelteFundstelle, gesetz, quelle, paragraph);

    SQLite::Statement zuruecksetzen(db, "UPDATE normen SET inhalt = ? WHERE id = ?");
    zuruecksetzen.bind(1, beleg.entferne(norm->second));
    zuruecksetzen.bind(2, norm->first);
    zuruecksetzen.exec();
    // No transaction is opened here, so the reset text and the deleted proof stand or fall
    // together only within one held by the caller.
    Belegzeilen(db).loeschen(gesetz, quelle, paragraph);
}

}  // namespace tooling
