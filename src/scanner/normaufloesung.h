#pragma once
// From citations to the entries of the result panel: each cited norm is found in the library in
// every jurisdiction that has it, the versions are ordered by the user's preference (remembered
// choice, EU and Council of Europe, federal law, home Land, the rest by name), and each entry
// carries the cited paragraphs set apart and the norm's footnotes. When nothing is found, the
// outcome is the message the panel shows instead.

#include "basis/vorgaben.h"
#include "library/gesetz_importer.h"
#include "panel/norm_entry.h"
#include "scanner/gesetzkandidaten.h"
#include "scanner/zitatgruppen.h"
#include "zitat/norm_reference.h"

#include <filesystem>
#include <string>
#include <vector>

namespace scanner {

struct Nachschlageergebnis {
    std::vector<panel::NormEntry> eintraege;  // in the order of the cited norms
    std::string meldung;                      // set only when there is no entry
};

class Normaufloesung {
public:
    // Without a library (`importer` null) every lookup finds nothing. Footnotes are read over a
    // read connection of their own on `dbPfad`, never created; the user's jurisdiction preference
    // comes from `vorgaben`. The objects must outlive this one.
    Normaufloesung(library::GesetzImporter* importer, std::filesystem::path dbPfad,
                   const basis::Benutzervorgaben& vorgaben);

    // One entry per group whose norm the library has, in group order.
    std::vector<panel::NormEntry> eintraegeBauen(const std::vector<Zitatgruppe>& gruppen) const;

    // The entries of the cited norms; none found: "<first citation> ist nicht in der Datenbank.".
    Nachschlageergebnis zitateNachschlagen(const std::vector<zitat::NormReference>& zitate) const;

    // A citation whose law was guessed, tried in the laws of `rangliste` (see `kandidatenListe`);
    // none found: "§ 12 ist in keinem geladenen Gesetz vorhanden.".
    Nachschlageergebnis kandidatenNachschlagen(const zitat::NormReference& ref,
                                               const std::vector<Gesetzkandidat>& rangliste) const;

private:
    library::GesetzImporter* importer_;
    std::filesystem::path dbPfad_;
    const basis::Benutzervorgaben& vorgaben_;
};

}  // namespace scanner
