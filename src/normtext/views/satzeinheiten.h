#pragma once
// A wording's pieces in the units its view builds one after the other. A wording of ordinary
// length has one unit per piece. A long one has its prose, enumerations and tables cut into runs
// of lines or rows, so that its first screen can be set without setting all of it: each unit knows
// the space above it and how many bytes of text it holds, which stand in for its height until it
// is set.

#include <cstddef>
#include <vector>

#include "normtext/normsatz.h"

namespace normtext::views {

struct Satzeinheit {
    std::size_t stueck = 0;
    // Its lines or rows [von, bis) of the piece (prose counts lines between line feeds; a
    // signature block is one).
    std::size_t von = 0;
    std::size_t bis = 1;
    double abstandDavor = 0;
    // A table's later rows: the divider that stands between rows comes first.
    bool trennerDavor = false;
    // Prose after a line feed: the space between its lines stands above it.
    bool zeilenfortsetzung = false;
    std::size_t bytes = 0;
    // One of several units of its piece.
    bool geschnitten = false;
    bool operator==(const Satzeinheit&) const = default;
};

struct Einheitenschnitt {
    // Wording of more bytes than this is cut.
    std::size_t schwelle = 20000;
    std::size_t zeilenJeEinheit = 40;
    double stueckabstand = 8;
};

// Lines [von, bis) of prose, without the line feeds around them.
StilText zeilen(const StilText& text, std::size_t von, std::size_t bis);

std::vector<Satzeinheit> satzeinheiten(const std::vector<Normsatz::Stueck>& stuecke, const Einheitenschnitt& schnitt = {});

}  // namespace normtext::views
