#pragma once
// One hit of the law browser's citation field: a norm of one law of one source, with what its row
// in the hit list shows.

#include <optional>
#include <string>

namespace browser {

struct Fundstelle {
    std::string gesetz;  // the abbreviation as the library stores it
    std::string quelle;  // source code, empty for federal law
    std::string gesetzLang;
    std::string paragraph;    // as typed or cited ("823", "12a")
    std::string bezeichnung;  // "§ 823", "Art. 3"
    std::string titel;
    bool istOffen = false;  // the hit belongs to the law open in the browser
    std::optional<std::string> stand;

    std::string id() const { return quelle + "|" + gesetz + "|" + paragraph; }
    // "· Bundesrecht", "· Bayern · Stand: …": the second line of the hit's row.
    std::string unterzeile() const;

    bool operator==(const Fundstelle&) const = default;
};

}  // namespace browser
