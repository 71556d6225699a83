#pragma once
// An endless phase animation: the phases are entered one after another, each with its own
// animation; when that animation ends the next phase follows, after the last the first again.
// A phase whose animation changes nothing on screen is a pause of that length.

#include <QEasingCurve>
#include <QObject>
#include <vector>

class QVariantAnimation;

namespace einfuehrung {

struct Phasenuebergang {
    QEasingCurve kurve;
    int dauerMs = 0;
};

class Phasenlauf : public QObject {
    Q_OBJECT
public:
    explicit Phasenlauf(std::vector<Phasenuebergang> uebergaenge, QObject* eltern = nullptr);

    // Enters the first phase.
    void starten();
    void anhalten();
    bool laeuft() const;
    int phase() const { return phase_; }
    // The eased progress into the current phase: 0 on entering, 1 at its end (a spring overshoots).
    double fortschritt() const { return fortschritt_; }

signals:
    // Just before `phase` is entered, while `phase()` and `fortschritt()` still describe what
    // shows: the new phase animates from there.
    void phaseBetreten(int phase);
    void fortgeschritten();

private:
    void betreten(int phase);

    std::vector<Phasenuebergang> uebergaenge_;
    QVariantAnimation* animation_;
    int phase_ = 0;
    double fortschritt_ = 1;
};

// Whether moving decoration is unwanted: the desktop has Qt's interface effects switched off.
bool bewegungReduziert();

}  // namespace einfuehrung
