#pragma once
// The identifiers of listed laws, in their order, so that a test compares a list in one line.

#include <string>
#include <vector>

#include "library/gesetzesverzeichnis.h"

inline std::vector<std::string> idsVon(const std::vector<library::Gesetzesverzeichnis::Gesetz>& gesetze) {
    std::vector<std::string> ids;
    for (const auto& g : gesetze) ids.push_back(g.id());
    return ids;
}
