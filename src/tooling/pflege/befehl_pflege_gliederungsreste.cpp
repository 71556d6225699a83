// `pflege gliederungsreste DATEI`: cuts the outline headings left at the ends of stored texts.
#include "library/bibliothek_stand.h"
#include "tooling/befehl.h"
#include "tooling/pflege/befehl_pflege.h"
#include "tooling/pflege/gliederungsreste_entfernen.h"

namespace tooling {

Pflegearbeit pflegeGliederungsreste() {
    return Pflegearbeit{
        .name = "gliederungsreste",
        .zweck = "schneidet Gliederungsüberschriften vom Ende gespeicherter Normtexte ab und nennt jede Norm",
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
                auto importer = pflegeBibliothek(aufruf);
                fehler << "Gliederungsreste werden gesucht …\n";
                // The list below is printed only once this call has returned with its transaction
                // committed, so a failed run names no norm as cut.
                const auto reste = entferneGliederungsreste(importer, fortschrittMelden(fehler));
                for (const auto& rest : reste) {
                    std::string entfernt = rest.entfernt;
                    // The removed lines are joined with line breaks, which would split the record.
                    // "Abschnitt 2\nVerfahren" becomes "Abschnitt 2/Verfahren", and each norm
                    // stays on one line with five tab-separated fields.
                    for (auto& zeichen : entfernt)
                        if (zeichen == '\n') zeichen = '/';
                    aus << rest.id << "\t" << library::BibliothekStand::quellenName(rest.quelle) << "\t" << rest.gesetz
                        << "\t" << rest.paragraph << "\t" << entfernt << "\n";
                }
                fehler << reste.size() << " Normen gekürzt\n";
                return fertig;
            },
    };
}

}  // namespace tooling
