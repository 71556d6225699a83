/*
 * Draws a checkable button as a switch. QAbstractButton holds the checked state and handles the
 * input; paintEvent derives the track's colour and the knob's place from that state at each
 * repaint, so nothing is stored here.
 */
#include "palette/schalter.h"

#include <QPainter>

#include "palette/marke.h"

namespace palette {

Schalter::Schalter(const QString& name, QWidget* eltern) : QAbstractButton(eltern) {
    setCheckable(true);
    setAccessibleName(name);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize Schalter::sizeHint() const {
    return {40, 24};
}

void Schalter::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const auto e = palette::erscheinungVon(palette());
    // The inset of one pixel leaves room for the focus ring around the track.
    const QRectF bahn = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor grund = isChecked() ? palette::Marke::akzent.aufloesen(e) : palette::Marke::linie.aufloesen(e);
    if (!isEnabled()) grund.setAlphaF(0.4F);
    maler.setPen(Qt::NoPen);
    maler.setBrush(grund);
    maler.drawRoundedRect(bahn, bahn.height() / 2, bahn.height() / 2);
    const double d = bahn.height() - 4;
    // At 40 × 24 the track spans 1 to 39 and d is 18, so the knob starts at x = 3 when off and at
    // 39 - 2 - 18 = 19 when on.
    const double x = isChecked() ? bahn.right() - 2 - d : bahn.left() + 2;
    maler.setBrush(QColor(255, 255, 255));
    maler.drawEllipse(QRectF(x, bahn.top() + 2, d, d));
    if (hasFocus()) {
        maler.setPen(QPen(palette::Marke::akzent.aufloesen(e), 1));
        maler.setBrush(Qt::NoBrush);
        maler.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    }
}

}  // namespace palette
