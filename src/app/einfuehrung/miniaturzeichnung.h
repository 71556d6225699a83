#pragma once
// What the guide's drawings share: the desktop's green for what succeeded, colour blends for
// animated changes, and the translucent glass the cards lie on.

#include <QColor>

class QPainter;
class QPainterPath;

namespace einfuehrung {

// The green of switches that are on and of check marks, for the current appearance.
QColor systemgruen();
// `a` at 0, `b` at 1, componentwise between; `t` is held to 0…1.
QColor farbenMischen(const QColor& a, const QColor& b, double t);
// A glass surface in `form`: the fill at its opacity with a faint light from above over it.
void glasZeichnen(QPainter& maler, const QPainterPath& form, const QColor& fuellung, double glanz);

}  // namespace einfuehrung
