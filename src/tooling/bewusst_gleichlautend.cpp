/*
 * Holds a fixed list of laws, each as a key of source and name, once as written and once folded.
 * Both sets are built on first use and then shared by reference.
 */
#include "tooling/bewusst_gleichlautend.h"

#include "library/falten.h"

namespace tooling::Bestandspruefung {
namespace {

// The separator keeps the two parts apart: without it "ab" + "c" and "a" + "bc" would give the
// same key.
std::string schluessel(const std::string& quelle, const std::string& gesetz) {
    return quelle + '\x01' + gesetz;
}

}  // namespace

// The entries are single names, so the set does not record which of them belong together.
const std::set<std::string>& bewusstGleichlautend() {
    static const std::set<std::string> schluesselmenge{
        schluessel("lbe", "GRAEFESTRERHV BE"),
        schluessel("lbe", "LUISENSTERHV BE"),
        schluessel("lsn", "GRUNDSCHUTZVERORDNUNG SACHSEN FÜR FFH-GEBIETE"),
        schluessel("lsn", "GRUNDSCHUTZVERORDNUNG SACHSEN FÜR VOGELSCHUTZGEBIETE"),
        schluessel("", "WZG§4NATOBEK"),
        schluessel("", "WZG§4NLDBEK 1975"),
        schluessel("", "Münz1PfBek 1948"),
        schluessel("", "Münz1PfBek BW"),
        schluessel("lth", "ZusArbHEStVtrG TH"),
        schluessel("lth", "ZweckVKomZHEStVtrG TH"),
        schluessel("lth", "BedErnAnO TH"),
        schluessel("lth", "ErnEntlBedLAno TH"),
        schluessel("lsh", "RSiedlAbwV SH"),
        schluessel("lsh", "ReichSiedlAbwV SH"),
    };
    return schluesselmenge;
}

const std::set<std::string>& bewusstGleichlautendGefaltet() {
    static const std::set<std::string> gefaltet = [] {
        std::set<std::string> out;
        // Folding runs over the whole key, source and separator included, so a lookup must fold
        // its key the same way.
        for (const auto& s : bewusstGleichlautend()) out.insert(library::falten(s));
        return out;
    }();
    return gefaltet;
}

}  // namespace tooling::Bestandspruefung
