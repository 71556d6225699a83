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
    felderEinstellen();
}

void NormsatzAnsicht::setMarkierbar(bool markierbar) {
    markierbar_ = markierbar;
    felderEinstellen();
}

void NormsatzAnsicht::setZeilenabstand(double abstand) {
    zeilenabstand_ = abstand;
    felderEinstellen();
}

void NormsatzAnsicht::felderEinstellen() {
    // The fields of the previous wording are only deleted later; they are no longer among the children.
    for (auto* feld : findChildren<TextFeld*>()) {
        feld->setMarkierbar(markierbar_);
        feld->setZeilenabstand(zeilenabstand_);
    }
    // A view not yet given its place is still at Qt's first size: placing the fields there would
    // lay out the whole wording at a width it never has. The resize that is still to come places them.
    if (!testAttribute(Qt::WA_PendingResizeEvent)) neuAnordnen();
    updateGeometry();
}

}  // namespace normtext::views
