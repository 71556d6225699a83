#pragma once
// The documented exceptions and evidence that the self-expiry finding and the repeal check work
// with. Keys are source code + U+0001 + law (the code empty for federal law); the values are the
// reasons and the evidence, kept as documentation that no check reads.

#include <map>
#include <string>
#include <string_view>

namespace tooling::Bestandspruefung {

// The Saarland's law portal, named in the evidence of a law that vanished from it.
inline constexpr std::string_view saarlandPortal = "recht.saarland.de";

// Laws whose wording or status formula names an expiry that does not end the law itself.
const std::map<std::string, std::string>& wortlautAusnahmen();
// Laws whose repeal note does not repeal them as a whole.
const std::map<std::string, std::string>& geltenTrotzAufhebungsvermerk();
// Laws whose repeal is documented outside their own text and status lines (compared unfolded).
const std::map<std::string, std::string>& aufgehobenLautBeleg();
// Laws whose own wording names an end that has passed, checked by hand.
const std::map<std::string, std::string>& belegteSelbstbefristungen();

// Lookups of the key with the whole key folded.
bool istWortlautAusnahme(const std::string& quelle, const std::string& gesetz);
bool giltTrotzAufhebungsvermerk(const std::string& quelle, const std::string& gesetz);
bool geprueftAbgelaufen(const std::string& quelle, const std::string& gesetz);

}  // namespace tooling::Bestandspruefung
