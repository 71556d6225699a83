#pragma once
// The placement rules work in points with the origin at the bottom left of the primary screen and
// y growing upwards; Qt's global coordinates have y growing downwards from the top left of the
// virtual desktop. Conversion happens once, here.

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace plattform {

// x − primary.x, primary.y + primary.height − y.
QPointF nachPunkten(QPointF qt, const QRect& primaer);
QRectF nachPunkten(const QRectF& qt, const QRect& primaer);
QRectF nachQt(const QRectF& punkte, const QRect& primaer);

}  // namespace plattform
