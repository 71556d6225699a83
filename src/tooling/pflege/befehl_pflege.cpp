// The subcommand `pflege`: picks the maintenance job and checks what all jobs share.
#include "tooling/pflege/befehl_pflege.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "library/rechtskreis.h"
#include "tooling/befehl.h"
#include "tooling/bestandssperre.h"
#include "tooling/optionen.h"

namespace tooling {
namespace {

const std::vector<Pflegearbeit>& arbeiten() {
    // Built on the first call and kept until the process ends, so the iterator that `befehlPflege`
    // finds in it stays valid while the job runs. The order here is also the order of the jobs in
    // the help.
    static const std::vector<Pflegearbeit> alle{
        pflegeSatznummern(), pflegeTextregeln(), pflegeGliederungsreste(), pflegeAliase(), pflegeAufhebungen(),
        pflegeDoppelnamen(), pflegeNamen(),
    };
    return alle;
}

std::string optionenText() {
    std::string text =
        "  ARBEIT DATEI [OPTIONEN]  eine Pflegearbeit über eine Quelldatenbank oder die gebündelte\n"
        "                         Bibliothek; jede Arbeit ist eine Transaktion, ein Fehler lässt die\n"
        "                         Datei unverändert\n";
    for (const auto& arbeit : arbeiten()) {
        text += "  " + arbeit.name + " DATEI\n      " + arbeit.zweck + "\n";
        text += arbeit.optionen;
    }
    return text;
}

}  // namespace

library::GesetzImporter pflegeBibliothek(const PflegeAufruf& aufruf) {
    return library::GesetzImporter(aufruf.datei, library::GesetzImporter::Oeffnen::nurVorhanden);
}

// The returned function carries its own time stamp, so each job is throttled separately, but it
// holds `fehler` by reference and must not outlive that stream.
Fortschritt fortschrittMelden(std::ostream& fehler) {
    auto letzte = std::chrono::steady_clock::now();
    return [&fehler, letzte](std::size_t erledigt, std::size_t gesamt) mutable {
        const auto jetzt = std::chrono::steady_clock::now();
        // The clock starts when the function is made, so a job that ends within 2 s reports
        // nothing. Calls in between are dropped, not saved up, and the final count may never
        // appear.
        if (jetzt - letzte < std::chrono::seconds(2)) return;
        letzte = jetzt;
        fehler << "… " << erledigt << " von " << gesamt << "\n";
    };
}

std::string pflegeQuelle(const PflegeAufruf& aufruf) {
    const auto wert = aufruf.optionen.find("--quelle");
    if (wert == aufruf.optionen.end()) throw Aufruffehler("--quelle fehlt");
    if (wert->second == "bund") return "";
    const auto rechtskreis = library::Rechtskreis::ausCode(wert->second);
    // The empty value is refused whatever `ausCode` makes of it: "" is what this function returns
    // for federal law, and a caller has to ask for that as bund.
    if (wert->second.empty() || !rechtskreis)
        throw Aufruffehler("Unbekannte Quelle \"" + wert->second + "\"; bund steht für das Bundesrecht");
    return wert->second;
}

Befehl befehlPflege() {
    return Befehl{
        .name = "pflege",
        .zweck = "Pflegearbeiten über eine gespeicherte Bibliothek",
        .optionen = optionenText(),
        .ausfuehren =
            [](const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
                if (argumente.empty()) throw Aufruffehler("Welche Pflegearbeit?");
                const auto& alle = arbeiten();
                const auto arbeit = std::find_if(alle.begin(), alle.end(),
                                                 [&](const Pflegearbeit& a) { return a.name == argumente[0]; });
                if (arbeit == alle.end()) throw Aufruffehler("Unbekannte Pflegearbeit: " + argumente[0]);
                // DATEI has to follow the job name directly. `pflege namen --quelle bund` ends
                // here instead of taking "--quelle" for a file name.
                if (argumente.size() < 2 || argumente[1].starts_with("--"))
                    throw Aufruffehler("pflege " + arbeit->name + ": DATEI fehlt");
                PflegeAufruf aufruf{argumente[1], {}};
                dateiVerlangen(aufruf.datei, "Keine Bibliotheksdatei");
                // Starting at the third argument is valid because the check above guarantees at
                // least two; with exactly two, the option list is empty.
                aufruf.optionen = optionenLesen(std::vector<std::string>(argumente.begin() + 2, argumente.end()),
                                                arbeit->mitWert, arbeit->schalter);
                // Jobs without a check leave `pruefen` empty, and calling an empty `std::function`
                // would throw.
                if (arbeit->pruefen) arbeit->pruefen(aufruf);
                // The file's folder is the bestand it belongs to: no other run works on it meanwhile.
                Bestandssperre sperre(std::filesystem::absolute(aufruf.datei).parent_path());
                beschreibbarPruefen(aufruf.datei);
                sperre.arbeitBeginnt();
                // `sperre` is a local of this lambda, so it is destroyed only after the job has
                // returned or thrown.
                return arbeit->ausfuehren(aufruf, aus, fehler);
            },
    };
}

}  // namespace tooling
