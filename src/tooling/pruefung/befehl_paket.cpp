// The subcommand `paket`: merges, packs, checks and ships the library.
#include "tooling/befehl.h"
#include "tooling/pruefung/paket.h"

namespace tooling {

Befehl befehlPaket() {
    return Befehl{
        .name = "paket",
        .zweck = "bündelt die Quelldatenbanken, packt und prüft die Bibliothek und liefert sie mit ihrem Manifest aus",
        .optionen = paketOptionen(),
        .ausfuehren = [](const std::vector<std::string>& argumente, std::ostream& aus,
                         std::ostream&) { return paketBauen(paketAuftragLesen(argumente), aus); },
    };
}

}  // namespace tooling
