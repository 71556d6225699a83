#pragma once
// The status lines shown above the results, taken from the law of the first entry: its state or
// repeal note, whether the norm's wording says it lapsed, and a validity label when the law or a
// new version of it does not apply yet on the given day.

#include "panel/norm_entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace scanner {

struct Eintragsstand {
    std::optional<std::string> standZeile;     // the repeal note, else "Stand: …", else "Neufassung: …"
    bool aufgehoben = false;                   // the law is repealed
    std::optional<std::string> kennzeichnung;  // "Noch nicht in Kraft – gilt ab …", "Neue Fassung gilt ab …"
    bool weggefallen = false;                  // the first entry's wording only says that it lapsed
    bool operator==(const Eintragsstand&) const = default;
};

// Reads the law's status over a read connection of its own (never creating the file); a library
// that does not open gives no status and no label. `heute` is the day as "yyyy-MM-dd".
Eintragsstand eintragsstand(const std::filesystem::path& dbPfad, const panel::NormEntry& erster,
                            std::string_view heute);

}  // namespace scanner
