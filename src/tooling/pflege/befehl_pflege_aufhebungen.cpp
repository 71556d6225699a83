// `pflege aufhebungen DATEI --quelle CODE`: removes the source's laws that are no longer in force.
#include "basis/datum.h"
#include "tooling/befehl.h"
#include "tooling/pflege/aufhebungen.h"
#include "tooling/pflege/befehl_pflege.h"
#include "tooling/pruefung/selbstbefristung_tabellen.h"

namespace tooling {

Pflegearbeit pflegeAufhebungen() {
    return Pflegearbeit{
        .name = "aufhebungen",
        .zweck = "entfernt die Gesetze der Quelle, die nicht mehr gelten, und nennt sie",
        .optionen = "      --quelle CODE           Quelle wie bei --quellen, bund für das Bundesrecht (Pflicht)\n",
        .mitWert = {"--quelle"},
        .pruefen = [](const PflegeAufruf& aufruf) { pflegeQuelle(aufruf); },
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
                const std::string quelle = pflegeQuelle(aufruf);
                auto importer = pflegeBibliothek(aufruf);
                // The end dates that the self-expiry finding passes over are not examined here
                // either, so that what the check reports as expired is what this job removes.
                const auto geprueft = [](const std::string& q, const std::string& gesetz) {
                    return !Bestandspruefung::istWortlautAusnahme(q, gesetz);
                };
                const auto entfernt = entferneSelbstBefristete(importer, quelle, basis::heuteIso(), geprueft);
                for (const auto& gesetz : entfernt) aus << gesetz << "\n";
                fehler << entfernt.size() << " Gesetze entfernt\n";
                return fertig;
            },
    };
}

}  // namespace tooling
