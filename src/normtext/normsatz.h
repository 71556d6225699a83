#pragma once
// A norm's styled wording cut into the pieces it is typeset in: prose runs, enumerations with
// their markers, tables and a closing signature block. Every piece is a slice of the wording and
// keeps its styles. Offsets count user-perceived characters of the wording.

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "normtext/absatzgliederung.h"
#include "normtext/stiltext.h"
#include "normtext/tabellenzeilen.h"
#include "normtext/zeichenbereich.h"

namespace normtext::Normsatz {

struct Gliederungszeile {
    Absatzgliederung::Art art;
    StilText marke;  // "(1)", "2.", "b)", a dash; empty for a line without marker
    StilText rumpf;  // the rest of the line
    bool operator==(const Gliederungszeile&) const = default;
};

struct Fliesstext {
    StilText text;
    bool operator==(const Fliesstext&) const = default;
};

struct Gegliedert {
    std::vector<Gliederungszeile> zeilen;
    bool operator==(const Gegliedert&) const = default;
};

struct Tabelle {
    std::vector<std::vector<StilText>> zeilen;  // rows of cells
    bool operator==(const Tabelle&) const = default;
};

struct Schlusszeichnung {
    std::vector<StilText> zeilen;
    bool operator==(const Schlusszeichnung&) const = default;
};

using Stueck = std::variant<Fliesstext, Gegliedert, Tabelle, Schlusszeichnung>;

// Where a character offset lies in the run list: the run, and the byte inside it.
struct Stelle {
    std::size_t lauf = 0;
    std::size_t byte = 0;
};
using Offsetkarte = std::map<std::size_t, Stelle>;

// The pieces of a wording. Plain prose without markers, table or signature block is one
// `Fliesstext` holding the whole wording; empty wording has no pieces.
std::vector<Stueck> stuecke(const StilText& satz);

// The pieces for the prose and table blocks of the wording; `zeichen` are its characters.
std::vector<Stueck> zerlegen(const StilText& satz, const std::vector<std::string>& zeichen,
                             const std::vector<Tabellenzeilen::Block>& bloecke);

// The styled slice for a range whose bounds are in the map; empty when a bound is missing.
StilText ausschnitt(const StilText& satz, Zeichenbereich bereich, const Offsetkarte& karte);

}  // namespace normtext::Normsatz
