// `pflege textregeln DATEI`: applies the store step's text rules again to the stored texts.
#include "tooling/befehl.h"
#include "tooling/pflege/befehl_pflege.h"
#include "tooling/pflege/nachbesserung.h"

namespace tooling {

Pflegearbeit pflegeTextregeln() {
    return Pflegearbeit{
        .name = "textregeln",
        .zweck = "wendet die Textregeln des Speicherns erneut auf die gespeicherten Texte an",
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
                auto importer = pflegeBibliothek(aufruf);
                fehler << "Textregeln werden angewandt …\n";
                aus << "Normen neu geschrieben: " << wendeTextregelnAn(importer, fortschrittMelden(fehler)) << "\n";
                return fertig;
            },
    };
}

}  // namespace tooling
