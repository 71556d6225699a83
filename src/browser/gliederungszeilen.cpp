/*
 * Flattens the outline tree into rows in pre-order, by one of two recursive walks: one enters only
 * expanded groups, the other visits every node and keeps the matches with all below them.
 * sichtbareZeilen prepares the typed filter and chooses the walk. The rows are the tree's own
 * nodes, not copies.
 */
#include "browser/gliederungszeilen.h"

#include <string>

#include "basis/leerraum.h"
#include "basis/text.h"

namespace browser {
namespace {

void aufgeklappteSammeln(const std::vector<ZweigZeiger>& zweige, const std::set<long long>& aufgeklappt,
                         std::vector<ZweigZeiger>& zeilen) {
    for (const auto& z : zweige) {
        zeilen.push_back(z);
        // An expanded group below a collapsed one is not reached, though its id may stay in the
        // set.
        if (!z->kinder.empty() && aufgeklappt.contains(z->id())) aufgeklappteSammeln(z->kinder, aufgeklappt, zeilen);
    }
}

// Only the field is lower-cased here, so suche must be already. An empty suche would be found in
// every field.
bool enthaelt(std::string_view feld, std::string_view suche) {
    return basis::klein(feld).find(suche) != std::string::npos;
}

bool passt(const Zweig& z, std::string_view suche) {
    const auto& e = z.eintrag;
    if (z.istGruppe()) return enthaelt(e.titel, suche) || enthaelt(e.bez, suche) || enthaelt(z.spanne, suche);
    return enthaelt(e.bezeichnung, suche) || enthaelt(e.titel, suche);
}

void gefilterteSammeln(const std::vector<ZweigZeiger>& zweige, std::string_view suche, bool elternGezeigt,
                       std::vector<ZweigZeiger>& zeilen) {
    for (const auto& z : zweige) {
        const bool gezeigt = elternGezeigt || passt(*z, suche);
        if (gezeigt) zeilen.push_back(z);
        // Goes on below a group that does not match as well, otherwise a matching norm inside it
        // would be lost.
        gefilterteSammeln(z->kinder, suche, gezeigt, zeilen);
    }
}

}  // namespace

std::vector<ZweigZeiger> aufgeklappteZeilen(const std::vector<ZweigZeiger>& baum,
                                            const std::set<long long>& aufgeklappt) {
    std::vector<ZweigZeiger> zeilen;
    aufgeklappteSammeln(baum, aufgeklappt, zeilen);
    return zeilen;
}

std::vector<ZweigZeiger> gefilterteZeilen(const std::vector<ZweigZeiger>& baum, std::string_view suche) {
    std::vector<ZweigZeiger> zeilen;
    gefilterteSammeln(baum, suche, false, zeilen);
    return zeilen;
}

std::vector<ZweigZeiger> sichtbareZeilen(const std::vector<ZweigZeiger>& baum, std::string_view filter,
                                         const std::set<long long>& aufgeklappt) {
    // Holds the prepared text while the walk looks at it through a view.
    const std::string suche = basis::klein(basis::blanksTrimmen(filter));
    if (suche.empty()) return aufgeklappteZeilen(baum, aufgeklappt);
    return gefilterteZeilen(baum, suche);
}

}  // namespace browser
