#pragma once
// What the portal reader makes of one law document: its norms and its outline, in document order,
// and the status lines of the law.

#include <cstdint>
#include <string>

namespace tooling {

struct ParsedNorm {
    std::string gesetzLang;
    // The norm's key within the law ("5", "12a", "1 § 5", "Anlage 2", "Eingangsformel").
    std::string paragraph;
    std::string titel;
    // Lines separated by "\n", table cells by TAB, no line break at the end.
    std::string inhalt;
    bool operator==(const ParsedNorm&) const = default;
};

struct ParsedGliederung {
    // "gruppe" for a structural unit, "norm" for a norm.
    std::string art;
    // A group's level, 1 or more; 0 for a norm.
    std::int64_t stufe = 0;
    std::string kennzahl;
    std::string bez;
    std::string titel;
    // The display designation of a norm ("§ 5", "Art. 3"); empty for a group.
    std::string bezeichnung;
    std::string paragraph;
    bool operator==(const ParsedGliederung&) const = default;
};

// One status line of a law: ("Ausfertigung", "18.08.1896"), ("Fundstelle", "RGBl 1896, 195"),
// ("Stand", "Zuletzt geändert durch …").
struct Standangabe {
    std::string typ;
    std::string kommentar;
    bool operator==(const Standangabe&) const = default;
};

}  // namespace tooling
