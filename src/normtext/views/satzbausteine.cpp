/*
 * Builds the widgets for enumerations, tables and signature blocks, and in the same loop records
 * in the layout what it needs to read the flat list of children. The children carry no role of
 * their own, so the order in which they are added is the contract with the layout. Changing one
 * without the other shifts texts into the wrong place.
 */
#include "normtext/views/satzbausteine.h"

#include <QPainter>

#include "basis/leerraum.h"
#include "normtext/views/textfeld.h"

namespace normtext::views {

Gliederungssatz::Gliederungssatz(const std::vector<Normsatz::Gliederungszeile>& zeilen, QWidget* eltern)
    : Gliederungssatz(zeilen, Gliederungslayout{}, eltern) {}

Gliederungssatz::Gliederungssatz(const std::vector<Normsatz::Gliederungszeile>& zeilen, Gliederungslayout vorgabe,
                                 QWidget* eltern)
    : GesetzteFlaeche(std::move(vorgabe), eltern) {
    for (const auto& zeile : zeilen) {
        layout_.arten.push_back(zeile.art);
        // Two children per line, marker before body, against one entry in `arten`: line i owns
        // children 2i and 2i + 1.
        aufnehmen(new TextFeld(zeile.marke));
        aufnehmen(new TextFeld(zeile.rumpf));
    }
}

Tabellenraster::Tabellenraster(const std::vector<std::vector<StilText>>& zeilen, QWidget* eltern)
    : Tabellenraster(zeilen, Tabellenlayout{}, eltern) {}

Tabellenraster::Tabellenraster(const std::vector<std::vector<StilText>>& zeilen, Tabellenlayout vorgabe,
                               QWidget* eltern)
    : GesetzteFlaeche(std::move(vorgabe), eltern) {
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        layout_.zellenJeZeile.push_back(zeilen[r].size());
        auto& leer = layout_.leereZellen.emplace_back();
        for (const auto& zelle : zeilen[r]) {
            // A cell that trimming leaves empty is marked, so that a cell with text to its left
            // can run on over its column.
            leer.push_back(basis::blanksTrimmen(zelle.reinerText()).empty());
            aufnehmen(new TextFeld(zelle));
        }
        // Dividers count as children: rows of 2 and 3 cells give cells 0 and 1, divider 2, cells 3
        // to 5, just as `zeilenbereiche` numbers them.
        if (r + 1 < zeilen.size()) aufnehmen(new Trennlinie);
    }
}

void Trennlinie::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // The system separator is the text colour at 0.1; the table draws it at half of that.
    QColor farbe = palette().color(QPalette::WindowText);
    // Replaces the palette colour's own alpha with 0.05.
    farbe.setAlphaF(0.1f * 0.5f);
    maler.fillRect(rect(), farbe);
}

Stapel* schlusszeichnungssatz(const std::vector<StilText>& zeilen, QWidget* eltern) {
    auto* stapel = new Stapel(Stapellayout{.abstand = 14, .obenFrei = 6}, eltern);
    // The text gets no parent here; `hinzufuegen` makes it a child of the stack.
    for (const auto& zeile : zeilen) stapel->hinzufuegen(new TextFeld(zeile, nullptr, Qt::AlignHCenter));
    return stapel;
}

}  // namespace normtext::views
