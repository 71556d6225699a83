/*
 * Paints the window background as layers over one rectangle: paper gradient, tint, shadow and,
 * last, the grain, which so affects all the others. `Buehne` has `buehneZeichnen` repeat this for
 * its whole area on every paint event, whatever part was exposed.
 */
#include "palette/buehne.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>

#include "palette/korn.h"
#include "palette/marke.h"

namespace palette {

void Papier::flaecheZeichnen(QPainter& maler, const QRectF& rechteck, Erscheinung erscheinung) {
    const QImage& korn = Marke::korn(erscheinung);
    if (korn.isNull()) return;
    // Composition mode and brush origin are painter state; saved here, they do not leak into what
    // the caller draws next.
    maler.save();
    maler.setCompositionMode(erscheinung == Erscheinung::dunkel ? QPainter::CompositionMode_Plus
                                                                 : QPainter::CompositionMode_Multiply);
    maler.setBrushOrigin(rechteck.topLeft());
    maler.fillRect(rechteck, QBrush(korn));
    maler.restore();
}

void buehneZeichnen(QPainter& maler, const QRectF& r, Erscheinung e) {
    const bool dunkel = e == Erscheinung::dunkel;
    const QPointF oben(r.center().x(), r.top());
    const QPointF mitte = r.center();
    const QPointF unten(r.center().x(), r.bottom());

    QLinearGradient papier(oben, unten);
    papier.setColorAt(0, Marke::papier.aufloesen(e));
    papier.setColorAt(1, Marke::papierTief.aufloesen(e));
    maler.fillRect(r, papier);

    QColor ton = Marke::buehnenTon.aufloesen(e);
    ton.setAlphaF(dunkel ? 0.09f : 0.05f);
    // The same colour at alpha 0, so the tint fades without shifting in hue. Below the middle the
    // gradient holds this clear end, which is why the whole rectangle can be filled.
    QColor tonKlar = ton;
    tonKlar.setAlphaF(0);
    QLinearGradient roetung(oben, mitte);
    roetung.setColorAt(0, ton);
    roetung.setColorAt(1, tonKlar);
    maler.fillRect(r, roetung);

    QLinearGradient schatten(mitte, unten);
    schatten.setColorAt(0, QColor(0, 0, 0, 0));
    schatten.setColorAt(1, QColor::fromRgbF(0, 0, 0, dunkel ? 0.22f : 0.05f));
    maler.fillRect(r, schatten);

    Papier::flaecheZeichnen(maler, r, e);
}

Buehne::Buehne(QWidget* eltern) : QWidget(eltern) {
    // Qt then skips clearing the background, so `paintEvent` has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Buehne::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    buehneZeichnen(maler, rect(), erscheinungVon(palette()));
}

}  // namespace palette
