#pragma once
// The widgets the norm typesetting stacks: a vertical stack, an enumeration with hanging
// markers, a table with dividers and a centred signature block.

#include <utility>
#include <vector>

#include "normtext/normsatz.h"
#include "normtext/views/gliederungslayout.h"
#include "normtext/views/setzflaeche.h"
#include "normtext/views/stapellayout.h"
#include "normtext/views/tabellenlayout.h"

namespace normtext::views {

// A widget whose children are placed by one of the layouts.
template <typename Layout>
class GesetzteFlaeche : public Setzflaeche {
public:
    explicit GesetzteFlaeche(Layout layout, QWidget* eltern = nullptr) : Setzflaeche(eltern), layout_(std::move(layout)) {}

protected:
    Groesse messen(const std::vector<Kind>& k, std::optional<double> b) const override { return layout_.groesse(k, b); }
    std::vector<Platz> anordnen(const std::vector<Kind>& k, const Rechteck& r) const override {
        return layout_.platzieren(k, r);
    }
    Layout layout_;
};

class Stapel : public GesetzteFlaeche<Stapellayout> {
    Q_OBJECT
public:
    explicit Stapel(Stapellayout layout, QWidget* eltern = nullptr) : GesetzteFlaeche(layout, eltern) {}
    template <typename W>
    W* hinzufuegen(W* kind) {
        return aufnehmen(kind);
    }
    void leeren() { kinderEntfernen(); }
};

class Gliederungssatz : public GesetzteFlaeche<Gliederungslayout> {
    Q_OBJECT
public:
    explicit Gliederungssatz(const std::vector<Normsatz::Gliederungszeile>& zeilen, QWidget* eltern = nullptr);
    // Lines of a longer enumeration, its marker columns no narrower than `vorgabe` says.
    Gliederungssatz(const std::vector<Normsatz::Gliederungszeile>& zeilen, Gliederungslayout vorgabe,
                    QWidget* eltern = nullptr);
    Gliederungslayout::Spalten markenbreiten() const { return layout_.markenbreiten(kinder()); }
};

// Columns 14 apart, 4 above and below each divider.
class Tabellenraster : public GesetzteFlaeche<Tabellenlayout> {
    Q_OBJECT
public:
    explicit Tabellenraster(const std::vector<std::vector<StilText>>& zeilen, QWidget* eltern = nullptr);
    // Rows of a longer table, its columns as many and as wide as `vorgabe` says at least.
    Tabellenraster(const std::vector<std::vector<StilText>>& zeilen, Tabellenlayout vorgabe, QWidget* eltern = nullptr);
    Tabellenlayout::Spaltenmasse spaltenmasse() const { return layout_.spaltenmasse(kinder()); }
};

// A thin line between table rows, in the separator colour of the view at half opacity.
class Trennlinie : public QWidget, public Setzbar {
    Q_OBJECT
public:
    explicit Trennlinie(QWidget* eltern = nullptr) : QWidget(eltern) {}
    Groesse setzgroesse(std::optional<double> breite) const override { return {breite.value_or(0), 1}; }
    double ersteGrundlinie(std::optional<double>) const override { return 0; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

// The lines of a signature block, centred, 14 apart, with 6 empty above them.
Stapel* schlusszeichnungssatz(const std::vector<StilText>& zeilen, QWidget* eltern = nullptr);

}  // namespace normtext::views
