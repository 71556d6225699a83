/*
 * Writes one parsed document under a law key that the caller has already chosen. Both store
 * functions work inside a savepoint and follow the same path: read the attachments, clear the
 * law's old portal attachments where the law is replaced, store the new ones, then write norms,
 * outline, status and footnotes. An addition first removes the paragraphs it is to replace and
 * drops from its own lists those the law still holds. Everything here except
 * `gespeicherteParagraphen` works on the empty source, which marks federal law.
 */
#include "tooling/import/dokument_speichern.h"

#include "basis/text.h"
#include "library/in_liste.h"
#include "library/lesehilfen.h"
#include "normtext/fussnoten.h"
#include "tooling/import/speichern.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstddef>

namespace tooling {
namespace {

std::filesystem::path ordnerVon(const std::filesystem::path& datei) {
    return datei.parent_path();
}

std::set<std::string> paragraphenVon(const std::vector<ParsedNorm>& normen) {
    std::set<std::string> out;
    for (const auto& norm : normen) out.insert(norm.paragraph);
    return out;
}

// The stored paragraphs of the replaced keys go first, with their proofs, so the addition writes
// them anew.
void paragraphenLoeschen(library::GesetzImporter& importer, const std::string& gesetz,
                         const std::set<std::string>& paragraphen, const PortalEinstellungen& portal) {
    // The set becomes a vector because the placeholders are bound by index. Source and law take 1
    // and 2, so three paragraphs take 3 to 5. The caller passes a set that is not empty.
    const std::vector<std::string> liste(paragraphen.begin(), paragraphen.end());
    for (const char* tabelle : {"normen", "satzzaehlung_berechnet"}) {
        SQLite::Statement loeschen(importer.db(), std::string("DELETE FROM ") + tabelle +
                                                      " WHERE quelle = ? AND gesetz = ? AND paragraph IN (" +
                                                      library::platzhalter(liste.size()) + ")");
        loeschen.bind(1, "");
        loeschen.bind(2, gesetz);
        for (std::size_t i = 0; i < liste.size(); ++i) loeschen.bind(static_cast<int>(i + 3), liste[i]);
        loeschen.exec();
    }
    for (const auto& paragraph : liste) portalAnlagenLoeschen(importer, gesetz, paragraph, portal);
}

// The portal attachments of the law under each name it is stored under.
void portalAnlagenDesGesetzesLoeschen(library::GesetzImporter& importer, const std::string& gesetz,
                                      const PortalEinstellungen& portal) {
    // The law may be stored under several names, and attachments left under one of them would
    // outlive the replacement.
    for (const auto& name : importer.gespeicherteNamen(gesetz, "")) {
        portalAnlagenLoeschen(importer, name, std::nullopt, portal);
    }
}

std::int64_t gesetzSchreiben(library::GesetzImporter& importer, const std::vector<ParsedNorm>& normen,
                             const std::string& gesetz, const std::vector<ParsedGliederung>& gliederung, bool zusatz,
                             const GIIXMLParser& leser) {
    return store(importer, normen, gesetz, "", gliederung, zusatz, leser.standangaben(),
                 normtext::Fussnoten::zuordnen(leser.fussnoten()), {});
}

}  // namespace

std::int64_t dokumentSpeichern(library::GesetzImporter& importer, bool zusatz, const std::set<std::string>& zuErsetzen,
                               const std::string& gesetz, std::vector<ParsedNorm>& normen,
                               std::vector<ParsedGliederung>& gliederung, const DateiListe& dateien,
                               const std::filesystem::path& datei, const std::optional<std::string>& herkunft,
                               const GIIXMLParser& leser, const PortalEinstellungen& portal) {
    return importer.mitSicherungspunkt([&] {
        // The attachments take their titles from the whole outline, as the document has it.
        const std::vector<ParsedGliederung> erhalten = gliederung;
        // Example: the law holds 1, 2 and 3, the document brings 2, 3 and 4, and 2 is to be
        // replaced. After the deletion 1 and 3 remain, so the document keeps 2 and 4 and the
        // stored 3 stays untouched.
        if (zusatz) {
            if (!zuErsetzen.empty()) paragraphenLoeschen(importer, gesetz, zuErsetzen, portal);
            // Must be queried after the deletion; otherwise the replaced paragraphs would still
            // count as stored, and their new text would be dropped as well.
            const auto gespeichert = gespeicherteParagraphen(importer, gesetz, "");
            std::erase_if(normen, [&](const ParsedNorm& n) { return gespeichert.contains(n.paragraph); });
            std::erase_if(gliederung, [&](const ParsedGliederung& g) { return gespeichert.contains(g.paragraph); });
        }
        // The paragraph set comes from the shortened norms, so an addition brings no attachments
        // for paragraphs whose stored text is kept.
        const auto anlagen = dateiAnlagenLesen(importer, erhalten, dateien, ordnerVon(datei), gesetz, herkunft,
                                               paragraphenVon(normen), portal);
        // Has to run before the new attachments are stored, because the deletion goes by law and
        // address prefix and would take them too. An addition skips it, since the attachments of
        // the earlier document still belong to the law.
        if (!zusatz) portalAnlagenDesGesetzesLoeschen(importer, gesetz, portal);
        speichereAnlagen(importer, anlagen);
        return gesetzSchreiben(importer, normen, gesetz, gliederung, zusatz, leser);
    });
}

std::int64_t hauptdokumentSpeichern(library::GesetzImporter& importer, const std::string& gesetz,
                                    const std::vector<ParsedNorm>& normen,
                                    const std::vector<ParsedGliederung>& gliederung, const DateiListe& dateien,
                                    const std::filesystem::path& datei, const std::optional<std::string>& herkunft,
                                    const std::set<std::string>& paragraphen, const GIIXMLParser& leser,
                                    const PortalEinstellungen& portal) {
    // Nothing is filtered here, since the law is replaced as a whole. The lists can therefore be
    // const, and the caller supplies the paragraph set.
    return importer.mitSicherungspunkt([&] {
        const auto anlagen =
            dateiAnlagenLesen(importer, gliederung, dateien, ordnerVon(datei), gesetz, herkunft, paragraphen, portal);
        portalAnlagenDesGesetzesLoeschen(importer, gesetz, portal);
        speichereAnlagen(importer, anlagen);
        return gesetzSchreiben(importer, normen, gesetz, gliederung, false, leser);
    });
}

void portalAnlagenLoeschen(library::GesetzImporter& importer, const std::string& gesetz,
                           const std::optional<std::string>& paragraph, const PortalEinstellungen& portal) {
    // Comparing a prefix with substr takes the address literally, whereas LIKE would treat "%" and
    // "_" in it as wildcards. The optional paragraph condition comes last so that the first three
    // indexes are the same in both forms.
    std::string sql = "DELETE FROM norm_anlage WHERE quelle='' AND gesetz=? AND substr(quell_url,1,?)=?";
    if (paragraph) sql += " AND paragraph=?";
    SQLite::Statement loeschen(importer.db(), sql);
    loeschen.bind(1, gesetz);
    // substr counts code points.
    loeschen.bind(2, static_cast<std::int64_t>(basis::zuUtf32(portal.basisUrl()).size()));
    loeschen.bind(3, portal.basisUrl());
    if (paragraph) loeschen.bind(4, *paragraph);
    loeschen.exec();
}

// A paragraph stored in several rows appears once in the result.
std::set<std::string> gespeicherteParagraphen(library::GesetzImporter& importer, const std::string& gesetz,
                                              const std::string& quelle) {
    SQLite::Statement abfrage(importer.db(), "SELECT paragraph FROM normen WHERE quelle = ? AND gesetz = ?");
    abfrage.bind(1, quelle);
    abfrage.bind(2, gesetz);
    std::set<std::string> paragraphen;
    while (abfrage.executeStep()) paragraphen.insert(library::lesen::text(abfrage.getColumn(0)));
    return paragraphen;
}

}  // namespace tooling
