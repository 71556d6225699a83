/*
 * Builds the ring path from an outer capsule and a reversed inner one.
 */
#include "scanner/capsule_ring.h"

#include <algorithm>

namespace scanner {

QPainterPath CapsuleRing::kapsel(const QRectF& rechteck) {
    QPainterPath pfad;
    const double r = std::min(rechteck.width(), rechteck.height()) / 2.0;
    pfad.addRoundedRect(rechteck, r, r);
    return pfad;
}

QPainterPath CapsuleRing::path(const QRectF& rechteck) const {
    QPainterPath pfad = kapsel(rechteck);
    const QRectF innen = rechteck.adjusted(rim, rim, -rim, -rim);
    // A 100×40 lens with rim 5 gets radii 20 and 15; with rim 20 the inner height is 0 and the
    // capsule stays whole.
    if (innen.width() > 0 && innen.height() > 0) pfad.addPath(kapsel(innen).toReversed());
    pfad.setFillRule(Qt::WindingFill);
    return pfad;
}

}  // namespace scanner
