/*
 * Holds the accepted cases of equal wording against which the duplicate check compares its groups.
 * The keys are written once in their stored spelling, and a folded copy for the lookup is derived
 * from them. Both sets are built on first use and live until the program ends, so the returned
 * references stay valid.
 */
#include "tooling/pruefung/bewusst_gleichlautend.h"

#include "library/falten.h"
#include "tooling/pruefung/quellschluessel.h"

namespace tooling::Bestandspruefung {

const std::set<std::string>& bewusstGleichlautend() {
    // The lines stand in pairs, and a new case needs both of its laws here, because a group passes
    // only if each member is found. The empty source code is federal law.
    static const std::set<std::string> schluesselmenge{
        quellschluessel("lbe", "GRAEFESTRERHV BE"),
        quellschluessel("lbe", "LUISENSTERHV BE"),
        quellschluessel("lsn", "GRUNDSCHUTZVERORDNUNG SACHSEN FÜR FFH-GEBIETE"),
        quellschluessel("lsn", "GRUNDSCHUTZVERORDNUNG SACHSEN FÜR VOGELSCHUTZGEBIETE"),
        quellschluessel("", "WZG§4NATOBEK"),
        quellschluessel("", "WZG§4NLDBEK 1975"),
        quellschluessel("", "Münz1PfBek 1948"),
        quellschluessel("", "Münz1PfBek BW"),
        quellschluessel("lth", "ZusArbHEStVtrG TH"),
        quellschluessel("lth", "ZweckVKomZHEStVtrG TH"),
        quellschluessel("lth", "BedErnAnO TH"),
        quellschluessel("lth", "ErnEntlBedLAno TH"),
        quellschluessel("lsh", "RSiedlAbwV SH"),
        quellschluessel("lsh", "ReichSiedlAbwV SH"),
    };
    return schluesselmenge;
}

const std::set<std::string>& bewusstGleichlautendGefaltet() {
    static const std::set<std::string> gefaltet = [] {
        std::set<std::string> out;
        // Folds the complete key, source code included; a lookup must fold its own key the same
        // way.
        for (const auto& s : bewusstGleichlautend()) out.insert(library::falten(s));
        return out;
    }();
    return gefaltet;
}

}  // namespace tooling::Bestandspruefung
