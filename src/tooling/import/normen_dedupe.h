#pragma once
// Merging several parsed lists of one law into one, and storing a source run's laws.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "normtext/fussnoten.h"
#include "tooling/portal/parsed_norm.h"

namespace library {
class GesetzImporter;
}

namespace tooling {

// The norms of one parse, in the order parsed.
using Normgruppe = std::vector<ParsedNorm>;

namespace NormenDedupe {

// One norm per `paragraph`: the version of the largest group wins, of groups of equal size the
// earlier one, within a group the first. Sorted by `paragraph` with digit runs compared by value.
std::vector<ParsedNorm> normenZusammenfuehren(const std::vector<Normgruppe>& gruppen);

// Without repeated pairs, the first occurrence kept, in input order.
std::vector<std::pair<std::string, std::string>> paareEindeutig(
    const std::vector<std::pair<std::string, std::string>>& paare);
std::vector<normtext::Fussnoten::Eintrag> paareEindeutig(const std::vector<normtext::Fussnoten::Eintrag>& eintraege);
std::vector<Standangabe> paareEindeutig(const std::vector<Standangabe>& stand);

// The groups holding at least one norm with a paragraph; all groups when none has one.
std::vector<Normgruppe> ohneGanztextNebenParagraphen(const std::vector<Normgruppe>& gruppen);

// Stores every law of `gruppen` with a key and merged norms as a whole (replacing what the library
// held for it), with its side data, then reconciles the source's laws against those written
// (`entferneVerwaiste` with `heute`). Returns the norm rows stored. The first error of a store
// step or of the reconciliation is thrown; laws stored before it stay stored.
std::int64_t schreibe(const std::map<std::string, std::vector<Normgruppe>>& gruppen, const std::string& quelle,
                      library::GesetzImporter& importer, const std::map<std::string, std::vector<Standangabe>>& stand,
                      const std::map<std::string, std::vector<normtext::Fussnoten::Eintrag>>& fussnoten,
                      const std::map<std::string, std::vector<ParsedGliederung>>& gliederung,
                      const std::map<std::string, std::vector<std::string>>& vorspann,
                      const std::set<std::string>& ausserKraft, const std::string& heute);

// "a" before "b" when digit runs compare by their value and other characters by code point.
bool paragraphVor(const std::string& a, const std::string& b);

}  // namespace NormenDedupe

}  // namespace tooling
