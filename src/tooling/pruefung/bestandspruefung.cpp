/*
 * Runs the checks of one library file in a fixed order and collects their outcomes as findings.
 * The manifest and package come first, as they need no database; then the file is opened for
 * reading and its integrity tested, and a file that cannot be opened or read ends the run there.
 * The norm counts per source are read once and serve both the summary and the comparison with the
 * manifest. The remaining checks each add their own finding, so one failure does not hide the
 * next.
 */
#include "tooling/pruefung/bestandspruefung.h"

#include <algorithm>
#include <map>
#include <memory>

#include "basis/datum.h"
#include "basis/sqlite.h"
#include "library/bibliothek_manifest.h"
#include "library/falten.h"
#include "tooling/pruefung/bewusst_gleichlautend.h"
#include "tooling/pruefung/doppelgaenger.h"
#include "tooling/pruefung/quellschluessel.h"
#include "tooling/pruefung/selbst_befristet.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling::Bestandspruefung {

namespace {

using Zaehlung = std::map<std::string, std::int64_t>;

// Federal law has the empty source code in the database. It is shown as "Bund" in the summary, but
// the manifest's key for it is "bund"; other codes are the same in all three places.
std::string quellenName(const std::string& code) {
    return code.empty() ? "Bund" : code;
}
std::string manifestSchluessel(const std::string& code) {
    return code.empty() ? "bund" : code;
}

// Returns nothing if the manifest cannot be read; the package is then not checked either, and
// `pruefe` leaves out the number comparison. A package that does not match still returns the
// manifest, so the numbers are compared all the same.
std::optional<library::BibliothekManifest> manifestLesen(const std::filesystem::path& manifest,
                                                         const std::optional<std::filesystem::path>& paket,
                                                         std::vector<Befund>& befunde) {
    std::optional<library::BibliothekManifest> gelesen;
    try {
        gelesen = library::BibliothekManifest::laden(manifest);
    } catch (const std::exception&) {
        befunde.push_back({"Manifest", false, "nicht lesbar: " + manifest.string()});
        return std::nullopt;
    }
    if (paket) {
        // `passt` returns a description of the problem, so an empty result is the good case.
        if (auto problem = gelesen->passt(*paket)) {
            befunde.push_back({"Paket", false, *problem});
        } else {
            befunde.push_back({"Paket", true, "Prüfsumme stimmt (" + std::to_string(gelesen->groesse) + " Bytes)"});
        }
    }
    return gelesen;
}

// `lesbar` turns false when the file cannot be read as a database at all, which makes every
// later check moot.
Befund unversehrtheit(SQLite::Database& db, const std::filesystem::path& bestand, bool& lesbar) {
    lesbar = true;
    try {
        SQLite::Statement abfrage(db, "PRAGMA integrity_check");
        // One row is enough: SQLite answers "ok" in a single row for a sound file, and otherwise
        // the first row names a problem, which becomes the message. Such damage leaves `lesbar`
        // true, so the later checks still run.
        if (abfrage.executeStep() && abfrage.getColumn(0).isText()) {
            const std::string antwort = abfrage.getColumn(0).getString();
            return {"Unversehrtheit", antwort == "ok", antwort};
        }
    } catch (const SQLite::Exception& e) {
        lesbar = false;
        return {"Unversehrtheit", false, bestand.string() + ": " + basis::unlesbarWeil(e)};
    }
    return {"Unversehrtheit", false, bestand.string() + ": keine Antwort"};
}

// The number of norms by source code, with the empty code for federal law. A failed query gives an
// empty map rather than partial counts, and `normenUndQuellen` then reports the failure as zero
// norms.
Zaehlung normenJeQuelle(SQLite::Database& db) {
    Zaehlung zaehlung;
    try {
        SQLite::Statement abfrage(db, "SELECT quelle, count(*) FROM normen GROUP BY quelle");
        while (abfrage.executeStep()) {
            auto anzahl = basis::zahlOderNichts(abfrage.getColumn(1));
            if (abfrage.getColumn(0).isText() && anzahl) zaehlung[abfrage.getColumn(0).getString()] = *anzahl;
        }
    } catch (const std::exception&) {
        return {};
    }
    return zaehlung;
}

// Adds the total, which fails at zero, and a list of sources that is information only and
// therefore always in order. Counts of 100 for "" and 40 for "lbe" give "140 in 2 Quellen" and
// "Bund 100, lbe 40".
void normenUndQuellen(const Zaehlung& zaehlung, std::vector<Befund>& befunde) {
    std::int64_t gesamt = 0;
    for (const auto& [quelle, anzahl] : zaehlung) gesamt += anzahl;
    befunde.push_back(
        {"Normen", gesamt > 0, std::to_string(gesamt) + " in " + std::to_string(zaehlung.size()) + " Quellen"});
    std::vector<std::pair<std::string, std::int64_t>> sortiert(zaehlung.begin(), zaehlung.end());
    // Largest source first; the stable sort keeps equal counts in the map's order by code, so the
    // same library gives the same text.
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string liste;
    for (const auto& [quelle, anzahl] : sortiert) {
        if (!liste.empty()) liste += ", ";
        liste += quellenName(quelle) + " " + std::to_string(anzahl);
    }
    if (!liste.empty()) befunde.push_back({"Quellen", true, liste});
}

// Compares in both directions: the first loop finds sources whose number differs or that the
// library lacks, the second those the manifest does not list. A library with 40 norms where the
// manifest says 41 gives "lbe: 40 statt 41".
Befund zahlen(const Zaehlung& zaehlung, const library::BibliothekManifest& manifest) {
    std::vector<std::string> abweichungen;
    for (const auto& [schluessel, erwartet] : manifest.quellen) {
        const auto stelle = zaehlung.find(schluessel == "bund" ? std::string() : schluessel);
        const std::int64_t vorhanden = stelle == zaehlung.end() ? 0 : stelle->second;
        // A listed source that is absent is a deviation even if the manifest expects 0 of it.
        if (stelle == zaehlung.end() || vorhanden != erwartet) {
            abweichungen.push_back(schluessel + ": " + std::to_string(vorhanden) + " statt " +
                                   std::to_string(erwartet));
        }
    }
    for (const auto& [quelle, anzahl] : zaehlung) {
        const auto schluessel = manifestSchluessel(quelle);
        if (!manifest.quellen.count(schluessel)) {
            abweichungen.push_back(schluessel + ": " + std::to_string(anzahl) + " statt nichts");
        }
    }
    if (abweichungen.empty()) return {"Zahlen", true, "wie im Manifest " + manifest.version};
    std::string text;
    for (const auto& abweichung : abweichungen) text += (text.empty() ? "" : "; ") + abweichung;
    return {"Zahlen", false, text};
}

// Takes the path, not the open connection, because `doppelgaenger` works on the file. Groups of
// laws with the same wording are reported unless they are known to be legitimate.
Befund doppelgaengerBefund(const std::filesystem::path& bestand) {
    std::vector<std::vector<Doppelgaenger>> gruppen;
    try {
        gruppen = doppelgaenger(bestand);
    } catch (const std::exception& e) {
        return {"Doppelgänger", false, e.what()};
    }
    const auto& bekannt = bewusstGleichlautendGefaltet();
    std::string text;
    for (const auto& gruppe : gruppen) {
        // Every member must be on the list. If a further law joins a known pair, the whole group
        // is reported, including the two known ones.
        const bool gewollt = std::all_of(gruppe.begin(), gruppe.end(), [&](const Doppelgaenger& mitglied) {
            // Source and law are joined first and folded together, just as
            // `bewusstGleichlautendGefaltet` builds its keys; folding only the law could miss a
            // listed entry.
            return bekannt.count(library::falten(quellschluessel(mitglied.quelle, mitglied.gesetz))) > 0;
        });
        if (gewollt) continue;
        if (!text.empty()) text += "; ";
        text += gruppeBeschreiben(gruppe);
    }
    if (text.empty()) return {"Doppelgänger", true, "keine"};
    return {"Doppelgänger", false, text};
}

Befund satznummern(SQLite::Database& db) {
    try {
        // `belegePruefen` returns the number of proofs it checked and throws if one fails, so the
        // exception's text is the finding.
        return {"Satznummern", true, std::to_string(belegePruefen(db)) + " Belege unverändert"};
    } catch (const std::exception& e) {
        return {"Satznummern", false, e.what()};
    }
}

}  // namespace

bool Ergebnis::istInOrdnung() const {
    return std::all_of(befunde.begin(), befunde.end(), [](const Befund& b) { return b.inOrdnung; });
}

std::vector<Befund> Ergebnis::fehler() const {
    std::vector<Befund> liste;
    std::copy_if(befunde.begin(), befunde.end(), std::back_inserter(liste),
                 [](const Befund& b) { return !b.inOrdnung; });
    return liste;
}

// Precondition for the package check: `paket` has an effect only together with `manifest`.
Ergebnis pruefe(const std::filesystem::path& bestand, const std::optional<std::filesystem::path>& paket,
                const std::optional<std::filesystem::path>& manifest, const std::vector<Stichprobe>& stichproben) {
    Ergebnis ergebnis;
    auto& befunde = ergebnis.befunde;
    std::optional<library::BibliothekManifest> gelesen;
    if (manifest) gelesen = manifestLesen(*manifest, paket, befunde);

    auto db = basis::oeffneLesend(bestand);
    if (!db) {
        befunde.push_back({"Bestand", false, "nicht zu öffnen: " + bestand.string()});
        return ergebnis;
    }
    bool lesbar = true;
    befunde.push_back(unversehrtheit(*db, bestand, lesbar));
    // Each check below queries the same file and would only repeat that it is unreadable.
    if (!lesbar) return ergebnis;
    const Zaehlung zaehlung = normenJeQuelle(*db);
    normenUndQuellen(zaehlung, befunde);
    if (gelesen) befunde.push_back(zahlen(zaehlung, *gelesen));
    befunde.push_back(doppelgaengerBefund(bestand));
    befunde.push_back(satznummern(*db));
    befunde.push_back(auffangnamenPruefen(*db));
    befunde.push_back(vorgemerktePruefen(*db));
    // Today's date is passed in, so the result for an unchanged library can differ from one day to
    // the next.
    befunde.push_back(selbstBefristetePruefen(*db, basis::heuteIso()));
    for (const auto& probe : stichproben) befunde.push_back(stichprobePruefen(*db, probe));
    return ergebnis;
}

}  // namespace tooling::Bestandspruefung
