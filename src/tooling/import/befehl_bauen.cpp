// The subcommand `bauen`: builds the per-source databases from the portal's documents.
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

#include "basis/datum.h"
#include "library/bibliothek_stand.h"
#include "library/gesetz_importer.h"
#include "tooling/befehl.h"
#include "tooling/bestandssperre.h"
#include "tooling/import/bauen_auftrag.h"
#include "tooling/import/bund_import.h"
#include "tooling/import/bund_lauf.h"
#include "tooling/import/herkunft.h"
#include "tooling/import/herkunft_nachlese.h"
#include "tooling/import/laufbilanz.h"
#include "tooling/import/uebersprungene.h"
#include "tooling/import/verwaiste_gesetze.h"
#include "tooling/portal/bund_dokumente.h"
#include "tooling/portal/portal_einstellungen.h"

namespace tooling {
namespace {

// "www.gesetze-im-internet.de" of "https://www.gesetze-im-internet.de/".
std::string hostVon(const std::string& url) {
    const std::string rest = url.substr(url.find("://") + 3);
    std::string autoritaet = rest.substr(0, rest.find('/'));
    if (const auto at = autoritaet.rfind('@'); at != std::string::npos) autoritaet.erase(0, at + 1);
    return autoritaet;
}

std::int64_t zahl(SQLite::Database& db, const char* sql) {
    SQLite::Statement abfrage(db, sql);
    abfrage.executeStep();
    return abfrage.getColumn(0).getInt64();
}

// Returns the norms the run wrote; `fehlschlag` is set when a document failed.
std::int64_t bundBauen(const BauenAuftrag& auftrag, std::ostream& aus, std::ostream& fehler, bool& fehlschlag) {
    std::filesystem::create_directories(auftrag.bestand);
    library::GesetzImporter importer((auftrag.bestand / "normen-bund.sqlite3").string());
    const PortalEinstellungen portal(auftrag.portalUrl, hostVon(auftrag.portalUrl));
    const std::string heute = basis::heuteIso();
    Laufnachlese nachlese;
    const auto bericht = bundLaufen(
        importer, bundDokumenteWaehlen(auftrag.xml, auftrag.herkunftBasis),
        {.threads = auftrag.threads, .uebersprungeneNennen = auftrag.ausfuehrlich},
        mitNachlese(bundDokumentImport(portal), auftrag.xml, nachlese),
        [&](library::GesetzImporter& imp, const std::set<std::string>& geschrieben) {
            entferneVerwaiste(imp, "", geschrieben, {}, heute);
        },
        fehler);
    fehlschlag = bericht.fehlgeschlagen > 0;
    // Only now: the origins go in a transaction of their own, which the run's would refuse.
    merkeHerkunft(importer, nachlese.herkunft, "");
    Namenspflege::schreibeErhebung(nachlese.dokumente, auftrag.bestand / "namen-bund.json");
    uebersprungeneZusammenfassen(bericht.uebersprungeneDokumente, auftrag.bestand / uebersprungenListe, fehler);

    SQLite::Database& db = importer.db();
    aus << library::BibliothekStand::quellenName("") << ": " << bericht.gelesen << " Dokumente gelesen, "
        << bericht.uebersprungen << " übersprungen, " << bericht.fehlgeschlagen << " fehlgeschlagen, " << bericht.normen
        << " Normen geschrieben; im Bestand " << zahl(db, "SELECT COUNT(DISTINCT gesetz) FROM normen WHERE quelle = ''")
        << " Gesetze, " << zahl(db, "SELECT COUNT(*) FROM normen WHERE quelle = ''") << " Normen, "
        << zahl(db, "SELECT COUNT(*) FROM norm_anlage WHERE quelle = ''") << " Anlagen\n";
    return bericht.normen;
}

int bauen(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    const BauenAuftrag auftrag = bauenAuftragLesen(argumente);
    std::filesystem::create_directories(auftrag.bestand);
    Bestandssperre sperre(auftrag.bestand);
    beschreibbarPruefen(auftrag.bestand / "normen-bund.sqlite3");
    sperre.arbeitBeginnt();
    // The norms, their origins and namen-bund.json are written one after the other: until all
    // are, the mark tells paket that the bestand is half-built.
    const Laufmarke marke(auftrag.bestand, "bund");
    Laufbilanz bilanz;
    bool fehlschlag = false;
    for (const auto& quelle : auftrag.quellen) {
        // "bund" is the only source with a reader; the option reader refuses the others.
        bilanz.quelle(quelle, library::BibliothekStand::quellenName(""), bundBauen(auftrag, aus, fehler, fehlschlag));
    }
    marke.abschliessen();
    for (const auto& zeile : bilanz.schluss()) aus << zeile << "\n";
    return fehlschlag || !bilanz.packbar() ? fehlgeschlagen : fertig;
}

}  // namespace

Befehl befehlBauen() {
    return Befehl{
        .name = "bauen",
        .zweck = "liest die Dokumente der Quellen in ihre Quelldatenbanken im Bestand ein",
        .optionen = bauenOptionen(),
        .ausfuehren = bauen,
    };
}

}  // namespace tooling
