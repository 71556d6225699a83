/*
 * Turns citations, or one provision tried against a ranking of laws, into entries for the panel.
 * Both lookups first form groups and then share one path: the law is corrected, Land law resolved,
 * the candidate texts fetched and put in order of precedence, and the first of them becomes the
 * entry. A group without candidates drops out silently, and a message is set only when no entry at
 * all comes out.
 */
#include "scanner/normaufloesung.h"

#include "basis/uuid.h"
#include "library/gesetzesverzeichnis.h"
#include "library/rechtskreis.h"
#include "library/rechtskreisvorrang.h"
#include "normtext/absatz_extractor.h"
#include "zitat/paragraphzeichen.h"

#include <memory>
#include <optional>
#include <utility>

namespace scanner {

namespace {

using Fassung = library::GesetzImporter::Fassung;
using Fussnoten = std::vector<normtext::Fussnoten::Eintrag>;

// The footnote reads of one lookup share one read connection, opened on first use; a library that
// opens neither read-only nor read-write gives no footnotes, and the entries are shown without.
class Fussnotenleser {
public:
    explicit Fussnotenleser(const std::filesystem::path& pfad) : pfad_(pfad) {}

    Fussnoten lesen(const std::string& gesetz, const std::string& quelle, const std::string& paragraph) {
        if (!versucht_) {
            // Set before the attempt, so that a failed opening is not repeated for each further
            // entry of the lookup.
            versucht_ = true;
            try {
                db_ = library::Gesetzesverzeichnis::oeffnen(pfad_);
            } catch (const std::exception&) {
                db_.reset();
            }
        }
        if (!db_) return {};
        return library::Gesetzesverzeichnis::fussnoten(*db_, gesetz, quelle, paragraph);
    }

private:
    // Held by reference: the path must outlive the reader, so a temporary must not be passed in.
    const std::filesystem::path& pfad_;
    bool versucht_ = false;
    std::unique_ptr<SQLite::Database> db_;
};

// Text and source come from the candidate, the provision from the resolved citation. A source code
// that names no known jurisdiction counts as `bund`.
panel::NormFassung fassungBauen(const Fassung& kandidat, const zitat::NormReference& aufgeloest,
                                const std::vector<std::string>& absaetze, Fussnotenleser& fussnoten) {
    return {
        .id = basis::neueUuid(),
        .rechtskreis = library::Rechtskreis::ausCode(kandidat.quelle).value_or(library::Rechtskreis::bund),
        .gesetzLang = kandidat.gesetzLang,
        .titel = kandidat.titel,
        .extraction = normtext::AbsatzExtractor::extract(kandidat.inhalt, absaetze),
        .fussnoten = fussnoten.lesen(aufgeloest.gesetz, kandidat.quelle, aufgeloest.paragraph),
    };
}

// Needs at least one candidate, already in order, since the front one supplies the entry's title,
// text and source. The label is made from the corrected citation, whereas the abbreviation and the
// finer parts come from the resolved one, so the two can name different laws.
panel::NormEntry eintragBauen(const zitat::NormReference& berichtigt, const zitat::NormReference& aufgeloest,
                              const std::vector<Fassung>& kandidaten, const std::vector<std::string>& absaetze,
                              Fussnotenleser& fussnoten) {
    const Fassung& erster = kandidaten.front();
    panel::NormEntry eintrag{
        .id = basis::neueUuid(),
        .label =
            zitat::Paragraphzeichen::mitZeichen(berichtigt.paragraph, berichtigt.isArtikel) + " " + berichtigt.gesetz,
        .titel = erster.titel,
        .inhalt = erster.inhalt,
        .paragraph = aufgeloest.paragraph,
        .quelle = erster.quelle,
        .istArtikel = aufgeloest.isArtikel,
        .fassungen = {},
        .kuerzel = aufgeloest.gesetz,
        .absatz = aufgeloest.absatz,
        .satz = aufgeloest.satzZahl(),
        .unterabsatz = aufgeloest.unterabsatzZahl(),
        .nummer = aufgeloest.nummerZahl(),
        .variante = aufgeloest.varianteZahl(),
        .alternative = aufgeloest.alternativeZahl(),
        .buchstabe = aufgeloest.buchstabe,
        .extraction = {},
        .fussnoten = {},
    };
    // A norm of one jurisdiction offers no choice of versions.
    if (kandidaten.size() > 1) {
        // The first candidate is listed here too: three candidates give three versions, in their
        // ranked order.
        for (const Fassung& kandidat : kandidaten) {
            eintrag.fassungen.push_back(fassungBauen(kandidat, aufgeloest, absaetze, fussnoten));
        }
    }
    eintrag.extraction = normtext::AbsatzExtractor::extract(erster.inhalt, absaetze);
    eintrag.fussnoten = fussnoten.lesen(aufgeloest.gesetz, erster.quelle, aufgeloest.paragraph);
    return eintrag;
}

}  // namespace

Normaufloesung::Normaufloesung(library::GesetzImporter* importer, std::filesystem::path dbPfad,
                               const basis::Benutzervorgaben& vorgaben)
    : importer_(importer), dbPfad_(std::move(dbPfad)), vorgaben_(vorgaben) {}

// Without an importer there are no entries, which the callers then report as nothing found.
std::vector<panel::NormEntry> Normaufloesung::eintraegeBauen(const std::vector<Zitatgruppe>& gruppen) const {
    if (!importer_) return {};
    const auto vorrang = library::Rechtskreisvorrang::laden(vorgaben_);
    Fussnotenleser fussnoten(dbPfad_);
    std::vector<panel::NormEntry> eintraege;
    for (const Zitatgruppe& gruppe : gruppen) {
        const zitat::NormReference berichtigt = importer_->gesetzBerichtigen(gruppe.vertreter);
        const auto land = importer_->landesrechtAufloesen(berichtigt);
        const zitat::NormReference& aufgeloest = land ? land->zitat : berichtigt;
        // The candidate search falls back to the Land law by itself, so it takes the citation
        // before that resolution.
        std::vector<Fassung> kandidaten = importer_->normKandidaten(berichtigt);
        if (kandidaten.empty()) continue;
        // Must come before the entry is built, which shows whichever candidate stands first.
        vorrang.ordnen(kandidaten, aufgeloest.gesetz, [](const Fassung& f) -> std::string_view { return f.quelle; });
        eintraege.push_back(eintragBauen(berichtigt, aufgeloest, kandidaten, gruppe.absaetze, fussnoten));
    }
    return eintraege;
}

Nachschlageergebnis Normaufloesung::zitateNachschlagen(const std::vector<zitat::NormReference>& zitate) const {
    Nachschlageergebnis ergebnis{eintraegeBauen(nachGesetzGruppieren(zitate)), {}};
    // One hit is enough to suppress the message: of two citations with one found, the missing one
    // goes unmentioned. When none is found, only the first is named; an empty list gives neither
    // entries nor a message.
    if (ergebnis.eintraege.empty() && !zitate.empty()) {
        ergebnis.meldung = zitate.front().description() + " ist nicht in der Datenbank.";
    }
    return ergebnis;
}

Nachschlageergebnis Normaufloesung::kandidatenNachschlagen(const zitat::NormReference& ref,
                                                           const std::vector<Gesetzkandidat>& rangliste) const {
    std::vector<Zitatgruppe> gruppen;
    if (importer_) {
        // Each hit becomes a group of its own, and its Absatz is copied out before the hit is
        // moved into the group. A hit without one leaves the list empty.
        for (zitat::NormReference& treffer : kandidatenTreffer(*importer_, ref, rangliste)) {
            std::vector<std::string> absaetze;
            if (treffer.absatz) absaetze.push_back(*treffer.absatz);
            gruppen.push_back({std::move(treffer), std::move(absaetze)});
        }
    }
    // An empty ranking or an absent importer ends in the message as well. It names the provision
    // alone, since no single law was asked for.
    Nachschlageergebnis ergebnis{eintraegeBauen(gruppen), {}};
    if (ergebnis.eintraege.empty()) {
        ergebnis.meldung = zitat::Paragraphzeichen::mitZeichen(ref.paragraph, ref.isArtikel) +
                           " ist in keinem geladenen Gesetz vorhanden.";
    }
    return ergebnis;
}

}  // namespace scanner
