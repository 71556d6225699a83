#pragma once
// The lens's glass ring: a capsule with a capsule of the same kind inset by `rim` cut out, traced
// the other way round so that the non-zero rule fills only the band. r = half the shorter side, so
// a lens higher than wide is a standing capsule, the same outline the dimming's hole uses.

#include <QPainterPath>
#include <QRectF>

namespace scanner {

struct CapsuleRing {
    double rim = 0;

    static QPainterPath kapsel(const QRectF& rechteck);
    QPainterPath path(const QRectF& rechteck) const;
};

}  // namespace scanner
