#include "palette/schatten.h"

#include <QPainter>
#include <QPainterPath>

namespace palette {

void schattenZeichnen(QPainter& maler, const QRectF& flaeche, double eckenradius, QColor farbe) {
    schattenZeichnen(maler, flaeche, eckenradius, farbe, schattenBreite, QPointF(0, schattenVersatz));
}

void schattenZeichnen(QPainter& maler, const QRectF& flaeche, double eckenradius, QColor farbe, int breite,
                      QPointF versatz) {
    // Nested rounded rings whose strength falls off quadratically approximate a blur without
    // an offscreen image; the paper covers the inner part, so only the rings outside it show.
    const double staerke = farbe.alphaF();
    const QRectF kern = flaeche.translated(versatz);
    QPainterPath papier;
    papier.addRoundedRect(flaeche, eckenradius, eckenradius);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    for (int i = breite; i >= 1; --i) {
        const double anteil = 1.0 - double(i) / (breite + 1);
        QColor ring = farbe;
        ring.setAlphaF(float(staerke * anteil * anteil / 2.5));
        const double r = eckenradius + i;
        QPainterPath pfad;
        pfad.addRoundedRect(kern.adjusted(-i, -i, i, i), r, r);
        maler.fillPath(pfad.subtracted(papier), ring);
    }
    maler.restore();
}

}  // namespace palette
