/*
 * Turns a folder of source databases into a deliverable package: merge, stamp version and build
 * time, compress, describe in a manifest, check, and move to the target. The order matters: the
 * stamp must be in the library before it is compressed, and the manifest needs the checksum of the
 * finished package. paketAuftragLesen rejects bad arguments before any of this starts, and
 * paketBauen moves files to the target only after the check has passed.
 */
#include "tooling/pruefung/paket.h"

#include <system_error>

#include "basis/dateien.h"
#include "basis/datum.h"
#include "basis/lzfse_schreiber.h"
#include "basis/uuid.h"
#include "library/bibliothek_manifest.h"
#include "library/bibliothek_stand.h"
#include "programmversion.h"
#include "tooling/befehl.h"
#include "tooling/bestandssperre.h"
#include "tooling/optionen.h"
#include "tooling/pruefung/bestandspruefung.h"
#include "tooling/pruefung/buendeln.h"
#include "tooling/pruefung/pruefbericht.h"

namespace tooling {

namespace {

constexpr char bibliotheksName[] = "normen.sqlite3";
constexpr char paketName[] = "normen.sqlite3.lzfse";

// Files written beside the merged library before they are shipped; removed unless moved away.
class Vorlaeufig {
public:
    // Only a name is reserved here; the file appears when someone writes to pfad(). The UUID keeps
    // the name from clashing with leftovers of another run.
    Vorlaeufig(const std::filesystem::path& ordner, const std::string& name)
        : pfad_(ordner / (name + ".paket-" + basis::neueUuid())) {}
    // Runs after a failed check and after an exception as well. The error_code overload keeps the
    // destructor from throwing; once the file has been moved away there is nothing at the path and
    // the call has no effect.
    ~Vorlaeufig() {
        std::error_code ignoriert;
        std::filesystem::remove(pfad_, ignoriert);
    }
    Vorlaeufig(const Vorlaeufig&) = delete;
    Vorlaeufig& operator=(const Vorlaeufig&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// Renames the file into place; across file systems it is copied beside the target first, so the
// target name never shows a half-written file.
void verschieben(const std::filesystem::path& von, const std::filesystem::path& nach) {
    std::error_code fehler;
    std::filesystem::rename(von, nach, fehler);
    if (!fehler) return;
    // Only a move between file systems has a fallback; any other cause, such as missing
    // permission, is thrown with both paths.
    if (fehler != std::errc::cross_device_link) throw std::filesystem::filesystem_error("Nicht umzubenennen", von, nach, fehler);
    const std::filesystem::path teil = nach.string() + ".teil";
    // The partial file lies beside the target, so the rename that follows stays within one file
    // system. Overwriting lets a ".teil" left by an interrupted copy be replaced.
    std::filesystem::copy_file(von, teil, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(teil, nach);
    std::filesystem::remove(von);
}

library::BibliothekManifest manifestFuer(const library::BibliothekStand& stand, const std::filesystem::path& paket) {
    library::BibliothekManifest manifest;
    manifest.version = stand.version;
    manifest.gebaut = basis::iso8601(stand.gebaut);
    manifest.normen = stand.normen;
    // Federal law has an empty code in the library; the manifest lists it as "bund", as the source
    // file names do.
    for (const auto& [code, anzahl] : stand.quellen) manifest.quellen[code.empty() ? "bund" : code] = anzahl;
    manifest.datei = paketName;
    // Size and checksum are taken from the compressed file, not the library, so the package must
    // be completely written before this call.
    const auto summe = library::BibliothekManifest::dateiPruefsumme(paket);
    manifest.groesse = static_cast<std::int64_t>(summe.bytes);
    manifest.sha256 = summe.hex;
    manifest.format = library::BibliothekManifest::aktuellesFormat;
    manifest.mindestApp = programmVersion();
    return manifest;
}

}  // namespace

std::string programmVersion() {
    return TESSALUMA_PROGRAMMVERSION;
}

// The options named here must be kept in step with the lists that paketAuftragLesen passes to
// optionenLesen.
std::string paketOptionen() {
    return "  --bestand ORDNER       Ordner der Quelldatenbanken normen-*.sqlite3; dort entsteht auch\n"
           "                         normen.sqlite3 (Vorgabe: ./bestand)\n"
           "  --ziel ORDNER          erhält normen.sqlite3.lzfse und bibliothek.json, nur wenn jede Prüfung\n"
           "                         in Ordnung ist; wird angelegt (Pflicht)\n"
           "  --version V            Version der Bibliothek (Vorgabe: der Bautag in UTC, jjjj.M.t)\n"
           "  --teilbestand          Stichproben von Gesetzen, die der Bestand nicht hat, entfallen\n";
}

PaketAuftrag paketAuftragLesen(const std::vector<std::string>& argumente) {
    const auto optionen = optionenLesen(argumente, {"--bestand", "--ziel", "--version"}, {"--teilbestand"});
    PaketAuftrag auftrag;
    // Without the option the default held by PaketAuftrag stays.
    if (auto it = optionen.find("--bestand"); it != optionen.end()) auftrag.bestand = it->second;
    auto ziel = optionen.find("--ziel");
    if (ziel == optionen.end()) throw Aufruffehler("--ziel fehlt");
    auftrag.ziel = ziel->second;
    // Checked now, not when all is merged, packed and checked.
    ordnerVerlangen("--ziel", auftrag.ziel);
    if (auto it = optionen.find("--version"); it != optionen.end()) {
        // An empty value is refused rather than taken as absent: value_or in paketBauen would
        // treat it as given and store an empty version.
        if (it->second.empty()) throw Aufruffehler("--version braucht einen Wert");
        auftrag.version = it->second;
    }
    auftrag.teilbestand = optionen.count("--teilbestand") > 0;
    ordnerVerlangen("--bestand", auftrag.bestand);
    std::error_code fehler;
    // With the error_code overload a path that is missing or cannot be examined simply counts as
    // no folder, so the caller gets a usage error instead of a file system exception.
    if (!std::filesystem::is_directory(auftrag.bestand, fehler)) {
        throw Aufruffehler("Ordner fehlt: " + auftrag.bestand.string());
    }
    // Nothing to merge is a wrong folder, not a failed run.
    if (ohneQuelldateien(auftrag.bestand))
        throw Aufruffehler(BuendelnFehler::keineQuelldateien(auftrag.bestand.string()).what());
    return auftrag;
}

int paketBauen(const PaketAuftrag& auftrag, std::ostream& aus) {
    // Held until the function returns, so it spans the merge, the stamping, the check and the
    // delivery.
    Bestandssperre sperre(auftrag.bestand);
    Laufmarke::pruefen(auftrag.bestand);
    const auto bibliothek = auftrag.bestand / bibliotheksName;
    // A merge that fails leaves the bestand as it was.
    const BuendelnBericht bericht = buendeln(auftrag.bestand, bibliothek);
    // Reached only when the merge has put the new library in place; a merge that throws never gets
    // here.
    sperre.arbeitBeginnt();
    aus << bericht.beschreibung() << "\n";

    // The merge leaves the version empty; an installed library without one would look older than
    // its manifest and be installed again at every launch.
    auto stand = library::BibliothekStand::laden(bibliothek);
    if (!stand) throw std::runtime_error("Der gebündelte Bestand hat keinen Stand: " + bibliothek.string());
    // Without a given version, a build on 5 March 2024 in UTC gives "2024.3.5", with no leading
    // zeros. The merge's own timestamp is used, so the version and the stored build time name the
    // same moment even if the run passes midnight.
    stand->version = auftrag.version.value_or(basis::deutschFormatiert(bericht.zeitstempel, "yyyy.M.d", true));
    stand->gebaut = bericht.zeitstempel;
    stand->schreiben(bibliothek);

    // Both temporary files are declared after the lock and are therefore removed before it is
    // released.
    const Vorlaeufig paket(auftrag.bestand, paketName);
    const Vorlaeufig manifest(auftrag.bestand, library::BibliothekManifest::dateiname);
    basis::lzfse::dateiVerpacken(bibliothek, paket.pfad());
    basis::dateiAtomarSchreiben(manifest.pfad(), manifestFuer(*stand, paket.pfad()).jsonDaten());

    const auto& proben = Bestandspruefung::stichproben();
    const auto ergebnis = Bestandspruefung::pruefe(
        bibliothek, paket.pfad(), manifest.pfad(),
        auftrag.teilbestand ? Bestandspruefung::vorhandeneStichproben(bibliothek, proben) : proben);
    befundeAusgeben(ergebnis, aus);
    // On failure the target folder is not touched and both temporary files go, but the merged and
    // stamped library stays in the source folder.
    if (!ergebnis.istInOrdnung()) {
        aus << "Nicht ausgeliefert: " << ergebnis.fehler().size() << " Befunde nicht in Ordnung\n";
        return fehlgeschlagen;
    }
    // Created only now, so a run that fails its check leaves no new, empty target folder.
    std::filesystem::create_directories(auftrag.ziel);
    // The manifest last: a reader that finds it finds the package it describes.
    verschieben(paket.pfad(), auftrag.ziel / paketName);
    verschieben(manifest.pfad(), auftrag.ziel / library::BibliothekManifest::dateiname);
    aus << "Ausgeliefert: " << (auftrag.ziel / paketName).string() << " (Version " << stand->version << ")\n";
    return fertig;
}

}  // namespace tooling
