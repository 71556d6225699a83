/*
 * Turns the arguments of `bauen` into a checked `BauenAuftrag` and supplies the help text for the
 * same options. `bauenAuftragLesen` splits the arguments into a map, then takes the options one by
 * one, so the first fault found is the one reported. Options that are left out keep the defaults
 * of the struct, except the number of threads, which comes from `kerne`.
 */
#include "tooling/import/bauen_auftrag.h"

#include <algorithm>
#include <thread>

#include "tooling/befehl.h"
#include "tooling/optionen.h"

namespace tooling {
namespace {

// The sources that have a reader in this system.
constexpr const char* bund = "bund";

std::size_t kerne() {
    // `hardware_concurrency` may return 0 when the number is unknown; the run still gets one
    // worker.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> quellenLesen(const std::string& liste) {
    std::vector<std::string> quellen;
    std::size_t anfang = 0;
    // With `<=` the empty piece after a trailing comma is read too: for "bund," the second round
    // starts at 5, the length, finds "" and refuses it. An empty list is refused the same way, so
    // the result has at least one source.
    while (anfang <= liste.size()) {
        const auto komma = std::min(liste.find(',', anfang), liste.size());
        const std::string code = liste.substr(anfang, komma - anfang);
        if (code != bund)
            throw Aufruffehler("Für die Quelle \"" + code + "\" gibt es keinen Leser; bekannt ist nur bund");
        // A repeated source is dropped: "bund,bund" gives one entry.
        if (std::find(quellen.begin(), quellen.end(), code) == quellen.end()) quellen.push_back(code);
        anfang = komma + 1;
    }
    return quellen;
}

}  // namespace

// The defaults for the folder and the portal address are written out here and set again in
// `BauenAuftrag`; a change to one must be made in both.
std::string bauenOptionen() {
    return "  --quellen LISTE        Quellen, durch Komma getrennt; bekannt ist nur bund (Pflicht)\n"
           "  --xml ORDNER           die XML-Dokumente des Bundesportals, auch in Unterordnern (Pflicht)\n"
           "  --bestand ORDNER       Ordner der Quelldatenbank normen-bund.sqlite3 (Vorgabe: ./bestand)\n"
           "  --herkunft-basis URL   https-Adresse mit \"/\" am Ende: ein Dokument im Unterordner S stammt aus\n"
           "                         URL + S + \"/xml.zip\" (Vorgabe: keine; Dokumente ohne Herkunft bekommen\n"
           "                         keine Anlagen)\n"
           "  --portal-url URL       Basisadresse des Portals, mit \"/\" am Ende\n"
           "                         (Vorgabe: https://www.gesetze-im-internet.de/)\n"
           "  --threads N            Leser, die den Dokumenten vorauslesen (Vorgabe: Anzahl der Kerne, hier " +
           std::to_string(kerne()) + ")\n" +
           "  --ausfuehrlich         nennt jedes übersprungene Dokument, sobald es an der Reihe ist (Vorgabe: eine\n"
           "                         Zeile je Grund am Ende; die Dokumente stehen in BESTAND/" +
           uebersprungenListe + ")\n";
}

BauenAuftrag bauenAuftragLesen(const std::vector<std::string>& argumente) {
    // The first list holds the options that take a value, the second the plain switches. A new
    // option belongs here and in `bauenOptionen`.
    const auto optionen =
        optionenLesen(argumente, {"--quellen", "--xml", "--bestand", "--herkunft-basis", "--portal-url", "--threads"},
                      {"--ausfuehrlich"});
    BauenAuftrag auftrag;
    // Returns null for an option that was not given. The pointer leads into `optionen`, so the
    // values are copied into the order.
    const auto wert = [&](const char* name) -> const std::string* {
        const auto it = optionen.find(name);
        return it == optionen.end() ? nullptr : &it->second;
    };
    if (!wert("--quellen")) throw Aufruffehler("--quellen fehlt");
    auftrag.quellen = quellenLesen(*wert("--quellen"));
    if (!wert("--xml")) throw Aufruffehler("--xml fehlt");
    auftrag.xml = *wert("--xml");
    std::error_code fehler;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined is also reported as a wrong call.
    if (!std::filesystem::is_directory(auftrag.xml, fehler))
        throw Aufruffehler("Ordner fehlt: " + auftrag.xml.string());
    if (const auto* bestand = wert("--bestand")) auftrag.bestand = *bestand;
    // Checked outside the `if`, so the default folder goes through the same test.
    ordnerVerlangen("--bestand", auftrag.bestand);
    if (const auto* basis = wert("--herkunft-basis")) {
        basisAdressePruefen("--herkunft-basis", *basis);
        auftrag.herkunftBasis = *basis;
    }
    if (const auto* portal = wert("--portal-url")) {
        basisAdressePruefen("--portal-url", *portal);
        auftrag.portalUrl = *portal;
    }
    auftrag.threads =
        wert("--threads") ? static_cast<std::size_t>(positiveZahl("--threads", *wert("--threads"))) : kerne();
    auftrag.ausfuehrlich = optionen.contains("--ausfuehrlich");
    return auftrag;
}

}  // namespace tooling
