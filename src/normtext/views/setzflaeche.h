#pragma once
// Widgets that the typesetting layouts measure and place. A `Setzbar` answers the layouts'
// questions (size for a proposed width, first baseline); a `Setzflaeche` is a widget whose
// children are placed by such a layout, and which is itself measurable, so they nest.

#include <optional>
#include <utility>
#include <vector>

#include <QSize>
#include <QWidget>

#include "normtext/views/geometrie.h"

namespace normtext::views {

class Setzbar {
public:
    virtual ~Setzbar() = default;
    virtual Groesse setzgroesse(std::optional<double> breite) const = 0;
    virtual double ersteGrundlinie(std::optional<double> breite) const = 0;
    // The narrowest width at which no word has to break.
    virtual double mindestbreite() const { return 0; }
    Kind alsKind() const;

    // The measures in whole pixels, rounded up so that nothing is cut off: what the widget
    // size hints hand to Qt.
    int pixelhoehe(int breite) const;
    QSize pixelgroesse() const;
};

// Whole pixels for a frame: the left and top edge rounded down, the right and bottom edge up,
// so that nothing drawn inside is cut off.
QRect pixelrahmen(const Rechteck& r);

class Setzflaeche : public QWidget, public Setzbar {
    Q_OBJECT
public:
    explicit Setzflaeche(QWidget* eltern = nullptr);

    Groesse setzgroesse(std::optional<double> breite) const override;
    double ersteGrundlinie(std::optional<double> breite) const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Takes a child widget that is also measurable; the widget becomes a child of this one.
    template <typename W>
    W* aufnehmen(W* kind) {
        kind->setParent(this);
        if (isVisible()) kind->show();
        kinder_.emplace_back(kind, kind);
        return kind;
    }
    // Takes all children away. They are deleted later, since one of them may be the sender
    // of the signal that led here.
    void kinderEntfernen();
    std::vector<Kind> kinder() const;

    virtual Groesse messen(const std::vector<Kind>& kinder, std::optional<double> breite) const = 0;
    virtual std::vector<Platz> anordnen(const std::vector<Kind>& kinder, const Rechteck& rahmen) const = 0;

    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    // Places the children in the widget's current rectangle.
    void neuAnordnen();

private:
    std::vector<std::pair<QWidget*, const Setzbar*>> kinder_;
};

}  // namespace normtext::views
