#include "plattform/bildschirmpunkte.h"

namespace plattform {

namespace {

double unterkante(const QRect& primaer) {
    return double(primaer.y()) + primaer.height();
}

}  // namespace

QPointF nachPunkten(QPointF qt, const QRect& primaer) {
    return {qt.x() - primaer.x(), unterkante(primaer) - qt.y()};
}

QRectF nachPunkten(const QRectF& qt, const QRect& primaer) {
    // The rectangle's bottom edge in Qt becomes its origin in points.
    return {qt.x() - primaer.x(), unterkante(primaer) - (qt.y() + qt.height()), qt.width(), qt.height()};
}

QRectF nachQt(const QRectF& punkte, const QRect& primaer) {
    return {punkte.x() + primaer.x(), unterkante(primaer) - (punkte.y() + punkte.height()), punkte.width(),
            punkte.height()};
}

}  // namespace plattform
