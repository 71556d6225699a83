#pragma once
// A lookup in miniature: a sentence with a citation, the magnifier ring closing on the citation
// and the norm appearing in a result card, played over and over; still in its result with
// reduced motion.

#include <QWidget>

namespace einfuehrung {

class Phasenlauf;

class WasMiniatur : public QWidget {
    Q_OBJECT
public:
    enum class Phase { lesen, warten, lupe, ergebnis, ruhen };

    // What the scene shows; each value runs from its state before the ring (0, or the larger
    // scales) to its state in the result.
    struct Darstellung {
        double toenung = 0;       // the accent tint behind the citation
        double ring = 0;          // the ring's opacity
        double ringSkala = 1.08;
        double karte = 0;         // the result card's opacity
        double karteSkala = 0.96;
    };

    explicit WasMiniatur(bool reduceMotion, QWidget* eltern = nullptr);
    ~WasMiniatur() override;

    void setReduceMotion(bool reduceMotion);
    bool reduceMotion() const { return reduceMotion_; }

    Phase phase() const;
    Darstellung darstellung() const;
    // Whether the scene is moving now.
    bool bewegt() const;

    static Darstellung zustand(Phase phase);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void laufAnpassen();

    bool reduceMotion_;
    Phasenlauf* lauf_;
    Darstellung von_;
};

}  // namespace einfuehrung
