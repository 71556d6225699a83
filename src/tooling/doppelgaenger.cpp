/*
 * Joins a group's names into one line of text; the first member alone supplies the source, and an
 * empty group gives empty text.
 */
#include "tooling/doppelgaenger.h"

namespace tooling::Bestandspruefung {

std::string gruppeBeschreiben(const std::vector<Doppelgaenger>& gruppe) {
    std::string text;
    if (!gruppe.empty()) text = (gruppe.front().quelle.empty() ? "Bund" : gruppe.front().quelle) + ": ";
    for (std::size_t i = 0; i < gruppe.size(); ++i) {
        if (i > 0) text += " = ";
        text += gruppe[i].gesetz;
    }
    return text;
}

}  // namespace tooling::Bestandspruefung
