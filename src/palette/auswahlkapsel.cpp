#include "palette/auswahlkapsel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

#include "palette/aussehen.h"

namespace palette {

namespace {
constexpr int innenLinks = 14;
constexpr int pfeilRaum = 30;
constexpr int pfeilPixel = 10;
}  // namespace

Auswahlkapsel::Auswahlkapsel(QWidget* eltern) : QComboBox(eltern) {
    setCursor(Qt::PointingHandCursor);
    listeEinfaerben();
}

QSize Auswahlkapsel::sizeHint() const {
    const QFontMetrics m(font());
    int breite = 0;
    for (int i = 0; i < count(); ++i) breite = std::max(breite, m.horizontalAdvance(itemText(i)));
    return {innenLinks + breite + pfeilRaum, m.height() + 10};
}

void Auswahlkapsel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    maler.setPen(QPen(farbe(Marke::kontur), 1));
    maler.setBrush(farbe(Marke::hauch));
    maler.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QRect text = rect().adjusted(innenLinks, 0, -pfeilRaum, 0);
    maler.setPen(farbe(isEnabled() ? Marke::tinte : Marke::tinteLeise));
    maler.setFont(font());
    maler.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
    const QPixmap pfeil = symbol(QStringLiteral("chevron.down"), farbe(Marke::tinteLeise), pfeilPixel);
    maler.drawPixmap(QPointF(width() - pfeilRaum / 2.0 - pfeilPixel / 2.0 - 4, (height() - pfeilPixel) / 2.0), pfeil);
}

void Auswahlkapsel::changeEvent(QEvent* ereignis) {
    QComboBox::changeEvent(ereignis);
    if (ereignis->type() == QEvent::PaletteChange) listeEinfaerben();
}

void Auswahlkapsel::listeEinfaerben() {
    // The list opens as a window of its own: it gets the card and the ink, and the row under the
    // pointer the faint fill, not the desktop's highlight.
    view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
                                         " outline: none; selection-background-color: %4; selection-color: %2; }")
                              .arg(farbe(Marke::karte).name(QColor::HexArgb), farbe(Marke::tinte).name(QColor::HexArgb),
                                   farbe(Marke::kontur).name(QColor::HexArgb),
                                   farbe(Marke::hauch, 2.0).name(QColor::HexArgb)));
}

}  // namespace palette
