#pragma once
// Whether Alt is held alone right now, sampled every 80 ms while the try-out step is shown: the
// key cap on that step goes down with it.

#include <QObject>
#include <QTimer>

#include "plattform/eingabezustand.h"

namespace einfuehrung {

class Wahltastenblick : public QObject {
    Q_OBJECT
public:
    static constexpr int intervallMs = 80;

    explicit Wahltastenblick(plattform::Eingabezustand& eingaben, QObject* eltern = nullptr);

    // Samples at once and from then on; off lets go of a held Alt.
    void beobachten(bool an);
    bool laeuft() const { return timer_.isActive(); }
    bool gehalten() const { return gehalten_; }

signals:
    void gehaltenGeaendert();

private:
    void pruefen();
    void setGehalten(bool wert);

    plattform::Eingabezustand& eingaben_;
    QTimer timer_;
    bool gehalten_ = false;
};

}  // namespace einfuehrung
