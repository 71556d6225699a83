// `pflege satznummern DATEI`: brings the stored sentence numbers in line with the numbering.
#include "library/bibliothek_stand.h"
#include "tooling/befehl.h"
#include "tooling/pflege/befehl_pflege.h"
#include "tooling/satznummern/satznummern_anwenden.h"

namespace tooling {

Pflegearbeit pflegeSatznummern() {
    return Pflegearbeit{
        .name = "satznummern",
        .zweck = "nummeriert die Sätze aller Normen neu und gleicht Texte und Belege an",
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
                auto importer = pflegeBibliothek(aufruf);
                fehler << "Satznummern werden abgeglichen …\n";
                // All the changes happen in this one call, and the report is printed from its
                // result. An exception therefore leaves `aus` without any figures.
                const SatznummernBericht bericht = wendeSatznummernAn(importer);
                aus << "Normen neu geschrieben: " << bericht.normen() << "\n";
                // The breakdown is indented below the total, one line for each source in the
                // report; the empty source code is turned into a readable name by `quellenName`.
                for (const auto& [quelle, anzahl] : bericht.normenJeQuelle)
                    aus << "  " << library::BibliothekStand::quellenName(quelle) << ": " << anzahl << "\n";
                aus << "Absätze nummeriert: " << bericht.absaetze << "\n"
                    << "Satznummern: " << bericht.nummern << "\n"
                    << "Verwaiste Belegzeilen gelöscht: " << bericht.verwaisteZeilen << "\n"
                    << "Normen mit geschriebenem Beleg: " << bericht.belegt << "\n";
                // Reached even when no norm had to be rewritten: finding nothing to do counts as
                // success, and failures leave as exceptions.
                return fertig;
            },
    };
}

}  // namespace tooling
