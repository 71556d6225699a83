// `pflege aliase DATEI`: points every alias at the name under which its law is stored now.
#include "tooling/befehl.h"
#include "tooling/import/gespeicherte_gesetze.h"
#include "tooling/pflege/befehl_pflege.h"

namespace tooling {

Pflegearbeit pflegeAliase() {
    return Pflegearbeit{
        .name = "aliase",
        .zweck = "richtet jeden Alias auf den Namen aus, unter dem sein Gesetz jetzt gespeichert ist",
        .ausfuehren =
            [](const PflegeAufruf& aufruf, std::ostream& aus, std::ostream&) {
                auto importer = pflegeBibliothek(aufruf);
                aus << "Aliase umgestellt: " << richteAliasZieleAus(importer) << "\n";
                return fertig;
            },
    };
}

}  // namespace tooling
