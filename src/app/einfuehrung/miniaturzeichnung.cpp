/*
 * Supplies stateless colour and painting helpers; the green is looked up on each call, so a
 * repaint picks up a changed appearance.
 */
#include "app/einfuehrung/miniaturzeichnung.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "palette/erscheinung.h"

namespace einfuehrung {

QColor systemgruen() {
    return palette::aktuelleErscheinung() == palette::Erscheinung::dunkel ? QColor::fromRgbF(0.19f, 0.82f, 0.35f)
                                                                      : QColor::fromRgbF(0.2f, 0.78f, 0.35f);
}

QColor farbenMischen(const QColor& a, const QColor& b, double t) {
    // Clamping absorbs animation progress beyond the ends: 1.3 gives exactly b, while 0.25 between
    // 0.2 and 0.8 gives 0.35.
    t = std::clamp(t, 0.0, 1.0);
    const auto mix = [t](float x, float y) { return float(x + (y - x) * t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

void glasZeichnen(QPainter& maler, const QPainterPath& form, const QColor& fuellung, double glanz) {
    maler.fillPath(form, fuellung);
    const QRectF r = form.boundingRect();
    // The light runs down the bounding box and fades to a fifth: a glanz of 0.18 ends at 0.036.
    QLinearGradient licht(r.topLeft(), r.bottomLeft());
    licht.setColorAt(0, QColor::fromRgbF(1, 1, 1, float(glanz)));
    licht.setColorAt(1, QColor::fromRgbF(1, 1, 1, float(glanz / 5)));
    maler.fillPath(form, licht);
}

}  // namespace einfuehrung
