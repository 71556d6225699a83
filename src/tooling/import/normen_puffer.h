#pragma once
// The norms of a source run, collected per law until they are stored, with what was already
// written for each law.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tooling/import/normen_dedupe.h"

namespace tooling {

struct NormenPuffer {
    std::map<std::string, std::vector<Normgruppe>> gruppen;
    std::set<std::string> schonGeschrieben;
    std::map<std::string, std::set<std::string>> geschriebeneParagraphen;

    // Adds one group to the law; an empty group or an empty key changes nothing.
    void aufnehmen(Normgruppe gruppe, const std::string& kuerzel);
    // All buffered norms.
    std::int64_t offen() const;
    // The law with the most buffered norms when it holds more than `ueber`; it stays buffered.
    std::optional<std::pair<std::string, std::vector<Normgruppe>>> groesster(std::int64_t ueber) const;
    // Takes the law's groups out of the buffer (none when it has no entry).
    std::vector<Normgruppe> nimm(const std::string& kuerzel);
    // Every law with groups, by key in code point order.
    std::vector<std::pair<std::string, std::vector<Normgruppe>>> rest() const;
    bool stehtSchon(const std::string& kuerzel) const { return schonGeschrieben.contains(kuerzel); }
    void merkeGeschrieben(const std::string& kuerzel, const std::vector<Normgruppe>& geschrieben);
    // The groups without the paragraphs already written for the law; a group may come back empty.
    std::vector<Normgruppe> ohneGeschriebene(const std::string& kuerzel, const std::vector<Normgruppe>& neu) const;
};

}  // namespace tooling
