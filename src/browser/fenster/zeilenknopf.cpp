/*
 * Draws a list row as a button that takes its size from the layout it is given and paints only the
 * tint behind a chosen row.
 */
#include "browser/fenster/zeilenknopf.h"

#include <QPainter>
#include <QPainterPath>

#include "browser/fenster/aussehen.h"

namespace browser::fenster {

Zeilenknopf::Zeilenknopf(QBoxLayout* inhalt, int vertikal, bool gewaehlt, double tint, QWidget* eltern)
    : QAbstractButton(eltern), gewaehlt_(gewaehlt), tint_(tint) {
    // The button takes over the layout and becomes the parent of the widgets in it.
    setLayout(inhalt);
    inhalt->setContentsMargins(8, vertikal, 8, vertikal);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void Zeilenknopf::setGewaehlt(bool gewaehlt) {
    if (gewaehlt == gewaehlt_) return;
    gewaehlt_ = gewaehlt;
    update();
}

QSize Zeilenknopf::sizeHint() const {
    return layout()->sizeHint();
}

QSize Zeilenknopf::minimumSizeHint() const {
    return layout()->minimumSize();
}

void Zeilenknopf::paintEvent(QPaintEvent*) {
    // Either condition leaves the background untouched; the child labels draw themselves
    // afterwards, on top of the tint.
    if (!gewaehlt_ || tint_ <= 0) return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath form;
    form.addRoundedRect(QRectF(rect()), 8, 8);
    maler.fillPath(form, farbe(palette::Marke::akzent, tint_));
}

}  // namespace browser::fenster
