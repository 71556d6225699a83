#pragma once
// One node of a law's outline tree in the law browser's sidebar: a group with the nodes below
// it, or a norm. Nodes are shared, so that the rows on show and the tree are the same objects.

#include <memory>
#include <string>
#include <vector>

#include "library/gesetzesverzeichnis.h"

namespace browser {

struct Zweig {
    library::Gesetzesverzeichnis::Eintrag eintrag;
    std::vector<std::shared_ptr<Zweig>> kinder;  // in outline order; empty for norms
    std::string spanne;                          // "§§ 1–10" for the norms below a group, else empty

    // The row id: the entry's place in the outline.
    long long id() const { return eintrag.reihenfolge; }
    bool istGruppe() const { return eintrag.istGruppe(); }
};

using ZweigZeiger = std::shared_ptr<Zweig>;

}  // namespace browser
