/*
 * Checks whether well-known paragraphs carry the wording they should. `stichprobePruefen` turns
 * one sample into a finding, and `vorhandeneStichproben` reduces a list of samples to those whose
 * law the library holds, for use before the check of a partial library. Both compare law names
 * folded but take the source code as it stands.
 */
#include <set>

#include "basis/sqlite.h"
#include "basis/text.h"
#include "basis/zeichengrenzen.h"
#include "library/falten.h"
#include "tooling/pruefung/bestandspruefung.h"
#include "tooling/pruefung/gefaltete_gesetze.h"
#include "tooling/pruefung/quellschluessel.h"

namespace tooling::Bestandspruefung {

namespace {

constexpr std::size_t auszugZeichen = 60;

// Cuts at the recorded start of a character, not at a byte count, so an umlaut at the edge is not
// split in the message.
std::string auszug(const std::string& wortlaut) {
    const auto anfaenge = basis::zeichenAnfaenge(wortlaut);
    if (anfaenge.size() <= auszugZeichen + 1) return wortlaut;
    return wortlaut.substr(0, anfaenge[auszugZeichen]);
}

}  // namespace

// Each text is only an excerpt and may stand anywhere in the norm. Law names may differ in
// spelling from the library as long as both fold alike.
const std::vector<Stichprobe>& stichproben() {
    static const std::vector<Stichprobe> liste{
        {"", "BGB", "823", "Wer vorsätzlich oder fahrlässig das Leben"},
        {"", "BGB", "1", "Die Rechtsfähigkeit des Menschen beginnt mit der Vollendung der Geburt"},
        {"", "BGB", "195", "Die regelmäßige Verjährungsfrist beträgt drei Jahre"},
        {"", "GG", "1", "Die Würde des Menschen ist unantastbar"},
        {"", "ARBGG", "1", "Die Gerichtsbarkeit in Arbeitssachen"},
        {"lsa", "EGOVG LSA", "1", "Dieses Gesetz gilt für die öffentlich-rechtliche Verwaltungstätigkeit"},
        {"eu", "GRCh", "1", "Die Würde des Menschen ist unantastbar"},
    };
    return liste;
}

Befund stichprobePruefen(SQLite::Database& db, const Stichprobe& probe) {
    const std::string name = "Stichprobe " + probe.gesetz + " § " + probe.paragraph;
    try {
        // The law is left out of the condition because its name is compared folded, which happens
        // in the loop; the query only narrows to source and paragraph.
        SQLite::Statement abfrage(db, "SELECT gesetz, inhalt FROM normen WHERE quelle = ? AND paragraph = ?");
        abfrage.bind(1, probe.quelle);
        abfrage.bind(2, probe.paragraph);
        const std::string gesetz = library::falten(probe.gesetz);
        while (abfrage.executeStep()) {
            if (!abfrage.getColumn(0).isText() || library::falten(abfrage.getColumn(0).getString()) != gesetz) continue;
            // The first row of the right law decides. Content that is not text ends the search and
            // leads to "nicht im Bestand".
            if (!abfrage.getColumn(1).isText()) break;
            const std::string wortlaut = abfrage.getColumn(1).getString();
            // Canonically equivalent spellings (a composed or a decomposed umlaut) count as equal.
            if (basis::nfc(wortlaut).find(basis::nfc(probe.enthaelt)) != std::string::npos) {
                return {name, true, "Wortlaut wie erwartet"};
            }
            return {name, false, "Wortlaut weicht ab: „" + auszug(wortlaut) + "…“"};
        }
    } catch (const std::exception&) {
    }
    // Reached without a usable row and also after a database error, so this message does not tell
    // the two apart.
    return {name, false, "nicht im Bestand"};
}

std::vector<Stichprobe> vorhandeneStichproben(const std::filesystem::path& bestand,
                                              const std::vector<Stichprobe>& stichproben) {
    std::set<std::string> gesetze;
    // Without an opened database the set stays empty and no sample is returned.
    if (auto db = basis::oeffneLesend(bestand)) {
        try {
            gesetze = gefalteteGesetze(*db);
        } catch (const std::exception&) {
            // A library that cannot be read has none of the laws; the check itself says why.
        }
    }
    std::vector<Stichprobe> vorhanden;
    for (const auto& probe : stichproben) {
        // The law is folded before joining and the source code is not; the keys from
        // `gefalteteGesetze` have to be built the same way to match.
        if (gesetze.count(quellschluessel(probe.quelle, library::falten(probe.gesetz)))) vorhanden.push_back(probe);
    }
    return vorhanden;
}

}  // namespace tooling::Bestandspruefung
