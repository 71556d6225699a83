// The subcommand `bauen`: builds the per-source databases from the portal's documents.
#include "library/bibliothek_stand.h"
#include "tooling/bauen_auftrag.h"
#include "tooling/befehl.h"
#include "tooling/laufbilanz.h"

namespace tooling {

Befehl befehlBauen() {
    // Designated initialisers must come in the order in which `Befehl` declares its members, so a
    // reordered struct needs the same order here.
    return Befehl{
        .name = "bauen",
        .zweck = "liest die Dokumente der Quellen in ihre Quelldatenbanken im Bestand ein",
        .optionen = bauenOptionen(),
        .ausfuehren =
            [](const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
                // A wrong call ends here, before anything is counted: `Aufruffehler` passes
                // through the lambda to the driver.
                const BauenAuftrag auftrag = bauenAuftragLesen(argumente);
                Laufbilanz bilanz;
                for (const auto& quelle : auftrag.quellen) {
                    fehler << "Der Import der Bundesdokumente ist noch nicht verfügbar.\n";
                    bilanz.quelle(quelle, library::BibliothekStand::quellenName(""), 0);
                }
                for (const auto& zeile : bilanz.schluss()) aus << zeile << "\n";
                // `bilanz` is asked only after each source has been entered, and the unscoped
                // enumerators convert to the `int` result.
                return bilanz.packbar() ? fertig : fehlgeschlagen;
            },
    };
}

}  // namespace tooling
