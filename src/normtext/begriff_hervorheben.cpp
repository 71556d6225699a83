#include "normtext/begriff_hervorheben.h"

#include "basis/leerraum.h"
#include "basis/regex.h"
#include "basis/text.h"
#include "normtext/farbrollen.h"
#include "normtext/zeichenliste.h"

namespace normtext {
namespace {

Stil markiert() {
    Stil s;
    s.hintergrund = Farbe{std::string(Farbrolle::akzent), 0.18};
    s.vordergrund = Farbe{std::string(Farbrolle::akzentTief), 1.0};
    return s;
}

}  // namespace

StilText begriffHervorheben(std::string_view stueck, std::string_view begriff) {
    std::string_view term = basis::blanksTrimmen(begriff);
    if (basis::zeichenAnzahl(term) < 2) return StilText(std::string(stueck));

    // The term is a literal: escaped, it can change nothing about what the pattern matches.
    const basis::Regex suche(basis::Regex::maskieren(term), basis::Regex::ohneGrossKlein);
    const basis::Positionen pos(stueck);
    const Stil marke = markiert();
    StilText out;
    std::size_t bisher = 0;  // characters already appended
    for (const auto& treffer : suche.alle(stueck)) {
        // A match that begins or ends inside a character marks that whole character.
        auto [von, bis] = umschliessendeZeichen(pos, treffer.bereich().von, treffer.bereich().bis);
        if (von < bisher) von = bisher;
        if (von >= bis) continue;
        out.anhaengen(pos.teil(bisher, von));
        out.anhaengen(pos.teil(von, bis), marke);
        bisher = bis;
    }
    out.anhaengen(pos.teil(bisher, pos.zeichenAnzahl()));
    return out;
}

}  // namespace normtext
