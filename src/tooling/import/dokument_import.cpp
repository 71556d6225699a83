/*
 * Decides under which law key a parsed document is stored and whether it replaces the law there,
 * adds to it, or pushes an earlier document to another key. The decision rests on two run-wide
 * tables on the importer, the keys used so far and the first document of each key, so the result
 * depends on the documents before it. Every entry point ends in `dokumentImportieren`, which wraps
 * the decision in a change log and undoes the logged table changes when anything throws. The rows
 * themselves are protected by savepoints, not by that log.
 */
#include "tooling/import/dokument_import.h"

#include "basis/text.h"
#include "tooling/import/buchstaben_und_ziffern.h"
#include "tooling/import/dokument_aufbewahren.h"
#include "tooling/import/dokument_speichern.h"
#include "tooling/portal/ganz_lesen.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace tooling {
namespace {

using Erstes = library::GesetzImporter::ErstesDokument;

// The changes one import makes to the run state, so that a failed import can take them back:
// a later document of the same key must not be treated as an addition to a law that was never
// written.
class Laufaenderungen {
public:
    explicit Laufaenderungen(library::GesetzImporter& importer) : importer_(importer) {}

    // True when the key is new in the run.
    bool kuerzelEintragen(const std::string& kuerzel) {
        const bool neu = importer_.bundKuerzelDesLaufs.insert(kuerzel).second;
        if (neu) neueKuerzel_.push_back(kuerzel);
        return neu;
    }

    // Logs the previous entry, or nullopt when the key had none, before overwriting it; the undo
    // needs this difference to choose between restoring and erasing.
    void erstesSetzen(const std::string& kuerzel, Erstes dokument) {
        auto& dokumente = importer_.bundErstesDokument;
        auto bisher = dokumente.find(kuerzel);
        vorige_.emplace_back(kuerzel, bisher == dokumente.end() ? std::nullopt : std::optional<Erstes>(bisher->second));
        dokumente[kuerzel] = std::move(dokument);
    }

    void zuruecknehmen() {
        // Runs backwards so that the oldest value wins: if a key went from A to B to C, the log
        // holds A, B, and undoing restores B first and A last.
        for (auto it = vorige_.rbegin(); it != vorige_.rend(); ++it) {
            if (it->second) {
                importer_.bundErstesDokument[it->first] = std::move(*it->second);
            } else {
                importer_.bundErstesDokument.erase(it->first);
            }
        }
        for (const auto& kuerzel : neueKuerzel_) importer_.bundKuerzelDesLaufs.erase(kuerzel);
    }

private:
    library::GesetzImporter& importer_;
    std::vector<std::string> neueKuerzel_;
    std::vector<std::pair<std::string, std::optional<Erstes>>> vorige_;
};

// 2 for an official abbreviation, 1 more when the first `jurabk` is the key or missing.
int rang(bool amtlich, const std::string& jurabk, const std::string& kuerzel) {
    // The result lies between 0 and 3. An official key with a different `jurabk` gives 2 and so
    // outranks an unofficial one whose `jurabk` is the key, which gives 1.
    return (amtlich ? 2 : 0) + (jurabk.empty() || jurabk == kuerzel ? 1 : 0);
}

bool gemeinsam(const std::set<std::string>& a, const std::set<std::string>& b) {
    return std::any_of(a.begin(), a.end(), [&](const std::string& p) { return b.contains(p); });
}

std::set<std::string> schnitt(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

// Holds references only, so the caller's objects must outlive it. `auswertung` is mutable because
// storing an addition shortens its lists in place.
struct Dokument {
    const std::filesystem::path& datei;
    const GIIXMLParser& leser;
    GIIXMLParser::Auswertung& auswertung;
    const std::optional<std::string>& herkunft;
    const PortalEinstellungen& portal;
};

// A given `kuerzel` skips the conflict check and the registration as first document. That also
// limits the recursion below to one level.
ImportErgebnis importieren(library::GesetzImporter& importer, Dokument& d, const std::optional<std::string>& kuerzel,
                           Laufaenderungen& lauf) {
    const GIIXMLParser& leser = d.leser;
    auto& normen = d.auswertung.normen;
    auto& gliederung = d.auswertung.gliederung;
    const std::string& gesetzKurz = leser.gesetzKurz();
    ImportErgebnis ergebnis{"", 0, 0, leser.alleJurabk(), leser.alleAmtabk(), ""};
    if (!leser.xmlGueltig() || gesetzKurz.empty()) {
        ergebnis.uebersprungen = leser.xmlGueltig() ? "kein Gesetzeskürzel" : "kein wohlgeformtes XML";
        return ergebnis;
    }
    if (normen.empty()) {
        // The law is still known to the run by its key; only its norms had no wording to store.
        if (!leser.gesetzLang().empty() && leser.hatTextdaten()) ergebnis.gesetz = gesetzKurz;
        ergebnis.uebersprungen = "keine Norm mit Text";
        return ergebnis;
    }

    const std::string titel = buchstabenUndZiffern(normen.front().gesetzLang);
    const std::string j0 = leser.alleJurabk().empty() ? std::string() : leser.alleJurabk().front();
    std::set<std::string> paragraphen;
    for (const auto& norm : normen) paragraphen.insert(norm.paragraph);
    const auto& amtabk = leser.alleAmtabk();
    const bool amtlich = std::find(amtabk.begin(), amtabk.end(), gesetzKurz) != amtabk.end();
    std::set<std::string> zuErsetzen;

    const std::string k = kuerzel.value_or(gesetzKurz);
    auto erstes = importer.bundErstesDokument.find(k);
    // Two documents conflict when they share a paragraph or their reduced titles differ. With the
    // same title and disjoint paragraphs, say {1, 2} and {3}, the new one is simply added to the
    // law.
    if (!kuerzel && erstes != importer.bundErstesDokument.end() &&
        (gemeinsam(erstes->second.paragraphen, paragraphen) || erstes->second.titel != titel)) {
        // A copy: the registration may be replaced below, and the earlier document re-imported.
        const Erstes e = erstes->second;
        const int rangNeu = rang(amtlich, j0, k);
        const int rangAlt = rang(e.amtlich, e.jurabk, k);
        const std::string altNfc = basis::nfc(e.jurabk);
        const std::string neuNfc = basis::nfc(j0);
        // On equal rank the `jurabk` that sorts later in NFC takes the key: "X 2" displaces "X 1",
        // but not the reverse. With equal names the earlier document stays.
        const bool uebernimmt = rangNeu > rangAlt || (rangNeu == rangAlt && altNfc != neuNfc && altNfc < neuNfc);
        if (!uebernimmt) {
            // If its own `jurabk` is missing, equal to the key or already used in this run, the
            // document falls through and becomes an addition. `zuErsetzen` then stays empty, so
            // paragraphs already stored win.
            if (!j0.empty() && j0 != k && !importer.bundKuerzelDesLaufs.contains(j0)) {
                // The document becomes a law of its own under its `jurabk`.
                return importieren(importer, d, j0, lauf);
            }
        } else if (!e.kopie || e.jurabk.empty() || importer.bundKuerzelDesLaufs.contains(e.jurabk)) {
            // The earlier document cannot move: this one replaces the paragraphs both have.
            zuErsetzen = schnitt(e.paragraphen, paragraphen);
        } else {
            // This copy lets the new owner be moved in turn. A failure here aborts the import,
            // before any row or run state has changed.
            const auto kopie = dokumentAufbewahren(importer, d.datei, d.auswertung.dateien);
            lauf.erstesSetzen(k, Erstes{j0, amtlich, titel, paragraphen, kopie, d.herkunft});
            // Both or neither: the earlier law must not be lost when its re-import fails.
            const std::int64_t geschrieben = importer.mitSicherungspunkt([&] {
                const std::int64_t zeilen =
                    hauptdokumentSpeichern(importer, k, normen, gliederung, d.auswertung.dateien, d.datei, d.herkunft,
                                           paragraphen, leser, d.portal);
                // The earlier document is read again from its copy and stored under its `jurabk`.
                // The branch above made sure that key is unused in this run, so it is written as a
                // whole law and not as an addition.
                dateiImportieren(importer, *e.kopie, e.jurabk, e.herkunft, d.portal);
                return zeilen;
            });
            // Only the rows of the new document are counted, not those of the one that was moved.
            ergebnis.gesetz = k;
            ergebnis.normen = geschrieben;
            ergebnis.gliederung = static_cast<std::int64_t>(gliederung.size());
            return ergebnis;
        }
    }

    const bool neu = lauf.kuerzelEintragen(k);
    // Only the document that opens a key is registered. An addition leaves the entry alone, so
    // later documents are compared with the first document and not with what was added since.
    if (!kuerzel && neu) {
        std::optional<std::filesystem::path> kopie;
        // Without a differing `jurabk` there is no other key to move to, so no copy is made.
        if (!j0.empty() && j0 != gesetzKurz) {
            try {
                kopie = dokumentAufbewahren(importer, d.datei, d.auswertung.dateien);
            } catch (const std::exception&) {
                // Without a copy the document simply cannot move to a key of its own later.
            }
        }
        lauf.erstesSetzen(k, Erstes{j0, amtlich, titel, paragraphen, kopie, d.herkunft});
    }
    ergebnis.gesetz = k;
    // A key already used in this run makes the document an addition; a new key replaces whatever
    // the library held under it before the run.
    ergebnis.normen = dokumentSpeichern(importer, !neu, zuErsetzen, k, normen, gliederung, d.auswertung.dateien,
                                        d.datei, d.herkunft, leser, d.portal);
    // Read after storing, so for an addition it counts only the outline entries left after the
    // shortening.
    ergebnis.gliederung = static_cast<std::int64_t>(gliederung.size());
    return ergebnis;
}

}  // namespace

ImportErgebnis importFromXML(library::GesetzImporter& importer, const std::filesystem::path& datei,
                             const std::optional<std::string>& herkunft, const PortalEinstellungen& portal) {
    return dateiImportieren(importer, datei, std::nullopt, herkunft, portal);
}

ImportErgebnis dateiImportieren(library::GesetzImporter& importer, const std::filesystem::path& datei,
                                const std::optional<std::string>& kuerzel, const std::optional<std::string>& herkunft,
                                const PortalEinstellungen& portal) {
    GIIXMLParser leser(ganzLesen(datei, datei));
    auto auswertung = leser.auswerten();
    return dokumentImportieren(importer, datei, leser, std::move(auswertung), kuerzel, herkunft, portal);
}

ImportErgebnis dokumentImportieren(library::GesetzImporter& importer, const std::filesystem::path& datei,
                                   const GIIXMLParser& leser, GIIXMLParser::Auswertung auswertung,
                                   const std::optional<std::string>& kuerzel,
                                   const std::optional<std::string>& herkunft, const PortalEinstellungen& portal) {
    Dokument dokument{datei, leser, auswertung, herkunft, portal};
    Laufaenderungen lauf(importer);
    try {
        return importieren(importer, dokument, kuerzel, lauf);
    } catch (...) {
        lauf.zuruecknehmen();
        throw;
    }
}

}  // namespace tooling
