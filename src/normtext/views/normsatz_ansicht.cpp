#include "normtext/views/normsatz_ansicht.h"

#include "normtext/views/textfeld.h"

namespace normtext::views {

namespace {

template <class... F>
struct Besucher : F... {
    using F::operator()...;
};
// clang 14 does not deduce aggregate template arguments by itself.
template <class... F>
Besucher(F...) -> Besucher<F...>;

}  // namespace

NormsatzAnsicht::NormsatzAnsicht(QWidget* eltern) : Stapel(Stapellayout{8, 0}, eltern) {}

NormsatzAnsicht::NormsatzAnsicht(const StilText& satz, QWidget* eltern) : NormsatzAnsicht(eltern) {
    setSatz(satz);
}

void NormsatzAnsicht::setSatz(const StilText& satz) {
    satz_ = satz;
    leeren();

    for (auto& stueck : Normsatz::stuecke(satz_)) {
        std::visit(Besucher{
                       [&](Normsatz::Fliesstext& f) { hinzufuegen(new TextFeld(std::move(f.text))); },
                       [&](Normsatz::Gegliedert& g) { hinzufuegen(new Gliederungssatz(g.zeilen)); },
                       [&](Normsatz::Tabelle& t) { hinzufuegen(new Tabellenraster(t.zeilen)); },
                       [&](Normsatz::Schlusszeichnung& s) { hinzufuegen(schlusszeichnungssatz(s.zeilen)); },
                   },
                   stueck);
    }
    for (auto* feld : findChildren<TextFeld*>())
        connect(feld, &TextFeld::linkAngeklickt, this, &NormsatzAnsicht::linkAngeklickt);
    neuAnordnen();
    updateGeometry();
}

}  // namespace normtext::views
