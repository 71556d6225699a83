// `pflege namen DATEI --quelle CODE --erhebung NAMENSDATEI`: the stored names that the source's
// documents no longer use.
#include "tooling/befehl.h"
#include "tooling/optionen.h"
#include "tooling/pflege/befehl_pflege.h"
#include "tooling/pflege/namenspflege.h"

namespace tooling {

Pflegearbeit pflegeNamen() {
    return Pflegearbeit{
        .name = "namen",
        .zweck = "nennt die gespeicherten Namen, die die Dokumente der Namensdatei nicht mehr führen",
        .optionen =
            "      --quelle CODE           Quelle wie bei --quellen, bund für das Bundesrecht (Pflicht)\n"
            "      --erhebung DATEI        die Namensdatei, etwa bestand/namen-bund.json (Pflicht)\n",
        .mitWert = {"--quelle", "--erhebung"},
        .pruefen =
            [](const PflegeAufruf& aufruf) {
                // Called only for its exceptions; the code it returns is dropped here and worked
                // out again when the job runs.
                pflegeQuelle(aufruf);
                const auto erhebung = aufruf.optionen.find("--erhebung");
                if (erhebung == aufruf.optionen.end()) throw Aufruffehler("--erhebung fehlt");
                // The names file is checked along with the options, before the lock is taken, so a
                // mistyped path is reported without touching the bestand.
                dateiVerlangen(erhebung->second);
            },
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
                const std::string quelle = pflegeQuelle(aufruf);
                // `at` finds its key because `pruefen` has already rejected a call without
                // --erhebung.
                const auto dokumente = Namenspflege::ladeErhebung(aufruf.optionen.at("--erhebung"));
                // The comparison takes the documents' names on one side and the names stored for
                // this one source on the other. The job only lists the outcome.
                const auto veraltet = Namenspflege::veraltete(dokumente, Namenspflege::bestand(aufruf.datei, quelle));
                for (const auto& name : veraltet) {
                    aus << name.name << "\t" << name.kennung << "\t";
                    // Several official names share one field, separated by commas. With none, the
                    // field stays empty and the line keeps its four columns.
                    for (std::size_t i = 0; i < name.amtlich.size(); ++i) aus << (i ? ", " : "") << name.amtlich[i];
                    aus << "\t" << name.normen << "\n";
                }
                fehler << veraltet.size() << " veraltete Namen\n";
                return fertig;
            },
    };
}

}  // namespace tooling
