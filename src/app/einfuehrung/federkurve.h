#pragma once
// A spring as an easing curve: the damped spring that starts at rest at 0 and pulls towards 1,
// given by its response (the period of the undamped oscillation, in seconds) and its damping
// fraction (1 is critically damped). The animation runs until the spring has settled.

#include <QEasingCurve>

namespace einfuehrung {

struct Feder {
    double antwort = 0.5;
    double daempfung = 0.825;
};

// The spring's position `sekunden` after its start; above 1 while it overshoots.
double federAuslenkung(Feder feder, double sekunden);
// Seconds until the spring stays within a thousandth of its goal.
double federDauer(Feder feder);
int federDauerMs(Feder feder);

template <Feder F>
qreal federVerlauf(qreal fortschritt) {
    return fortschritt >= 1 ? 1.0 : federAuslenkung(F, fortschritt * federDauer(F));
}

// An easing curve over the spring's settling time (`federDauerMs`). Qt's custom curves are
// plain functions, so the spring is part of the type.
template <Feder F>
QEasingCurve federKurve() {
    QEasingCurve kurve;
    kurve.setCustomType(&federVerlauf<F>);
    return kurve;
}

}  // namespace einfuehrung
