/*
 * Polls the input state on a timer and emits gehaltenGeaendert() only when the answer differs from
 * the last one.
 */
#include "app/einfuehrung/wahltastenblick.h"

namespace einfuehrung {

Wahltastenblick::Wahltastenblick(plattform::Eingabezustand& eingaben, QObject* eltern)
    : QObject(eltern), eingaben_(eingaben) {
    timer_.setInterval(intervallMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { pruefen(); });
}

void Wahltastenblick::beobachten(bool an) {
    if (an == timer_.isActive()) return;
    if (!an) {
        timer_.stop();
        setGehalten(false);
        return;
    }
    // Started before the first sample, so laeuft() is already true when that sample emits
    // gehaltenGeaendert().
    timer_.start();
    pruefen();
}

void Wahltastenblick::pruefen() { setGehalten(eingaben_.abfragen().altAllein()); }

void Wahltastenblick::setGehalten(bool wert) {
    if (wert == gehalten_) return;
    gehalten_ = wert;
    emit gehaltenGeaendert();
}

}  // namespace einfuehrung
